/*
 * Tests two further ways in: the company's web sign-on page and a hand-over from a companion app.
 * Web replies are fed straight to OnNavigation, with no real browser, and hand-overs are put into
 * the environment before a Game starts. The login body then shows what was sent, and the screen
 * and the store show what the game made of the answer. Several tests first run an earlier game on
 * the same data folder, so that the next one starts with another user's session on the device.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <mutex>

#include "accounts/login_server.h"
#include "accounts/web_sign_on.h"
#include "state/credential_cipher.h"
#include "state/game_data.h"

namespace km::testing {
namespace {

/// Every log line written while it lives.
class LogLines {
 public:
  // The lock is held until previous_ is set, so a line logged by another thread in between waits
  // in Take and then finds both pointers ready.
  LogLines() {
    std::lock_guard lock(mutex_);
    seen_ = &lines_;
    previous_ = qInstallMessageHandler(&LogLines::Take);
  }
  // The old handler goes back first. Then seen_ is cleared under the lock, so a Take still running
  // on another thread either finishes its push while lines_ is alive or finds null.
  ~LogLines() {
    qInstallMessageHandler(previous_);
    std::lock_guard lock(mutex_);
    seen_ = nullptr;
  }
  // Looks for a case-sensitive part of a line. It locks because other threads may still be
  // logging.
  bool Mention(const QString& text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const QString& line) { return line.contains(text); });
  }

 private:
  static void Take(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    {
      // The lock covers only the copy, so the mutex is not held while the earlier handler writes
      // the line out.
      std::lock_guard lock(mutex_);
      if (seen_) seen_->push_back(text);
    }
    if (previous_) previous_(type, context, text);
  }
  // A message handler is a plain function without an object, so its state has to be static. For
  // that reason only one LogLines may live at a time: a second would take over seen_.
  static inline std::mutex mutex_;
  static inline std::vector<QString>* seen_ = nullptr;
  static inline QtMessageHandler previous_ = nullptr;
  std::vector<QString> lines_;
};

// The address depends on the running game's server, so call this only while a Game exists.
QString SignOnPage() { return Accounts().request().Base() + "/tesswebservice/sso.php?client=mobile"; }

TEST(WebSignOn, TakesRepliesOnlyFromTheServersPageAndSendsNothingAnEarlierUserLeft) {
  LoginServer server;
  QTemporaryDir data;
  LapsedSessionOf(server, data.path());
  // A second run on the same folder. The store still holds "first", "old-pass" and a session date
  // of 01/01/2000, which brings up the "expired" message.
  Game game(server.Setup(data.path()));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.TextOf("loginError").contains("expired"); }));
  ASSERT_TRUE(game.Tap("loginCompany"));
  WebSignOn& signOn = *Accounts().webSignOn();
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("webSignOn"); }));
  EXPECT_EQ(signOn.page().toString(), SignOnPage());
  EXPECT_FALSE(game.Shows("loginUserName"));
  // The back key closes it, and the page opens again as new.
  game.Back();
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginUserName") && !game.Shows("webSignOn"); }));
  EXPECT_TRUE(signOn.page().isEmpty());
  ASSERT_TRUE(game.Tap("loginCompany"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("webSignOn"); }));

  // Another site the page led to cannot sign anybody in.
  const int before = server.logins;
  const QUrl reply("keelmark://sso?status=success.ticket&error=&username=second");
  // True means the navigation was taken and must not load, which holds even for a reply that is
  // then dropped. So the return value alone does not tell whether a login follows; the login count
  // does.
  EXPECT_TRUE(signOn.OnNavigation(QUrl("http://elsewhere.example/sso.php"), reply));
  EXPECT_TRUE(signOn.OnNavigation(QUrl("http://127.0.0.1:1/sso.php"), reply));
  EXPECT_TRUE(signOn.OnNavigation(QUrl(SignOnPage()), reply, false)) << "a frame inside the page";
  // Gives a wrongly sent login time to reach the server before the count is compared.
  game.Advance(0.5);
  EXPECT_EQ(server.logins, before);
  EXPECT_TRUE(game.Shows("webSignOn"));
  EXPECT_FALSE(signOn.OnNavigation(QUrl(SignOnPage()), QUrl(SignOnPage() + "&step=2"))) << "pages load";

  server.Answer(200, Success("second"));
  // The very reply dropped above is accepted now, because it comes from the server's page in the
  // main frame.
  EXPECT_TRUE(signOn.OnNavigation(QUrl(SignOnPage()), reply));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("homePlay"); }, 60));
  const Json body = server.LastBody();
  EXPECT_EQ(Plain(body, "username"), "second");
  EXPECT_EQ(JsonText(body, "password"), "") << "the lapsed user's password stays home";
  EXPECT_EQ(JsonText(body, "authenticationStatus"), "success.ticket");
  EXPECT_EQ(JsonText(body, "login_method"), "sso");
  EXPECT_EQ(JsonText(body, "sso_system"), "microsoft");
  EXPECT_TRUE(game.AdvanceUntil([&] { return !game.Shows("webSignOn"); }));
  EXPECT_TRUE(signOn.page().isEmpty()) << "the web view is let go";
  EXPECT_EQ(Store().GetString("username"), "second");
  // "old-pass" was still stored when the sign-on began. It has to go, or it would sit beside the
  // name "second".
  EXPECT_FALSE(Store().HasKey("password"));
  EXPECT_EQ(Store().GetString("authenticationStatus"), "success.ticket");
  EXPECT_TRUE(Accounts().gd().session.isUserSSO);
}

TEST(WebSignOn, FailedOrMalformedRepliesSendNothingAndNamesStayOutOfTheLog) {
  struct Case {
    const char* what;
    const char* reply;
    const char* error;  // under the login form; null: no error shown
    bool sends;
  };
  // A reply needs three complete pairs: "status=success&error=" has two, and in the third pattern
  // "error" lacks its equals sign. Texts are kept as received, so "%20" stays "%20" on the screen
  // and in the body.
  const Case cases[] = {
      {"a refusal shows its text as sent",
       "keelmark://sso?status=failed&error=Account%20locked&name=", "Account%20locked", false},
      {"a refusal without a text", "keelmark://sso?status=failed&error=&name=", "Something went wrong",
       false},
      {"two pairs are ignored", "keelmark://sso?status=success&error=", nullptr, false},
      {"a pair without a value is ignored", "keelmark://sso?status=success&error&name=x", nullptr, false},
      {"a name and an address",
       "keelmark://sso?status=success.t&error=&name=Kit%20Marlow&email=kit@example.org", nullptr, true},
  };
  LoginServer server;
  // The status is 200 but the body names an error, so the last case sends its login and still ends
  // on the login page, as the shared waits below expect.
  server.Answer(200, R"({"errorcode":"User does not exist"})");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game game(server.Setup());
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginCompany"); }));
    ASSERT_TRUE(game.Tap("loginCompany"));
    const int before = server.logins;
    // Starts before the reply arrives, so that the lines written while it is handled are caught as
    // well.
    LogLines log;
    // Malformed replies are taken too; they close the page and send nothing.
    EXPECT_TRUE(Accounts().webSignOn()->OnNavigation(QUrl(SignOnPage()), QUrl(c.reply)));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginUserName"); }));
    ASSERT_TRUE(game.AdvanceUntil([&] { return !Accounts().shell().LoadingBar->active(); }, 60));
    EXPECT_TRUE(game.AdvanceUntil([&] { return !game.Shows("webSignOn"); }));
    EXPECT_EQ(server.logins, before + (c.sends ? 1 : 0));
    if (c.error) {
      EXPECT_EQ(game.TextOf("loginError"), c.error);
    }
    if (c.sends) {
      const Json body = server.LastBody();
      EXPECT_EQ(JsonText(body, "username"), "");
      EXPECT_EQ(Plain(body, "name"), "Kit%20Marlow");
      EXPECT_EQ(Plain(body, "email"), "kit@example.org");
    }
    EXPECT_FALSE(log.Mention("kit@example.org"));
    EXPECT_FALSE(log.Mention("Kit%20Marlow"));
  }
}

// The page must remember where it was opened from: the error goes to the sign-up page's own label
// and the login form stays hidden.
TEST(WebSignOn, OpenedFromTheSignUpPageReturnsThereWithItsError) {
  LoginServer server;
  Game game(server.Setup());
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginSignUp"); }));
  ASSERT_TRUE(game.Tap("loginSignUp"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("signUpCompany"); }));
  game.Screenshot("sign-up-page");
  ASSERT_TRUE(game.Tap("signUpCompany"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("webSignOn") && !game.Shows("signUpPage"); }));
  EXPECT_TRUE(Accounts().webSignOn()->OnNavigation(
      QUrl(SignOnPage()), QUrl("keelmark://sso?status=cancelled&error=Cancelled&name=")));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("signUpPage") && !game.Shows("webSignOn"); }));
  EXPECT_EQ(game.TextOf("signUpError"), "Cancelled");
  EXPECT_FALSE(game.Shows("loginUserName"));
}

/// A companion app's hand-over, as it reaches this app's environment.
void HandOver(const char* user, const char* token, const char* password) {
  // The values go into the JSON unescaped, so a quote or backslash in one would break it.
  qputenv("KEELMARK_EXTRA_ARG1", QStringLiteral(R"({"username":"%1","token":"%2","sso":"False",)"
                                                R"("sso_system":"manual","password":"%3"})")
                                     .arg(user, token, password)
                                     .toUtf8());
}

TEST(HandOver, IsHeldUntilTheServerAcceptsItThenStoredAndResentWhenLocked) {
  LoginServer server;
  QTemporaryDir data;
  ASSERT_NO_FATAL_FAILURE(SignedInEarlier(server, data.path(), "first", "old-pass"));
  server.Answer(601, R"({"message":"You are signed in on another device."})");
  // Has to be set before the Game is built, since the variable is already empty once the
  // constructor returns.
  HandOver("second", "handed", "pw2");
  Game game(server.Setup(data.path()));
  EXPECT_TRUE(qgetenv("KEELMARK_EXTRA_ARG1").isEmpty()) << "read once and gone";
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("lockedUser"); }, 60));
  Json body = server.LastBody();
  EXPECT_EQ(Plain(body, "username"), "second");
  EXPECT_EQ(JsonText(body, "token"), "handed");
  // The handed password is not sent; the token stands for the user. "pw2" turns up only in the
  // store, after the server has accepted the login.
  EXPECT_EQ(JsonText(body, "password"), "");
  EXPECT_EQ(JsonText(body, "login_method"), "manual");
  // Refused: the session this device held is untouched.
  EXPECT_EQ(Store().GetString("username"), "first");
  EXPECT_EQ(Store().GetString("token"), "tok-1");
  EXPECT_EQ(Store().GetString("password"), "old-pass");

  server.Answer(200, Success("second"));
  ASSERT_TRUE(game.Tap("lockedUserSignOutOthers"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("homePlay"); }, 60));
  body = server.LastBody();
  // The resend must carry the handed token again, not the "tok-1" still in the store from the
  // first user.
  EXPECT_EQ(JsonText(body, "token"), "handed");
  EXPECT_EQ(JsonText(body, "signoutOtherDevices"), "true");
  EXPECT_EQ(Store().GetString("username"), "second");
  EXPECT_EQ(Store().GetString("password"), "pw2");
  EXPECT_EQ(Store().GetString("token"), "tok-1") << "the server's own token";
  EXPECT_EQ(Store().GetString("sso_system"), "");
}

TEST(HandOver, OfflineOnlyTheTokenOfTheHeldSessionSignsIn) {
  QTemporaryDir data;
  {
    // This server and its game end with the block; only the data folder carries the session into
    // the cases below.
    LoginServer server;
    ASSERT_NO_FATAL_FAILURE(SignedInEarlier(server, data.path(), "first", "old-pass"));
  }
  struct Case {
    const char* what;
    const char* token;
    bool admitted;
  };
  // The order matters. The refused token leaves "old-pass" in the store, while the admitted
  // hand-over replaces it with its own empty password. Swapped, the refused case would find ""
  // where it expects "old-pass".
  for (const Case& c : {Case{"another token", "forged", false}, Case{"the session's own", "tok-1", true}}) {
    SCOPED_TRACE(c.what);
    LoginServer server;
    // Holds back the login that starts with the game, so the server cannot answer it before flight
    // mode is on. Release therefore comes after SetFlightMode.
    server.hold = true;
    HandOver("first", c.token, "");
    Game game(server.Setup(data.path()));
    game.SetFlightMode(true);
    server.http.Release();
    ASSERT_TRUE(game.AdvanceUntil([&] { return !Accounts().shell().LoadingBar->active(); }, 60));
    // Time for a late page change, so that a home page opening after the loading bar has gone is
    // not missed.
    game.Advance(0.5);
    EXPECT_EQ(game.Shows("homePlay"), c.admitted);
    EXPECT_EQ(game.Shows("noInternetPanel"), !c.admitted);
    EXPECT_EQ(Store().GetString("token"), "tok-1");
    EXPECT_EQ(Store().GetString("password"), c.admitted ? "" : "old-pass");
    game.SetFlightMode(false);
  }
}

}  // namespace
}  // namespace km::testing
