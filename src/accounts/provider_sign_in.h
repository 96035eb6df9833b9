#pragma once
// Signing in with an account of Apple or Google: what their components hand over becomes the login.

#include <optional>

#include "platform/apple_sign_in.h"

namespace km {

class UserManagementController;

/// The details of a Google account that signed in.
struct GoogleCredentials {
  QString DisplayName, Email, UserId, ImgURL;
};

/// The handlers the Apple and Google components call, and the last credential of each, kept in memory
/// only for the locked-user resend and the reactivation.
class ProviderSignIn {
 public:
  explicit ProviderSignIn(UserManagementController& umc) : umc_(umc) {}

  /// Sends the login of an Apple sign-in; without a credential nothing is sent.
  void HandleForSuccessAppleLogin(const std::optional<AppleIdCredential>& credential);
  void HandleForFailedAppleLogin(const QString& error) { ShowFailure(error); }
  /// Sends the login of a Google sign-in; without credentials nothing is sent.
  void HandleForSuccessGoogleLogin(const std::optional<GoogleCredentials>& credentials);
  void HandleForFailedGoogleLogin(const QString& error) { ShowFailure(error); }

  std::optional<AppleIdCredential> AppleUserCrentials;
  std::optional<GoogleCredentials> googleCredentials;

 private:
  /// Clears the other paths' marks; true when a credential is there to send.
  bool Begin(bool present);
  /// Shows the error on the login or sign-up panel, whichever is open.
  void ShowFailure(const QString& error);
  /// Sends the login of a provider account: `name` and `email` as given, the account id from `idKey`.
  void Send(const QString& system, const QString& name, const QString& email, const char* idKey);

  UserManagementController& umc_;
};

}  // namespace km
