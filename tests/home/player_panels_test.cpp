/*
 * Runs the whole game against a loopback server and checks the home scene's player panels:
 * leaderboard, earlier scorecard, scorecard, profile and feedback. A test sets the server's
 * answers, signs in by the form, opens a panel and steps the game until the request is over. It
 * then compares the row models, the arrays cached in the store, the request bodies the server kept
 * and the places where items are drawn. The answers and the kept bodies are shared with the
 * server's handlers, so tests go through the locked Set and Get. The time and short-name tests at
 * the top need neither game nor server.
 */
#include <gtest/gtest.h>

#include <QQuickItem>
#include <mutex>

#include "accounts/login_form.h"
#include "accounts/user_management_controller.h"
#include "home/home_fixture.h"
#include "home/player_panels.h"
#include "home/shell.h"
#include "platform/store.h"
#include "state/game_data.h"
#include "state/store_arrays.h"
#include "support/game.h"
#include "support/loopback_server.h"

namespace km::testing {
namespace {

/// A learning server whose leaderboard, earlier-scorecard and feedback answers the test sets.
struct StandingServer {
  // Guards the strings below: httplib runs its handlers on the server's own threads while the test
  // body writes answers and reads bodies.
  std::mutex mutex;
  // Goes into the sign-in answer, so it has to be set before SignIn. With "Others" the opening
  // request is expected to ask for volume "1", with "Caldmoor" for "All".
  std::string organization = "Others";
  std::string leaderboard = R"({"leaderboard":[]})";
  std::string earlier = R"({})";
  std::string feedback = R"({"status":"success"})";
  // Both stay empty until the first request of their kind, and each later request overwrites the
  // one before.
  std::string lastLeaderboardBody, lastFeedbackBody;
  // Declared last so that it is built after the mutex and the strings its handlers use, and
  // destroyed before them.
  km::test::LoopbackServer http{[this](httplib::Server& s) {
    // The organization is pasted into the JSON unescaped, so it must hold no quote or backslash.
    // The answer names volume 1 alone, with three levels; the scorecard test relies on that for
    // its three rows and its ring of one third.
    s.Post("/v1/vrls-login", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard lock(mutex);
      res.set_content(R"({"token":"t","tokenExpiryDate":"31-12-2099","ifOldScorecardExist":"true",
        "userDetail":{"username":"cadet","id":"7","profile":{"rank":"Bosun","IsEmailVarified":"true","organization":")" +
                          organization + R"("}},
        "volume_config":{"cantakesc":"false","1":{"volumeName":"Deck","levels":[{},{},{}]}}})",
                      "application/json");
    });
    s.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("{}", "text/plain"); });
    // Both leading slashes belong to the route: httplib matches the whole path, so a single slash
    // would be a different one.
    s.Post("//tesswebservice/games/v2/qdr_getleaderboard.php",
           [this](const httplib::Request& req, httplib::Response& res) {
             std::lock_guard lock(mutex);
             // Kept before the answer is written, so a test that has seen the answer arrive finds
             // the body of that same request.
             lastLeaderboardBody = req.body;
             // Valid JSON goes out as text/html here, so the client cannot tell a real answer from
             // a web page by its content type and has to look into the body.
             res.set_content(leaderboard, "text/html");
           });
    s.Post("//tesswebservice/games/v2/get_old_scrorecard_games.php",
           [this](const httplib::Request&, httplib::Response& res) {
             std::lock_guard lock(mutex);
             res.set_content(earlier, "text/html");
           });
    s.Post("//tesswebservice/qdr_user_feedback.php",
           [this](const httplib::Request& req, httplib::Response& res) {
             std::lock_guard lock(mutex);
             lastFeedbackBody = req.body;
             res.set_content(feedback, "application/json");
           });
  }};
  // The field must be one of this server's own strings, since the lock taken is this server's
  // mutex.
  void Set(std::string& field, std::string value) {
    std::lock_guard lock(mutex);
    field = std::move(value);
  }
  // Returns a copy made under the lock; a reference would let the caller read while a handler
  // writes.
  std::string Get(const std::string& field) {
    std::lock_guard lock(mutex);
    return field;
  }
};

