/*
 * Plays sign-ins through the real game against a LoginServer whose answers the tests script. The
 * usual order is to set an answer, sign in, and then compare the screen, the store and sometimes
 * the server's count of logins. Tests about a stored session run one Game after another on the
 * same data folder, so that the later one starts from what the earlier one left. Expected values
 * such as "tok-1" and the mark 9 come from the answer that Success builds and must change along
 * with it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include <QDir>
#include <QFile>

#include "accounts/account_popups.h"
#include "accounts/login_form.h"
#include "accounts/login_server.h"
#include "accounts/user_management_controller.h"
#include "home/player_panels.h"
#include "home/shell.h"
#include "platform/store.h"
#include "state/game_data.h"
#include "support/game.h"

namespace km::testing {
namespace {

TEST(LoginAnswers, EachOutcomeShowsItsOwnScreenAndOnlyATokenSignsIn) {
  struct Case {
    const char* what;
    int status;
    std::string body;
    const char* shows;  // the control that must show afterwards
    const char* text;   // its text, when it matters
  };
  // The first two bodies come with status 200 and hold the word token, but no usable value under
  // that key. The third does carry a token, yet its sign-in must fail as a whole.
  const Case cases[] = {
      {"the word token is not a token", 200, R"({"message":"your token expired"})", "serverLoginError",
       nullptr},
      {"an empty token is not one either", 200, R"({"token":"","errorcode":"User does not exist"})",
       "loginError", "User does not exist"},
      {"a success that cannot be processed", 200,
       R"({"token":"t","VersionDetails":{"forceAppUpdate":"true"}})", "noInternetText",
       "We have received unexpected result. Please verify your account details and try again after a few "
       "minutes."},
      {"a page that is not JSON", 500, "<html>down</html>", "noInternetText",
       "We have received unexpected result. Please verify your account details and try again after a few "
       "minutes."},
      {"a wrong password locks", 601, R"({"message":"Incorrect password, 2 tries left"})", "lockedUser",
       nullptr},
  };
  LoginServer server;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new Game for each case, so that a panel left open by the case before cannot satisfy the
    // check.
    Game game(server.Setup());
    server.Answer(c.status, c.body);
    SignIn(game, "cadet", "pw");
    EXPECT_TRUE(game.AdvanceUntil([&] { return game.Shows(c.shows); })) << c.shows;
    if (c.text) {
      EXPECT_EQ(game.TextOf(c.shows), c.text);
    }
    EXPECT_FALSE(game.Shows("homePlay"));
    EXPECT_FALSE(game.Shows("loadingBar"));
    // EXPECT_NE passes both for a missing key and for another value. The token must not even exist
    // as a key, which also covers the case whose answer had one.
    EXPECT_NE(Store().GetString("IsLogIn"), "true");
    EXPECT_FALSE(Store().HasKey("token"));
  }
}

TEST(LoginAnswers, ServerTextsKeepNoEscapesAndTheLockOffersTheRightButtons) {
  LoginServer server;
  Game game(server.Setup());
  // In JSON this reads: Ask "crew" office at a/b. The screen drops the quotation marks as well as
  // the backslashes.
  server.Answer(600, R"({"message":"Ask \"crew\" office at a\/b"})");
  SignIn(game, "cadet", "pw");
  EXPECT_EQ(Accounts().popups()->InvalidUserText->text(), "Ask crew office at a/b");
  ASSERT_TRUE(game.Tap("invalidUserClose"));
  game.Advance(0.5);

  // Both locks come with status 601, and the message decides the buttons. After too many wrong
  // passwords, signing out other devices is not offered and the second button reads "Try Again";
  // for a session on another device it is offered, and the button reads "Exit".
  server.Answer(601, R"({"message":"Maximum limit of wrong passwords reached"})");
  SignIn(game, "cadet", "pw");
  EXPECT_FALSE(Accounts().popups()->SignOutOtherDevicesButton->visible());
  EXPECT_EQ(Accounts().popups()->LockSecondButton->text(), "Try Again");
  game.Back();  // on the login page the back key leaves every panel as it is
  EXPECT_TRUE(game.Shows("lockedUser"));
  ASSERT_TRUE(game.Tap("lockedUserClose"));
  game.Advance(0.5);

  server.Answer(601, R"({"message":"Signed in on another device"})");
  SignIn(game, "cadet", "pw");
  EXPECT_TRUE(Accounts().popups()->SignOutOtherDevicesButton->visible());
  EXPECT_EQ(Accounts().popups()->LockSecondButton->text(), "Exit");
}

TEST(LoginSession, KeepsTheCredentialsOfTheSignInThatSucceeded) {
  LoginServer server;
  QTemporaryDir data;
  // The session lapses; another user signs in on the same device.
  ASSERT_NO_FATAL_FAILURE(LapsedSessionOf(server, data.path()));
  {
    // Starts on the folder with the lapsed session, so the store may still hold the earlier user's
    // details when the second one signs in.
    Game game(server.Setup(data.path()));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.TextOf("loginError").contains("expired"); }));
    server.Answer(200, Success("second"));
    SignIn(game, "second", "new-pass");
    ASSERT_TRUE(game.Shows("homePlay"));
    EXPECT_EQ(Store().GetString("username"), "second");
    EXPECT_EQ(Store().GetString("password"), "new-pass");
  }
}

TEST(LoginSession, OfflineWritesNothingUntilThePasswordMatchesAndTheRecordThenGoes) {
  LoginServer server;
  Game game(server.Setup());
  server.Answer(200, Success("cadet"));
  SignIn(game, "cadet", "right");
  ASSERT_NO_FATAL_FAILURE(SignOut(game));
  // Signing out leaves this file behind, and the offline sign-in below is checked against it.
  const QString record = Accounts().gd().record().Path();
  ASSERT_TRUE(QFile::exists(record));

  game.SetFlightMode(true);
  // Taken before the offline attempts; the same count at the end proves that none of them reached
  // the server.
  const int before = server.logins;
  SignIn(game, "cadet", "wrong");
  EXPECT_EQ(game.TextOf("loginError"), "Incorrect Password");
  // A refused password must leave no trace in the store, or a later start could take it for a
  // session.
  EXPECT_FALSE(Store().HasKey("password"));
  EXPECT_FALSE(Store().HasKey("token"));
  EXPECT_FALSE(Store().HasKey("username"));

  // The password is right but the name has no record on this device, so the player is told about
  // the connection and not about a wrong password.
  SignIn(game, "stranger", "right");
  EXPECT_TRUE(game.Shows("noInternetPanel"));
  ASSERT_TRUE(game.Tap("noInternetClose"));

  SignIn(game, "cadet", "right");
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("homePlay"); }));
  // Offline, the token and the tuning can only come from the record of the first sign-in.
  EXPECT_EQ(Store().GetString("token"), "tok-1");
  EXPECT_EQ(Accounts().gd().tuning.max_mark_question.value(0), 9);
  // The store holds the session now; the older record must not come back over it later.
  EXPECT_FALSE(QFile::exists(record));
  EXPECT_EQ(server.logins, before);
}

TEST(LoginSession, ASessionStoredByAnOlderVersionEndsWithItsContent) {
  LoginServer server;
  QTemporaryDir data;
  // The first run signs in, then marks its store as written by version 0.9.0 and adds a content
  // folder, so the next start on the same folder finds both.
  ASSERT_NO_FATAL_FAILURE(SignedInEarlier(server, data.path(), "cadet", "right", [&](Game& game) {
    EXPECT_EQ(game.TextOf("headerName"), "KIT MARLOW");
    Store().SetString("CurrentAppVersion", "0.9.0");
    QDir().mkpath(data.path() + "/AssetBundle/V1L3");
  }));
  Game game(server.Setup(data.path()));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginUserName"); }));
  // The start itself ends the old session and removes the downloaded content, without a request
  // from the player.
  EXPECT_NE(Store().GetString("IsLogIn"), "true");
  EXPECT_FALSE(QDir(data.path() + "/AssetBundle").exists());
  // The player is told why the sign-in has to be made again.
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("updatedSignOut"); }));
  ASSERT_TRUE(game.Tap("updatedSignOutOk"));
  EXPECT_TRUE(game.AdvanceUntil([&] { return !game.Shows("updatedSignOut"); }));
}

TEST(LoginSession, AFailedBackgroundReloginKeepsTheServersTuning) {
  LoginServer server;
  Game game(server.Setup());
  server.Answer(200, Success("cadet"));
  SignIn(game, "cadet", "right");
  // Proves that the sign-in brought the 9, so that finding it again below means it was kept.
  ASSERT_EQ(Accounts().gd().tuning.max_mark_question.value(0), 9);
  server.Answer(500, "<html>down</html>");
  // Signs in again without the form. The answer is a page that is not JSON, and its failure may
  // neither reset the tuning nor end the session.
  Accounts().form()->loginUserFromPlayerPref();
  ASSERT_TRUE(game.AdvanceUntil([&] { return !Accounts().shell().LoadingBar->active(); }, 60));
  EXPECT_EQ(Accounts().gd().tuning.max_mark_question.value(0), 9);
  EXPECT_EQ(Store().GetString("IsLogIn"), "true");
}

TEST(LoginSession, AQuestionPictureIsReplacedOnlyByACompleteDownload) {
  LoginServer server;
  Game game(server.Setup());
  // Pictures are stored per player under the question's id, so the two planted files are the ones
  // that questions 11 and 12 would replace.
  const QString folder = game.dataDir() + "/UserInfo/cadet/QuizDetail/QuizImages";
  QDir().mkpath(folder);
  for (const char* id : {"11", "12"}) {
    QFile old(folder + "/" + id + ".png");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old picture");
  }
  const QString base = server.http.Url("/pictures/");
  // arg() puts the address in both places of %1, giving one picture that arrives whole and one
  // that does not.
  server.Answer(200,
                QStringLiteral(R"({"token":"t","tokenExpiryDate":"31-12-2099","ifOldScorecardExist":"false",
    "userDetail":{"username":"cadet","profile":{"rank":"Bosun","IsEmailVarified":"true"}},
    "volume_config":{"cantakesc":"true","3":{"volumeName":"Hatch","levels":[{"voyage_quizDetails":{"id":"9",
    "questions":[{"id":"11","imgurl":"%1good.png"},{"id":"12","imgurl":"%1broken.png"}]}}]}}})")
                    .arg(base)
                    .toStdString());
  SignIn(game, "cadet", "pw");
  // A missing file reads as empty, so a picture that was deleted fails the comparison just like
  // one overwritten with half a download.
  auto content = [&](const char* id) {
    QFile file(folder + "/" + id + ".png");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  ASSERT_TRUE(game.AdvanceUntil([&] { return content("11") == "new picture"; }));
  // The broken download may end later than the good one; the extra second gives it time to do harm
  // before the old picture is checked.
  game.Advance(1);
  EXPECT_EQ(content("12"), "old picture");
}

TEST(LoginSession, APlayerWithoutARankIsAskedForOneUntilItIsSaved) {
  LoginServer server;
  Game game(server.Setup());
  // The profile names no rank, which brings up the panel, and rankList supplies its choices.
  server.Answer(200, R"({"token":"t","tokenExpiryDate":"31-12-2099","ifOldScorecardExist":"false",
    "rankList":["Master","Bosun"],"userDetail":{"firstname":"Kit","username":"cadet","email":"k@x.example"}})");
  SignIn(game, "cadet", "pw");
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("noRank"); }));
  AccountPopups& popups = *Accounts().popups();
  EXPECT_EQ(popups.updateMessage->text(), "Hello cadet");
  EXPECT_EQ(popups.RankChoice->options(), (QStringList{"Select Rank", "Master", "Bosun"}));

  // Nothing is chosen yet, so the placeholder is still selected and the save is refused.
  ASSERT_TRUE(game.Tap("noRankSave"));
  EXPECT_EQ(popups.updateRankErrorText->text(), "Please select rank.");
  game.Back();  // the panel stays until a rank is given
  EXPECT_TRUE(game.Shows("noRank"));

  // With "Select Rank" at 0, index 2 is "Bosun".
  popups.RankChoice->SetIndex(2);
  ASSERT_TRUE(game.Tap("noRankSave"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("noRank"); }));
  EXPECT_EQ(game.TextOf("profileUpdatedBody"), "Your profile data updated successfully!");
  EXPECT_EQ(Store().GetString("rank"), "Bosun");
  // The request carries the rest of the profile along with the rank: the email from the sign-in,
  // and an empty date of birth, since the answer gave none.
  const auto sent = ParseJson(server.profileBody);
  ASSERT_TRUE(sent);
  EXPECT_EQ(JsonText(*sent, "rank"), "Bosun");
  EXPECT_EQ(JsonText(*sent, "email"), "k@x.example");
  EXPECT_EQ(JsonText(*sent, "dob"), "");
}

// A profile saved into another organisation leaves the page of the old one; a sign-in in the background
// brings the new one's standing.
TEST(LoginSession, AProfileSavedUnderAnotherOrganisationClosesThePageAndSignsInAgain) {
  LoginServer server;
  Game game(server.Setup());
  server.Answer(200, Success("cadet"));
  SignIn(game, "cadet", "right");
  {
    // The answer is changed under the server's own mutex, since the server may be using it. Its
    // organisation has to differ from the one in Success, or no new sign-in would follow.
    std::lock_guard lock(server.mutex);
    server.profileAnswer =
        R"({"status":"success","organization":"Caldmoor","firstname":"Kit","lastname":"Marlow"})";
  }
  UserProfile& page = *Accounts().shell().player->profile;
  page.openprofilePanel();
  ProfileEdit& form = *Accounts().profile();
  form.ShowEditProfilerPanel();
  form.EditEmailId->SetText("kit@fleet.example");
  // Counted after the first sign-in and before the save, so a higher number can only be the
  // sign-in made in the background.
  const int before = server.logins;
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("editSave"); }));
  ASSERT_TRUE(game.Tap("editSave"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return server.logins > before; }, 30));
  EXPECT_FALSE(page.Profile->active());
  // The player still gets the confirmation of the save, although the page has closed and a sign-in
  // has run in between.
  EXPECT_TRUE(game.AdvanceUntil([&] { return game.TextOf("profileUpdatedBody").contains("updated"); }));
}

}  // namespace
}  // namespace km::testing
