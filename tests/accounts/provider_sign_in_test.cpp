/*
 * Tests signing in through an outside account. The first test feeds a GoogleSignDemo from scripted
 * Google and cloud clients and checks what its two callbacks report. The others run a whole game
 * against a LoginServer: an account or credential goes in, the game posts a login, and the test
 * reads that body back and checks the screen. The server replies with the status and body it holds
 * when a login arrives, so Answer has to come before the step that triggers the login.
 */
#include <gtest/gtest.h>

#include "accounts/apple_account.h"
#include "accounts/google_account.h"
#include "accounts/login_server.h"
#include "state/credential_cipher.h"
#include "state/game_data.h"
#include "support/scripted_apple_sign_in.h"

namespace km::testing {
namespace {

/// A Google sign-in client that answers at once with what the test set.
class ScriptedGoogle : public GoogleSignInClient {
 public:
  GoogleSignInResult next{};
  GoogleSignInConfiguration configured{};
  int signOuts = 0;
  void Configure(const GoogleSignInConfiguration& configuration) override { configured = configuration; }
  // Calls back before returning, so a test can check the outcome on the next line without waiting.
  void SignIn(Done done) override { done(next); }
  void SignInSilently(Done done) override { done(next); }
  void Cancel() override {}
  void SignOut() override { ++signOuts; }
  void Disconnect() override {}
};

// Stands in for the cloud service that judges the Google ID token. Both calls answer at once from
// fields the test sets, and the answer does not depend on the token, so a refusal has to be put
// into `next`.
class ScriptedCloud : public CloudAuthClient {
 public:
  CloudDependencies dependencies{.checked = true, .status = QStringLiteral("Available")};
  CloudSignInResult next{.ok = true};
  QString token;
  void CheckDependencies(std::function<void(const CloudDependencies&)> done) override { done(dependencies); }
  void SignInWithGoogleIdToken(const QString& idToken,
                               std::function<void(const CloudSignInResult&)> done) override {
    // Kept so that a test can prove the ID token of the Google result was what got passed on.
    token = idToken;
    done(next);
  }
};

// A completed sign-in. The image is empty by default, which the accepted case relies on when it
// expects an empty ImgURL.
GoogleSignInResult Account(QString image = {}) {
  GoogleSignInResult result;
  result.outcome = GoogleSignInResult::Outcome::SignedIn;
  result.user = {QStringLiteral("Kit Marlow"), QStringLiteral("kit@example.org"), QStringLiteral("g-42"),
                 std::move(image), QStringLiteral("id-token")};
  return result;
}

// Leaves the outcome at its default and fills both the error list and the fault text, so the cases
// can show which of the two is reported: the first error if there is one, otherwise the whole
// text.
GoogleSignInResult Fault(QStringList errors) {
  GoogleSignInResult result;
  result.errors = std::move(errors);
  result.faultText = QStringLiteral("the whole fault");
  return result;
}

// Runs the same two calls for every row and compares complete lists, so a second report of the
// same outcome fails as surely as a missing one.
TEST(GoogleSignDemo, ReportsEachOutcomeOnceAndOnlyAnAcceptedAccount) {
  struct Case {
    const char* what = nullptr;
    GoogleSignInResult signIn;
    CloudDependencies dependencies;
    CloudSignInResult cloud;
    const char* failure = nullptr;  // what is reported as failed; null for nothing
    bool success = false;
  };
  const CloudDependencies available{.checked = true, .status = QStringLiteral("Available")};
  // Two rows differ only in detail: a refusal with code 17 reports its text, while one with code 0
  // reports neither failure nor success, although it carries the text "odd". Of the two errors in
  // the first fault only "network down" appears, after a 3.
  const Case cases[] = {
      {"the player cancels",
       GoogleSignInResult{GoogleSignInResult::Outcome::Cancelled},
       available,
       {true},
       nullptr,
       false},
      {"a fault with errors", Fault({"network down", "later"}), available, {true}, "3network down", false},
      {"a fault without errors", Fault({}), available, {true}, "the whole fault", false},
      {"an accepted account", Account(), available, {true}, nullptr, true},
      {"a refusal with a code", Account(), available, {false, 17, "Token expired"}, "Token expired", false},
      {"a refusal without a code", Account(), available, {false, 0, "odd"}, nullptr, false},
      {"no cloud service here",
       Account(),
       {.checked = true, .status = QStringLiteral("UnavailableMissing")},
       {true},
       "UnavailableMissing",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedGoogle client;
    ScriptedCloud cloud;
    client.next = c.signIn;
    cloud.dependencies = c.dependencies;
    cloud.next = c.cloud;
    QStringList failures;
    std::vector<GoogleCredentials> successes;
    // Declared after the clients and both lists, so it is destroyed before the things its
    // callbacks and references point to.
    GoogleSignDemo google(client, cloud, QStringLiteral("client-id"),
                          {[&](const GoogleCredentials& g) { successes.push_back(g); },
                           [&](const QString& error) { failures << error; }},
                          nullptr);
    // Both calls run in every row. Without a cloud service the status must still be reported once
    // in total, not once per call.
    google.CheckCloud();
    google.SignInWithGoogle();
    EXPECT_EQ(client.configured.webClientId, "client-id");
    EXPECT_TRUE(client.configured.requestIdToken && client.configured.requestEmail);
    EXPECT_EQ(failures, c.failure ? QStringList{c.failure} : QStringList{});
    // An ASSERT, because successes[0] is read below and must exist. A failure here ends the whole
    // test, not just this row.
    ASSERT_EQ(successes.size(), c.success ? 1u : 0u);
    EXPECT_EQ(google.signedin, c.success);
    if (c.success) {
      EXPECT_EQ(cloud.token, "id-token");
      EXPECT_EQ(successes[0].UserId, "g-42");
      EXPECT_EQ(successes[0].ImgURL, "");
    }
  }
}

TEST(ProviderSignIn, GoogleSendsItsAccountAndIsNotAdmittedOffline) {
  LoginServer server;
  server.Answer(200, Success("kit"));
  Game game(server.Setup());
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginCompany"); }));
  EXPECT_FALSE(game.Shows("loginGoogle")) << "not configured";
  EXPECT_FALSE(game.Shows("loginApple")) << "no Apple client on the desktop";
  // The button is hidden without its settings, so the account is handed straight to the step that
  // follows a successful Google sign-in.
  Accounts().providers().HandleForSuccessGoogleLogin(
      GoogleCredentials{"Kit Marlow", "kit@example.org", "g-42", ""});
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("homePlay"); }, 60));
  const Json body = server.LastBody();
  EXPECT_EQ(JsonText(body, "username"), "");
  EXPECT_EQ(JsonText(body, "password"), "");
  EXPECT_EQ(JsonText(body, "name"), "Kit Marlow");
  // The email travels encrypted and is read through Plain, while the name and profile id are
  // compared as sent.
  EXPECT_EQ(Plain(body, "email"), "kit@example.org");
  EXPECT_EQ(JsonText(body, "authenticationStatus"), "success");
  EXPECT_EQ(JsonText(body, "sso_system"), "google");
  EXPECT_EQ(JsonText(body, "user_profile_id"), "g-42");
  EXPECT_TRUE(Accounts().form()->LoginWithGoogle);