// Looked up afresh at each call, and usable only once the home shell has its panels, hence after
// SignIn.
PlayerPanels& Player() { return *Accounts().shell().player; }

// The extra text follows the id directly, so it must begin with a comma. It may repeat a key given
// earlier, and the tests count on the later value: Row("Bo", "4", ...) with a second
// current_volume of "0" is read as volume 0, not 1.
std::string Row(const std::string& first, const std::string& id, const std::string& extra = {}) {
  return R"({"total_credits_earned":"40","firstname":")" + first +
         R"(","lastname":"Hand","current_level":"2","picture":"","total_attempts":"3","total_duration":"75",)"
         R"("player_rank":"Bosun","current_volume":"1","volBadgeCount":"0","id":")" +
         id + "\"" + extra + "}";
}

class StandingFixture : public ::testing::Test {
 protected:
  void SignIn() { ASSERT_NO_FATAL_FAILURE(SignInByForm(game)); }
  // True at once when no request is running, so call it after the step that starts one. It waits
  // for the board's data only; tests that look at drawn rows wait for those separately.
  bool Idle() {
    return game.AdvanceUntil([] { return !Player().board->Busy(); });
  }
  /// Each figure's heading stands over its column in the first row.
  void ExpectHeaded(const QString& headings, const QString& row, const QStringList& figures) {
    for (const QString& figure : figures) {
      // Item names are made by joining, as in "scorecardHeadings" + "Credits" over "scorecardRow0"
      // + "Credits". Both rectangles must be non-empty before their edges are compared, or two
      // empty ones at the origin would agree.
      const QRectF heading = game.Drawn(headings + figure), column = game.Drawn(row + figure);
      ASSERT_FALSE(heading.isEmpty()) << figure.toStdString();
      ASSERT_FALSE(column.isEmpty()) << figure.toStdString();
      EXPECT_NEAR(heading.right(), column.right(), 1) << figure.toStdString();
    }
  }
  QStringList Names() {
    QStringList names;
    for (const QVariantMap& row : Player().board->rows->All()) names.append(row["fullName"].toString());
    return names;
  }
  StandingServer server;
  Game game{OnServer(server.http.Url("/"))};
};

TEST(TimeText, MinutesHaveAtLeastTwoDigits) {
  // 75 seconds are one minute and 15 seconds. 6000 seconds are 100 minutes, which stay minutes and
  // take a third digit instead of turning into hours. Negative time reads as zero.
  const std::pair<int, const char*> cases[] = {
      {75, "01:15"}, {3600, "60:00"}, {6000, "100:00"}, {-5, "00:00"}, {0, "00:00"}};
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(startscript::FormatTimeRemaining(seconds), text) << seconds;
}

TEST(ShortName, CutsAfterFifteenCharactersAndNeverInsideOne) {
  // Exactly fifteen characters, so nothing is cut and no dots are added; the next name has twenty
  // and keeps its first fifteen.
  EXPECT_EQ(Leaderboard::ShortName("Fifteen chars!!"), "Fifteen chars!!");
  EXPECT_EQ(Leaderboard::ShortName("Twenty characters ab"), "Twenty characte...");
  // Fourteen letters and a flag (two code points, four UTF-16 units): the flag stays whole.
  const QString flag = QString::fromUtf8("\xF0\x9F\x87\xB3\xF0\x9F\x87\xB4");
  // The flag is the fifteenth character. Counting UTF-16 units instead would cut after the first
  // half of its first surrogate pair.
  EXPECT_EQ(Leaderboard::ShortName("Abcdefghijklmn" + flag + "xyz"), "Abcdefghijklmn" + flag + "...");
}

