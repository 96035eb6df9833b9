#include "accounts/google_account.h"

#include "platform/log.h"

namespace km {

GoogleSignDemo::GoogleSignDemo(GoogleSignInClient& client, CloudAuthClient& cloud, QString webClientId,
                               Reports reports, QObject* parent)
    : QObject(parent), client_(client), cloud_(cloud), reports_(std::move(reports)) {
  configuration_.webClientId = std::move(webClientId);
  configuration_.requestEmail = true;
  configuration_.requestIdToken = true;
}

void GoogleSignDemo::CheckCloud() {
  cloud_.CheckDependencies([this](const CloudDependencies& dependencies) {
    if (dependencies.Available())
      auth_ = &cloud_;
    else
      reports_.failure(dependencies.checked ? dependencies.status : dependencies.error);
  });
}

void GoogleSignDemo::SignInWithGoogle() {
  GoogleSignInConfiguration configuration = configuration_;
  configuration.useGameSignIn = false;
  configuration.requestIdToken = true;
  client_.Configure(configuration);
  client_.SignIn([this](const GoogleSignInResult& result) { Signed(result); });
}

void GoogleSignDemo::Signed(const GoogleSignInResult& result) {
  using Outcome = GoogleSignInResult::Outcome;
  if (result.outcome == Outcome::Cancelled) return;
  if (result.outcome == Outcome::Faulted) {
    reports_.failure(result.errors.isEmpty() ? result.faultText
                                             : QStringLiteral("3") + result.errors.first());
    return;
  }
  const GoogleUser& user = result.user;
  googleCredentials = GoogleCredentials{user.displayName, user.email, user.userId, user.imageUrl};
  if (!auth_) {
    // The service was not usable at start: the sign-in ends here, as a cloud failure without a code.
    LogWarning("the Google account was not accepted: no cloud authentication");
    return;
  }
  auth_->SignInWithGoogleIdToken(user.idToken, [this](const CloudSignInResult& cloud) {
    if (cloud.ok) {
      signedin = true;
      reports_.success(*googleCredentials);
    } else if (cloud.code != 0) {
      reports_.failure(cloud.message);
    } else {
      LogWarning("the Google account was not accepted");
    }
  });
}

void GoogleSignDemo::SignOutFromGoogle() { client_.SignOut(); }

}  // namespace km