  // A failed ASSERT inside SignOut returns only from SignOut; this wrapper makes it stop the test
  // too.
  ASSERT_NO_FATAL_FAILURE(SignOut(game));
  game.SetFlightMode(true);
  // The same account id got in a moment ago, yet without a network that earlier success must not
  // open the home page.
  Accounts().providers().HandleForSuccessGoogleLogin(GoogleCredentials{"Kit Marlow", "", "g-42", ""});
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("noInternetPanel"); }));
  EXPECT_FALSE(game.Shows("homePlay"));
}

TEST(ProviderSignIn, TheGoogleButtonShowsWhenItsSettingsAreSet) {
  LoginServer server;
  GameSetup setup = server.Setup();
  // Both settings must be in place before the Game is built from the setup. The test above leaves
  // them out and sees no button.
  setup.settings.emplace_back("google_client_id", "1234-abc.apps.example");
  setup.settings.emplace_back("google_cloud_auth_url", server.http.Url("/cloud"));
  Game game(setup);
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginGoogle"); }));
  game.Screenshot("login-with-google");
  game.Turn();
  EXPECT_TRUE(game.Shows("loginGoogle"));
  game.Screenshot("login-with-google-turned");
}

TEST(ProviderSignIn, AppleSignsInWithItsCredentialResendsItWhenLockedAndForgetsRevokedIds) {
  LoginServer server;
  server.Answer(601, R"({"message":"You are signed in on another device."})");
  Game game(server.Setup());
  // Stored before the menu exists, so that the menu finds an id to ask about.
  Store().SetString("AppleUserId", "withdrawn");
  auto owned = std::make_unique<km::test::ScriptedAppleSignIn>();
  // Ownership moves into the menu below. This reference lets the test go on scripting the client,
  // and is good only while the menu keeps it.
  km::test::ScriptedAppleSignIn& apple = *owned;
  apple.states = {{"withdrawn", AppleCredentialState::Revoked}};
  MainMenu menu(*game.app().engine(), std::move(owned), Store(), Accounts().providers(), nullptr);
  // The check is answered later, so wait for the key to go; the revoked state is what removes it.
  ASSERT_TRUE(game.AdvanceUntil([&] { return !Store().HasKey("AppleUserId"); }));
  EXPECT_EQ(apple.stateQueries, std::vector<QString>{"withdrawn"});

  apple.nextSignIn = AppleSignInError{AppleSignInError::Code::Canceled, "The user canceled."};
  menu.SignInWithAppleButtonPressed();
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginError"); }));
  // The player sees the name of the error code, not the client's message "The user canceled."
  EXPECT_EQ(game.TextOf("loginError"), "Sign in with Apple failed Canceled");

  // A full name without a family name keeps the family name the player already had.
  Accounts().gd().session.userSecondName = "Marlow";
  apple.nextSignIn = AppleIdCredential{"apple-1", "kit@example.org", AppleFullName{"Kit", ""}, "token"};
  menu.SignInWithAppleButtonPressed();
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("lockedUser"); }, 60));
  EXPECT_TRUE(apple.askedFullName && apple.askedEmail);
  Json body = server.LastBody();
  EXPECT_EQ(JsonText(body, "name"), "Kit Marlow");
  EXPECT_EQ(Plain(body, "email"), "kit@example.org");
  EXPECT_EQ(JsonText(body, "sso_system"), "apple");
  EXPECT_EQ(JsonText(body, "user_profile_id"), "apple-1");
  EXPECT_EQ(JsonText(body, "signoutOtherDevices"), "false");

  server.Answer(200, Success("kit"));
  // Counted before the tap, so that the resend can be shown to be exactly one more login.
  const int before = server.logins;
  ASSERT_TRUE(game.Tap("lockedUserSignOutOthers"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("homePlay"); }, 60));
  EXPECT_EQ(server.logins, before + 1);
  body = server.LastBody();
  EXPECT_EQ(JsonText(body, "user_profile_id"), "apple-1");
  // The same credential goes out again, now with the flag that was "false" in the refused login.
  EXPECT_EQ(JsonText(body, "signoutOtherDevices"), "true");
}

}  // namespace
}  // namespace km::testing
