#pragma once
// The two services behind the Google button: the sign-in client that asks the player for a Google
// account, and the cloud authentication client that accepts that account's ID token. Both complete
// later, and always on the main thread inside a frame, so a callback may change screens and the store.

#include <QString>
#include <QStringList>
#include <functional>

namespace km {

/// What the sign-in asks for.
struct GoogleSignInConfiguration {
  QString webClientId{};
  bool requestEmail = true;
  bool requestIdToken = true;
  bool useGameSignIn = false;  // the games variant; a client without one signs in as usual
};

struct GoogleUser {
  QString displayName{};
  QString email{};
  QString userId{};    // the account's stable identifier
  QString imageUrl{};  // empty when the account has no picture
  QString idToken{};   // empty when none was asked for
};

struct GoogleSignInResult {
  enum class Outcome { SignedIn, Cancelled, Faulted };
  Outcome outcome = Outcome::Faulted;
  GoogleUser user{};     // when signed in
  QStringList errors{};  // when faulted: what went wrong, the first first; may be empty
  QString faultText{};   // when faulted: the whole fault as text
};

class GoogleSignInClient {
 public:
  using Done = std::function<void(const GoogleSignInResult&)>;
  virtual ~GoogleSignInClient() = default;

  virtual void Configure(const GoogleSignInConfiguration& configuration) = 0;
  /// Asks the player to choose an account. A sign-in still running is cancelled first.
  virtual void SignIn(Done done) = 0;
  /// Signs in again without asking the player; faults when no account is signed in.
  virtual void SignInSilently(Done done) = 0;
  /// Stops a sign-in in progress, which completes as cancelled.
  virtual void Cancel() = 0;
  /// Forgets the signed-in account.
  virtual void SignOut() = 0;
  /// Withdraws the app's access to the account, then forgets it.
  virtual void Disconnect() = 0;
};

struct CloudDependencies {
  bool checked = false;  // false: the check itself failed, with `error`
  QString status{};      // "Available", or the name of what is missing
  QString error{};
  bool Available() const { return checked && status == QLatin1String("Available"); }
};

struct CloudSignInResult {
  bool ok = false;
  int code = 0;  // the service's error code; 0 when the failure carries none
  QString message{};
};

class CloudAuthClient {
 public:
  virtual ~CloudAuthClient() = default;
  /// Whether the service can be used here.
  virtual void CheckDependencies(std::function<void(const CloudDependencies&)> done) = 0;
  /// Signs in with a credential made from a Google ID token.
  virtual void SignInWithGoogleIdToken(const QString& idToken,
                                       std::function<void(const CloudSignInResult&)> done) = 0;
};

}  // namespace km
