#pragma once
// An Apple sign-in client that answers as a test tells it to. Like the platform's client it holds every
// answer back until Update, so a test sees exactly what the game does in its per-frame step.

#include <deque>
#include <functional>
#include <map>
#include <variant>

#include "platform/apple_sign_in.h"

namespace km::test {

class ScriptedAppleSignIn : public AppleSignInClient {
 public:
  /// The answer to the next sign-in: a credential, or an error.
  std::variant<AppleIdCredential, AppleSignInError> nextSignIn =
      AppleSignInError{AppleSignInError::Code::Canceled, QStringLiteral("The user canceled.")};
  /// The state of each identifier; an identifier missing here answers with `stateError`.
  std::map<QString, AppleCredentialState> states;
  AppleSignInError stateError{AppleSignInError::Code::Failed, QStringLiteral("No credential state")};

  int signIns = 0;
  bool askedFullName = false;
  bool askedEmail = false;
  std::vector<QString> stateQueries;

  void SignIn(bool askFullName, bool askEmail, SignedIn signedIn, Failed failed) override {
    ++signIns;
    askedFullName = askFullName;
    askedEmail = askEmail;
    pending_.emplace_back([answer = nextSignIn, signedIn, failed] {
      if (const auto* credential = std::get_if<AppleIdCredential>(&answer))
        signedIn(*credential);
      else
        failed(std::get<AppleSignInError>(answer));
    });
  }

  void GetCredentialState(const QString& userId, std::function<void(AppleCredentialState)> state,
                          Failed failed) override {
    stateQueries.push_back(userId);
    const auto it = states.find(userId);
    if (it != states.end())
      pending_.emplace_back([state, value = it->second] { state(value); });
    else
      pending_.emplace_back([failed, error = stateError] { failed(error); });
  }

  void SetRevokedCallback(std::function<void(const QString&)> revoked) override {
    revoked_ = std::move(revoked);
  }

  /// The player withdraws the app's access in the system settings; delivered at the next Update.
  void Revoke(const QString& result) {
    pending_.emplace_back([this, result] {
      if (revoked_) revoked_(result);
    });
  }

  void Update() override {
    auto due = std::exchange(pending_, {});
    for (auto& answer : due) answer();
  }

  bool Pending() const { return !pending_.empty(); }

 private:
  std::deque<std::function<void()>> pending_;
  std::function<void(const QString&)> revoked_;
};

}  // namespace km::test