TEST_F(StandingFixture, OpeningAsksForItsFilterAndTheOwnRowLeads) {
  // Ann comes first in the answer, and Cadet carries id 7, the id given at sign-in. The own row
  // must therefore be moved to the front by the client.
  server.Set(server.leaderboard, R"({"android_latest_app_version":"1.0.0","leaderboard":[)" +
                                     Row("Ann", "3") + "," + Row("Cadet", "7", R"(,"volBadgeCount":"2")") +
                                     "]}");
  SignIn();
  ASSERT_TRUE(game.Tap("homeLeaderboard"));
  ASSERT_TRUE(Idle());
  const Json body = *ParseJson(server.Get(server.lastLeaderboardBody));
  // The whole body is compared, so a field added to the request or dropped from it fails here.
  EXPECT_EQ(
      DumpJson(body),
      R"({"batch":"All","userid":"All","level":"All","rank":"","username":"cadet","volume":"1","version":"1.0.0"})");
  // The row model can be full before its items are drawn, so the drawn second row is awaited as
  // well.
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("leadRow1"); }));
  const auto rows = Player().board->rows->All();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0]["fullName"], "Cadet Hand");
  // The own row moves to the front but keeps its place in the ranking, second in the server's
  // list.
  EXPECT_EQ(rows[0]["position"], 2);
  EXPECT_EQ(rows[0]["own"], true);
  EXPECT_EQ(rows[0]["badge"], "2");
  // A badge count of "0" shows as no text at all.
  EXPECT_EQ(rows[1]["badge"], "");
  EXPECT_EQ(rows[1]["duration"], "01:15");
  EXPECT_EQ(game.TextOf("leadOrganisation"), "<b>Organization:</b> Others");
  EXPECT_EQ(game.TextOf("leadAttempts1"), "3");
  game.Screenshot("leaderboard");
  // The level filter opens by its button, and folds again under the name of the level chosen.
  EXPECT_FALSE(game.Shows("leadLevel2"));
  ASSERT_TRUE(game.Tap("leadLevelFilter"));
  ASSERT_TRUE(game.Tap("leadLevel2"));
  ASSERT_TRUE(Idle());
  // Choosing a level sends a new request; without the wait above, this could still read the body
  // of the first.
  EXPECT_EQ(JsonText(*ParseJson(server.Get(server.lastLeaderboardBody)), "level"), "2");
  EXPECT_FALSE(game.Shows("leadLevel2"));
  EXPECT_EQ(Player().board->LevelFilterHeadingButton->text(), "Voyage 2");
  // Each figure that stands in a column has its heading over it, upright and turned alike.
  const auto headed = [&](const QStringList& figures, const QString& wide) {
    for (const QString& figure : figures) {
      const QRectF heading = game.Drawn("leadHeading" + figure),
                   column = game.Drawn("lead" + figure + wide + "1");
      ASSERT_FALSE(heading.isEmpty()) << figure.toStdString();
      ASSERT_FALSE(column.isEmpty()) << figure.toStdString();
      EXPECT_NEAR(heading.right(), column.right(), 1) << figure.toStdString();
    }
  };
  headed({"Credits"}, "");
  // Upright the attempts and the time stand under the name, after their icons.
  EXPECT_FALSE(game.Shows("leadHeadingAttempts"));
  EXPECT_TRUE(game.Shows("leadTime1"));
  game.Turn();
  // The turned layout writes the organization without the bold tags, so this text shows that the
  // turn has taken effect before anything is measured.
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.TextOf("leadOrganisation") == "Organization: Others"; }));
  headed({"Credits", "Attempts", "Time"}, "Wide");
  game.Turn();
}

