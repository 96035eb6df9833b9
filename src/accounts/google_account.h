#pragma once
// The Google button: the sign-in client asks for an account, the cloud authentication client accepts
// its ID token, and the account's details go to the accounts as a login.

#include <QObject>
#include <functional>

#include "accounts/provider_sign_in.h"
#include "platform/google_sign_in.h"

namespace km {

/// Runs a Google sign-in and reports it. The clients answer on the main thread, inside a frame.
class GoogleSignDemo : public QObject {
  Q_OBJECT

 public:
  struct Reports {
    std::function<void(const GoogleCredentials&)> success;
    std::function<void(const QString& error)> failure;
  };
  GoogleSignDemo(GoogleSignInClient& client, CloudAuthClient& cloud, QString webClientId, Reports reports,
                 QObject* parent);

  /// Checks once that the cloud service can be used; until then a sign-in fails at the cloud step.
  void CheckCloud();
  /// The Google button.
  void SignInWithGoogle();
  /// Signs the account out of the sign-in client.
  void SignOutFromGoogle();

  bool signedin = false;
  std::optional<GoogleCredentials> googleCredentials;

 private:
  void Signed(const GoogleSignInResult& result);

  GoogleSignInClient& client_;
  CloudAuthClient& cloud_;
  CloudAuthClient* auth_ = nullptr;
  GoogleSignInConfiguration configuration_;
  Reports reports_;
};

}  // namespace km
