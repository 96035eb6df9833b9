// What a phone does beside its screen during a level: it buzzes at play start and at each new
// question while the settings let it, and it tells the server when the app goes out of sight.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <vector>

#include "journeys/level_one.h"
#include "platform/desktop/desktop_vibrator.h"
#include "platform/json.h"
#include "state/game_data.h"
#include "support/practice_journey.h"

namespace km::testing {
namespace {

class BesideTheScreen : public PracticeJourney {
 protected:
  /// The bodies of the analytics events the practice server kept, oldest first.
  std::vector<Json> ServerEvents() {
    std::vector<Json> events;
    sqlite3* db = nullptr;
    const QString path = serverDir_.path() + "/keelmark-server.sqlite";
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
      return events;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT body FROM notes WHERE kind = 'analytics' ORDER BY id", -1, &statement,
                       nullptr);
    while (statement && sqlite3_step(statement) == SQLITE_ROW)
      events.push_back(
          ParseJson(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))).value_or(Json()));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return events;
  }

  static int Pulses() {
    return dynamic_cast<const DesktopVibrator&>(*GameData::Instance()->switches()->vibrator).Pulses();
  }
};

TEST_F(BesideTheScreen, TheDeviceBuzzesAtPlayStartAndEachNewQuestionUntilTheSettingsSwitchItOff) {
  Game game(Setup());
  ASSERT_NO_FATAL_FAILURE(SignInToHome(game));
  EXPECT_EQ(Pulses(), 0);
  ASSERT_NO_FATAL_FAILURE(StartLevelOne(game));
  ASSERT_NO_FATAL_FAILURE(OpenQuestion(game));
  EXPECT_EQ(Pulses(), 1);
  ASSERT_NO_FATAL_FAILURE(PlayQuestion(game, true));
  EXPECT_EQ(Pulses(), 2);

  // The settings are opened over the next question in play, past its list of defects, which covers them.
  ASSERT_NO_FATAL_FAILURE(OpenQuestion(game));
  ASSERT_TRUE(game.Tap("levelSettings"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("settingVibration"); }));
  ASSERT_TRUE(game.Tap("settingVibration"));
  EXPECT_FALSE(game.Find("settingVibration")->property("checked").toBool());
  ASSERT_TRUE(game.Tap("settingClose"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("settingPanel"); }));
  ASSERT_NO_FATAL_FAILURE(PlayQuestion(game, true));
  ASSERT_NO_FATAL_FAILURE(OpenQuestion(game));
  EXPECT_EQ(Pulses(), 2);
}

TEST_F(BesideTheScreen, LosingFocusInALevelTellsTheServerWhichQuestionWasOnScreen) {
  Game game(Setup());
  ASSERT_NO_FATAL_FAILURE(SignInToHome(game));
  Engine& engine = *game.app().engine();
  engine.SetFocus(false);  // on the home page nothing is sent
  game.Advance(1);
  engine.SetFocus(true);
  ASSERT_NO_FATAL_FAILURE(StartLevelOne(game));
  ASSERT_NO_FATAL_FAILURE(OpenQuestion(game));
  engine.SetFocus(false);
  ASSERT_TRUE(game.AdvanceUntil([&] { return !ServerEvents().empty(); }));
  engine.SetFocus(true);
  game.Advance(1);
  const std::vector<Json> events = ServerEvents();
  ASSERT_EQ(events.size(), 1u);
  // The server keeps an event only from a signed-in player; it drops the token it checked.
  const Tuning& tuning = GameData::Instance()->tuning;
  const Json expected = {{"course_ref", tuning.LevelCourseIdArray.value(0).toStdString()},
                         {"quiz_ref", tuning.LevelQuizIdArray.value(0).toStdString()},
                         {"question_ref", LevelOf(game).questions()->quesImgNumber.toStdString()},
                         {"event_action", "APP_OFFTRAY"},
                         {"event_category", "APP_OFFTRAY"},
                         {"event_label", "APP_OFFTRAY"}};
  EXPECT_EQ(events[0], expected);
  EXPECT_FALSE(LevelOf(game).questions()->quesImgNumber.isEmpty());
}

}  // namespace
}  // namespace km::testing