TEST_F(StandingFixture, OnlyARealAnswerReplacesTheCache) {
  // Fills the cache with Ann, against which the refused answers below are checked.
  server.Set(server.leaderboard, R"({"leaderboard":[)" + Row("Ann", "3") + "]}");
  SignIn();
  Leaderboard& board = *Player().board;
  board.ShowLeaderboardPanel();
  ASSERT_TRUE(Idle());
  // A portal's page that mentions the word, a list in the wrong place, and a bad status keep the cache.
  for (const char* answer :
       {"<html>leaderboard sign-in</html>", R"({"leaderboard":"none"})", R"([{"leaderboard":[]}])"}) {
    // The first answer is no JSON, the second has a text where the list belongs, and the third
    // wraps the right object in an array.
    server.Set(server.leaderboard, answer);
    board.leaderboard("All");
    ASSERT_TRUE(Idle());
    // Online, a refused answer leaves the board empty rather than falling back on the cached rows.
    EXPECT_EQ(board.rows->count(), 0) << answer;
    EXPECT_EQ(StoreArrays::GetStringArray(Accounts().store(), "LeadFirstnameList"), QStringList{"Ann"})
        << answer;
  }
  // Offline the cached rows show, with the no-internet panel.
  game.SetFlightMode(true);
  board.leaderboard("All");
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Names(), QStringList{"Ann Hand"});
  EXPECT_TRUE(game.AdvanceUntil([&] { return game.Shows("noInternetPanel"); }));
}

TEST_F(StandingFixture, ShortOrDamagedCacheListsShowOnlyWholeRows) {
  SignIn();
  KeyValueStore& store = Accounts().store();
  // The stored count promises five rows, but the shortest list set here, the second names, has two
  // entries. Only the rows complete in all of these lists may show, so two remain.
  store.SetInt("LeaderBoardCount", 5);
  StoreArrays::SetStringArray(store, "LeadFirstnameList", {"Ann", "Bo", "Cy"});
  StoreArrays::SetStringArray(store, "LeadSecondnameList", {"A", "B"});
  StoreArrays::SetStringArray(store, "LeadDurationList", {"x", "61", "3"});
  for (const char* key : {"Leadcredits_earnedList", "BadgeCount", "LeadAttemptList"})
    StoreArrays::SetStringArray(store, key, {"1", "2", "3"});
  // Online, the server's empty default list would be asked for; offline the board has to build its
  // rows from the store.
  game.SetFlightMode(true);
  Player().board->ShowLeaderboardPanel();
  ASSERT_TRUE(Idle());
  const auto rows = Player().board->rows->All();
  ASSERT_EQ(rows.size(), 2);
  // "x" is no number and shows as a dash, while the row itself stays; 61 seconds give "01:01".
  EXPECT_EQ(rows[0]["duration"], "-");
  EXPECT_EQ(rows[1]["duration"], "01:01");
  game.TakeWarnings();
}

TEST_F(StandingFixture, TheAllFilterMovesFirstLevelsToTheVolumeBefore) {
  server.Set(server.organization, "Caldmoor");
  server.Set(server.leaderboard, R"({"leaderboard":[)" +
                                     Row("Ann", "3", R"(,"current_volume":"3","current_level":"1")") + "," +
                                     Row("Bo", "4", R"(,"current_volume":"0")") + "]}");
  SignIn();
  Player().board->ShowLeaderboardPanel();
  ASSERT_TRUE(Idle());
  EXPECT_NE(server.Get(server.lastLeaderboardBody).find(R"("volume":"All")"), std::string::npos);
  // Ann at volume 3, level 1 is stored as volume 2, level 6, the end of the volume before. Bo's
  // volume 0 is raised to 1, and his level 2 stays.
  EXPECT_EQ(StoreArrays::GetStringArray(Accounts().store(), "LeadVolume"), (QStringList{"2", "1"}));
  EXPECT_EQ(StoreArrays::GetStringArray(Accounts().store(), "LeadLevel"), (QStringList{"6", "2"}));
  // The volume whose rows show is the one marked chosen.
  const auto chosen = [&] {
    // Collects each marked button rather than the first, so two marked at once would fail the
    // comparisons below.
    QStringList marked;
    for (const char* volume : {"leadVolume0", "leadVolume1"})
      if (QQuickItem* button = game.Find(volume); button && button->property("chosen").toBool())
        marked << volume;
    return marked;
  };
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Find("leadVolume1") != nullptr; }));
  EXPECT_EQ(chosen(), QStringList{"leadVolume0"});
  Player().board->OnclickVolumeSelection(1);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(chosen(), QStringList{"leadVolume1"});
}

