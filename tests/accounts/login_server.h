#pragma once
// A learning server for the accounts' tests: every login is answered as the test sets and kept.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "accounts/login_form.h"
#include "accounts/user_management_controller.h"
#include "home/shell.h"
#include "platform/json.h"
#include "platform/store.h"
#include "state/credential_cipher.h"
#include "support/game.h"
#include "support/loopback_server.h"

namespace km::testing {

/// A learning server that answers every login with the status and body the test sets.
struct LoginServer {
  std::mutex mutex;
  int status = 200;
  std::string body;
  std::atomic<int> logins = 0;
  std::vector<std::string> bodies;  // every login body, in order
  std::atomic<bool> hold = false;   // logins wait for the test's Release
  std::string profileBody;
  std::string profileAnswer = R"({"status":"success","message":"Your profile has been updated."})";
  km::test::LoopbackServer http{[this](httplib::Server& s) {
    s.Post("/v1/vrls-login", [this](const httplib::Request& req, httplib::Response& res) {
      if (hold) http.Hold();
      std::lock_guard lock(mutex);
      ++logins;
      bodies.push_back(req.body);
      res.status = status;
      res.set_content(body, "application/json");
    });
    s.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("{}", "text/plain"); });
    s.Post("//tesswebservice/qdr_update_profile.php",
           [this](const httplib::Request& req, httplib::Response& res) {
             std::lock_guard lock(mutex);
             profileBody = req.body;
             res.set_content(profileAnswer, "application/json");
           });
    s.Get("/pictures/good.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("new picture", "image/png");
    });
    s.Get("/pictures/broken.png", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("half", "text/plain");
    });
    s.Get("//login/logoutser.php",
          [](const httplib::Request&, httplib::Response& res) { res.set_content("", "text/plain"); });
  }};
  void Answer(int code, std::string text) {
    std::lock_guard lock(mutex);
    status = code;
    body = std::move(text);
  }
  /// The last login body as JSON.
  Json LastBody() {
    std::lock_guard lock(mutex);
    return bodies.empty() ? Json() : ParseJson(bodies.back()).value_or(Json());
  }
  GameSetup Setup(const QString& dataDir = {}) {
    GameSetup setup;
    setup.settings = {{"server", http.Url("/")}};
    setup.dataDir = dataDir;
    return setup;
  }
};

inline UserManagementController& Accounts() { return *UserManagementController::Instance(); }
inline KeyValueStore& Store() { return Accounts().store(); }

/// Fills the form and presses Sign In, then waits for the loading bar to go.
inline void SignIn(Game& game, const QString& user, const QString& password) {
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginUserName"); }));
  Accounts().form()->usernameInputBox->SetText(user);
  Accounts().form()->passwordInputBox->SetText(password);
  ASSERT_TRUE(game.Tap("loginSignIn"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return !Accounts().shell().LoadingBar->active(); }, 60));
}

/// Signs out from the home page and waits for the login page.
inline void SignOut(Game& game) {
  ASSERT_TRUE(game.Tap("homeSignOut"));
  ASSERT_TRUE(game.Tap("signOutYes"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginUserName"); }));
}

/// A field of a login body as the player typed it, before the credential cipher.
inline QString Plain(const Json& body, const char* key) {
  return QString::fromStdString(Accounts().cipher().AESDecryption(JsonText(body, key)));
}

inline const char* kSignedIn =
    R"({"token":"tok-1","tokenExpiryDate":"31-12-2099","ifOldScorecardExist":"false",
  "userDetail":{"firstname":"Kit","lastname":"Marlow","id":"7","username":"%1","profile":{"rank":"Bosun","IsEmailVarified":"true"}},
  "volume_config":{"cantakesc":"true","1":{"volumeName":"Deck","levels":[{"max_mark_question":"9",
  "course":{"id":"1","fullname":"First"}},{"max_mark_question":"9"}]}}})";

inline std::string Success(const QString& user) {
  return QString::fromUtf8(kSignedIn).arg(user).toStdString();
}

/// An earlier run of the game on `data` in which `user` signed in; `then` runs before that run ends.
inline void SignedInEarlier(LoginServer& server, const QString& data, const QString& user,
                            const QString& password, const std::function<void(Game&)>& then = {}) {
  Game game(server.Setup(data));
  server.Answer(200, Success(user));
  SignIn(game, user, password);
  ASSERT_TRUE(game.Shows("homePlay"));
  if (then) then(game);
}

/// The first user signed in with a password, and the session then lapsed on this device.
inline void LapsedSessionOf(LoginServer& server, const QString& data) {
  SignedInEarlier(server, data, "first", "old-pass",
                  [](Game&) { Store().SetString("LoginSesseionValiddate", "01/01/2000"); });
}

}  // namespace km::testing
