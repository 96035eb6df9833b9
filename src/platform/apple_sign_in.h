#pragma once
// Sign in with an Apple ID, where the platform has it. The client queues its results and hands them
// over when the game lets it process its callbacks, once a frame on the main thread.

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace km {

struct AppleFullName {
  QString givenName{};
  QString familyName{};
};

struct AppleIdCredential {
  QString userId{};
  QString email{};                          // empty unless asked for and given (first sign-in only)
  std::optional<AppleFullName> fullName{};  // likewise
  QString identityToken{};
};

enum class AppleCredentialState { Revoked, Authorized, NotFound, Transferred };

struct AppleSignInError {
  enum class Code { Unknown, Canceled, InvalidResponse, NotHandled, Failed };
  Code code = Code::Unknown;
  QString message{};
  /// "Canceled", "Failed", ...: the name the game shows.
  QString CodeName() const;
};

class AppleSignInClient {
 public:
  using SignedIn = std::function<void(const AppleIdCredential&)>;
  using Failed = std::function<void(const AppleSignInError&)>;
  virtual ~AppleSignInClient() = default;

  virtual void SignIn(bool askFullName, bool askEmail, SignedIn signedIn, Failed failed) = 0;
  virtual void GetCredentialState(const QString& userId, std::function<void(AppleCredentialState)> state,
                                  Failed failed) = 0;
  /// Called with the platform's notice when the player withdraws the app's access.
  virtual void SetRevokedCallback(std::function<void(const QString& result)> revoked) = 0;
  /// Delivers the results that have come since the last call.
  virtual void Update() = 0;
};

/// The platform's client, or null where the platform has none.
std::unique_ptr<AppleSignInClient> CreateAppleSignInClient();

}  // namespace km