TEST_F(StandingFixture, TheEarlierScorecardOpensFromItsCacheAndKeepsItAgainstAPortal) {
  // Level 2 comes twice, the second time with more credits and an unreadable duration, and
  // scorecard_all has no entry for volume 3.
  server.Set(server.earlier,
             R"({"bestScore":{"volume":"3","level":"3","credits_earned":"80","bonus_credits":"4"},
    "volume_names":["Deck","Engine","Hatch"],
    "scorecard_all":{"1":[{"level":"2","credits_earned":"9","bonus_credits":"1","attempts":"2","duration":"75"},
                          {"level":"2","credits_earned":"12","bonus_credits":"0","attempts":"3","duration":"x"},
                          {"level":"6","credits_earned":"99"}]}})");
  SignIn();
  EarlierScorecard& earlier = *Player().earlier;
  earlier.ShowEarlierScorePanel();
  ASSERT_TRUE(game.AdvanceUntil([&] { return earlier.EarlierScoreCardPanel->active(); }));
  // The best level "3" is shown as "2B", and volume "3" counts from one into volume_names, giving
  // "Hatch".
  EXPECT_EQ(earlier.OldScoreCardBestLev->text(), "2B");
  EXPECT_EQ(earlier.OldScoreCardBestVolText->text(), "Hatch");
  const auto rows = earlier.rows->All();
  ASSERT_EQ(rows.size(), 5);
  // Of the two level 2 entries the one with 12 credits shows, and its duration "x" becomes a dash.
  // Level 1 has no entry and shows zero time.
  EXPECT_EQ(rows[1]["creditsText"], "12");
  EXPECT_EQ(rows[1]["timeTakenText"], "-");
  EXPECT_EQ(rows[0]["timeTakenText"], "00:00");
  // The volume whose rows show is the one marked chosen.
  Accounts().gd().tuning.IsVolume3Exist = true;
  earlier.ShowVolInVolfilterOfOldScoreBoard();
  const auto chosen = [&](const char* volume) {
    QQuickItem* button = game.Find(volume);
    return button && button->property("chosen").toBool();
  };
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("earlierVolume3"); }));
  EXPECT_TRUE(chosen("earlierVolume1"));
  EXPECT_FALSE(chosen("earlierVolume3"));
  ASSERT_TRUE(game.Tap("earlierVolume3"));
  EXPECT_FALSE(chosen("earlierVolume1"));
  EXPECT_TRUE(chosen("earlierVolume3"));
  // Volume 3 has no scores in the answer yet gives seven rows, so the number of rows does not come
  // from the entries received.
  EXPECT_EQ(earlier.rows->count(), 7);
  earlier.HideEarlierScorePanel();
  game.Advance(1);

  server.Set(server.earlier, "<html>Welcome aboard, sign in to the ship's network</html>");
  earlier.ShowEarlierScorePanel();
  // There is no event to wait for when a panel must stay shut, so a fixed time passes before the
  // check.
  game.Advance(2);
  EXPECT_FALSE(earlier.EarlierScoreCardPanel->active());
  game.SetFlightMode(true);
  earlier.ShowEarlierScorePanel();
  ASSERT_TRUE(game.AdvanceUntil([&] { return earlier.EarlierScoreCardPanel->active(); }));
  // The 80 credits come from the first answer, which shows that the portal's page did not
  // overwrite the cache. Unlike the leaderboard, this panel opens offline without the no-internet
  // panel.
  EXPECT_EQ(earlier.OldScoreCardBestCredits->text(), "80");
  EXPECT_FALSE(game.Shows("noInternetPanel"));
}

TEST_F(StandingFixture, ScorecardsShowTheLevelsThatExist) {
  SignIn();
  KeyValueStore& store = Accounts().store();
  // Level 1 is cleared, level 2 tried but not cleared, level 3 untouched. The stored attempts list
  // is one entry short, so the third row has to show a dash.
  StoreArrays::SetFloatArray(store, "LevelScores", {30, 0.5f, 0});
  StoreArrays::SetIntArray(store, "comtimelevel", {0, 40, 0});
  StoreArrays::SetIntArray(store, "LevelAttemps", {1, 2});
  Progress& p = Accounts().gd().progress;
  p.isLevClear_vol1 = {true, false, false};
  p.LevelAttempts = {1, 2, 0};
  p.totalClearLvl_vol1 = 1;
  Player().scorecard->ShowUserDetailsPanel();
  game.Advance(0.5);
  const auto card = Player().scorecard->rows->All();
  ASSERT_EQ(card.size(), 3);
  EXPECT_EQ(card[0]["time"], "00:00");
  // Level 2 has a stored score of 0.5 but is not cleared: the scorecard shows dashes for it, while
  // the profile further down shows the figure.
  EXPECT_EQ(card[1]["credits"], "-  :  -");
  EXPECT_EQ(card[2]["attempts"], "-");
  EXPECT_FALSE(Player().scorecard->Volume2FilterButton->visible());
  EXPECT_TRUE(game.Find("scorecardVol1")->property("chosen").toBool());
  ExpectHeaded("scorecardHeadings", "scorecardRow0", {"Credits", "Time", "Attempts"});
  EXPECT_FALSE(game.Shows("scorecardHeadingsBonus"));
  ASSERT_TRUE(game.Tap("scorecardClose"));
  game.Advance(1);

  ASSERT_TRUE(game.Tap("homeProfile"));
  ASSERT_TRUE(Player().profile->Profile->active());
  const auto rows = Player().profile->Dp->levels->All();
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0]["status"], "Completed");
  EXPECT_EQ(rows[1]["status"], "Progess");
  EXPECT_EQ(rows[1]["creditsText"], "0.5");
  EXPECT_EQ(rows[2]["status"], "Notstarted");
  EXPECT_EQ(rows[2]["timeTakenText"], "_");
  game.Advance(1);
  ExpectHeaded("profileHeadings", "profileRow0", {"Credits", "Bonus", "Time", "Attempts"});
  // The ring is a share of the server's three levels.
  EXPECT_NEAR(Player().profile->volumes->get(0)["ring"].toDouble(), 1.0 / 3, 1e-6);
  game.Screenshot("profile");
  game.TakeWarnings();
}

TEST_F(StandingFixture, FeedbackNeedsACommentUnderFourStars) {
  SignIn();
  ASSERT_TRUE(game.Tap("homeFeedback"));
  Feedback& form = *Player().feedback;
  ASSERT_TRUE(game.Tap("feedbackStar3"));
  ASSERT_TRUE(game.Tap("feedbackSend"));
  EXPECT_EQ(form.ErrorMsgOfFeedback->text(), "Feedback field required");
  // Only an empty comment is refused. Two spaces pass, and the body checked below carries them
  // untrimmed.
  form.FeedBackMsg->SetText("  ");
  ASSERT_TRUE(game.Tap("feedbackSend"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return form.thanksfeedbackpanel->active(); }));
  EXPECT_EQ(server.Get(server.lastFeedbackBody), R"({"username":"cadet","comment":"  ","rating":"3"})");
  // The form may still be active while it closes, so it fails only if it is active and its last
  // trigger is still "Show".
  EXPECT_FALSE(form.feedbackPanel->active() && form.feedbackPanel->trigger() == "Show");
  EXPECT_TRUE(game.AdvanceUntil([&] { return !form.thanksfeedbackpanel->active(); }, 4));

  server.Set(server.feedback, R"({"status":"failure","message":"Try later"})");
  form.ShowFeedBackPanel();
  // Five stars need no comment: the message awaited below comes from the server, so the form was
  // sent. After a failure it stays open.
  form.onclkfeedbackstar(5);
  form.SendFeedBack();
  EXPECT_TRUE(game.AdvanceUntil([&] { return form.ErrorMsgOfFeedback->text() == "Try later"; }));
  EXPECT_TRUE(form.feedbackPanel->active());
}

}  // namespace
}  // namespace km::testing
