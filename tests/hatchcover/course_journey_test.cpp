// Volume 3 level 1, the packed drag level, from the level map to its result by real drags, with the
// practice server serving its content and keeping its attempt.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include "hatchcover/hatch_cover_scene.h"
#include "platform/engine.h"
#include "server/practice_server.h"
#include "state/game_data.h"
#include "support/game.h"
#include "support/practice_journey.h"
#include "tap_play.h"

namespace km::testing {
namespace {

/// The window of a phone or of a 3:4 tablet, held upright at the start.
class CourseJourney : public PracticeJourney, public ::testing::WithParamInterface<QSize> {
 protected:
  // The practice server as the journeys have it, and serving the packed levels too.
  void SetUp() override {
    server::ServerOptions options;
    options.port = 0;
    options.dataDir = serverDir_.path();
    options.contentDir = QStringLiteral(KEELMARK_CONTENT_DIR);
    options.deliver = [](const std::string&) {};
    server_ = std::make_unique<server::PracticeServer>(options);
    const auto problem = server_->Start();
    ASSERT_FALSE(problem) << *problem;
  }

  std::unique_ptr<Game> Start(QSize window = {443, 960}) {
    GameSetup setup = Setup();
    setup.window = window;
    return std::make_unique<Game>(setup);
  }

  /// The attempts of Volume 3 level `level` on the server.
  int ServerAttempts(int level) {
    sqlite3* db = nullptr;
    int rows = 0;
    const QString path = serverDir_.path() + "/keelmark-server.sqlite";
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return 0;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM attempts WHERE volume = 3 AND level = ?", -1, &statement,
                       nullptr);
    sqlite3_bind_int(statement, 1, level);
    if (statement && sqlite3_step(statement) == SQLITE_ROW) rows = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
  }

  static HatchCoverScene* Scene(Game& game) {
    return qobject_cast<HatchCoverScene*>(game.app().engine()->Scene());
  }
  static QPointF Centre(Game& game, const QString& name) {
    QQuickItem* item = game.Find(name);
    EXPECT_NE(item, nullptr) << name.toStdString();
    return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)) : QPointF();
  }
  static QString Prefix(Game& game) {
    const int r = Scene(game)->gc()->ResolNum;
    return r == 1 || r == 2 ? QStringLiteral("lands") : QString();
  }

  /// The items drawn under `item`, itself first.
  static void Drawn(QQuickItem* item, std::vector<QQuickItem*>& out) {
    if (!item || !item->isVisible()) return;
    out.push_back(item);
    for (QQuickItem* child : item->childItems()) Drawn(child, out);
  }
  /// Pictures decode off the main thread: until every one shown is in.
  static void WaitForPictures(Game& game) {
    EXPECT_TRUE(QTest::qWaitFor([&] {
      std::vector<QQuickItem*> items;
      Drawn(game.Find("canvas"), items);
      for (QQuickItem* item : items)
        if (item->inherits("QQuickImage") && item->property("status").toInt() == 2) return false;  // loading
      return true;
    }));
  }
  static void Look(Game& game, const QString& name) {
    WaitForPictures(game);
    game.Screenshot(name);
  }

  /// Drags every tag of the question on screen onto the slot that its text names, as a finger would.
  static void PlaceEveryTag(Game& game) {
    DragBoard* board = Scene(game)->gc()->board();
    const QString p = Prefix(game);
    for (int i = 0; i < board->tags.size(); ++i) {
      SingleTagDrag* tag = board->tags[i];
      if (!tag->visible() || tag->slot()) continue;
      int slot = -1;
      for (int k = 0; k < board->slots.size(); ++k)
        if (board->slots[k]->visible() && board->slots[k]->dropText() == tag->dragText()) slot = k;
      if (slot < 0) continue;  // a wrong option of a one-slot question stays in the tray
      game.Drag(Centre(game, p + "tag" + QString::number(i)),
                Centre(game, p + "slot" + QString::number(slot)));
      game.Advance(0.3);
      EXPECT_EQ(tag->slot(), board->slots[slot])
          << "tag " << i << " of question " << Scene(game)->gc()->QueNum;
    }
  }

  /// Plays Volume 3 level `level` from the level map to its result by real drags, every other
  /// question sideways, and leaves for the level map once the server holds the attempt. Returns the
  /// question types in the order played.
  /// Scrolls the level map until the button of `level` is well inside the window, taps it and takes
  /// its download, if it asks for one.
  static void OpenLevel(Game& game, int level) {
    const QString button = QStringLiteral("level%1").arg(level);
    EXPECT_TRUE(game.AdvanceUntil([&] { return game.Shows(button); }, 10)) << level;
    for (int scroll = 0; scroll < 8 && game.Shows(button); ++scroll) {
      QQuickItem* item = game.Find(button);
      const qreal height = item->window()->height(), width = item->window()->width();
      const qreal y = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).y();
      if (y < height - 160) break;
      game.Drag({width / 2, height * 0.7}, {width / 2, height * 0.35}, 20);
      game.Advance(1);
    }
    EXPECT_TRUE(game.Tap(button)) << level;
    EXPECT_TRUE(
        game.AdvanceUntil([&] { return game.Shows("confirmDownloadButton") || game.Shows("goalPanel"); }, 30))
        << level;
    if (game.Shows("confirmDownloadButton")) {
      EXPECT_TRUE(game.Tap("confirmDownloadButton"));
    }
  }

  std::vector<int> PlayLevel(Game& game, int level, const QString& shot) {
    std::vector<int> types;
    OpenLevel(game, level);
    EXPECT_TRUE(game.AdvanceUntil([&] { return game.Shows("goalPanel"); }, 300)) << level;
    EXPECT_EQ(game.app().engine()->SceneName(), "HatchCover");
    EXPECT_FALSE(game.Shows("contentError"));
    if (game.app().engine()->SceneName() != "HatchCover") return types;
    game.Advance(0.5);
    Look(game, shot + "goal");
    game.Turn();
    EXPECT_TRUE(game.Shows("goalStart"));
    Look(game, shot + "goal-lands");
    game.Turn();
    EXPECT_TRUE(game.Tap("goalStart"));
    EXPECT_TRUE(game.AdvanceUntil([&] { return game.Shows("courseTutorialClose"); }, 2));
    game.Advance(0.5);
    Look(game, shot + "tutorial");
    EXPECT_TRUE(game.Tap("courseTutorialClose"));
    EXPECT_TRUE(game.AdvanceUntil([&] { return GameData::Instance()->level.IsGameStarted; }, 2));

    GameControls* gc = Scene(game)->gc();
    const int questions = GameData::Instance()->level.numberOfQuestions;
    const int seeded = ServerAttempts(level);
    for (int q = 0; q < questions && !::testing::Test::HasFatalFailure(); ++q) {
      EXPECT_TRUE(game.AdvanceUntil([&] { return gc->QueNum == q && !gc->judged(); }, 10)) << q;
      types.push_back(gc->quesType());
      // Every other question is played sideways, so both trees are played through.
      const bool sideways = q % 2 == 1;
      if (sideways) game.Turn();
      // The slots on a question's one picture stand in their places before the picture is drawn.
      const auto slotPlace = [&] {
        QQuickItem* slot = game.Find(Prefix(game) + "slot0");
        return slot ? QRectF(slot->mapToScene({0, 0}), QSizeF(slot->width(), slot->height())) : QRectF();
      };
      const QRectF early = slotPlace();
      // A player drags once the pictures are in.
      WaitForPictures(game);
      game.Advance(0.3);
      if (types.back() >= 7) {
        EXPECT_EQ(slotPlace(), early) << level << " " << q;
      }
      const QString p = Prefix(game);
      // Only type 8 points an arrow at the part.
      EXPECT_EQ(game.Shows(p + "arrow"), types.back() == 8) << level << " " << q;
      // The tags waiting in the tray lie clear of the screenshot buttons.
      QStringList waiting;
      for (int i = 0; i < gc->board()->tags.size(); ++i)
        if (gc->board()->tags[i]->visible()) waiting << p + "tag" + QString::number(i);
      game.ExpectScreenshotsClearOf(waiting);
      PlaceEveryTag(game);
      const QString name = QString::number(types.back()) + (sideways ? "-lands" : "");
      Look(game, shot + "type" + name + "-placed");
      DragBoard* board = gc->board();
      // The slot of the first placed tag shows its mark once judged.
      int first = 0;
      while (first < board->tags.size() && !board->tags[first]->slot()) ++first;
      if (first == board->tags.size()) {
        ADD_FAILURE() << "nothing placed in question " << q << " of level " << level;
        return types;
      }
      const QString marked = p + "slot" + QString::number(board->slots.indexOf(board->tags[first]->slot()));
      EXPECT_TRUE(game.Tap(p + "submitBtn")) << q;
      game.Advance(0.3);
      EXPECT_TRUE(game.Shows(marked + "Mark")) << q;
      Look(game, shot + "type" + name + "-judged");
      if (sideways) {
        // Turned, the course's own screenshot buttons stand in for the shell's.
        EXPECT_FALSE(game.Shows("landScreenshotOpen"));
        EXPECT_TRUE(game.Tap("courseScreenshotOpen")) << q;
        EXPECT_TRUE(game.Shows("courseScreenshotCapture")) << q;
        EXPECT_TRUE(game.Tap("courseScreenshotClose")) << q;
        EXPECT_TRUE(game.Shows("courseScreenshotOpen")) << q;
        game.Turn();
      }
    }
    EXPECT_TRUE(game.AdvanceUntil([&] { return game.Shows("courseResultPanel"); }, 10)) << level;
    EXPECT_EQ(gc->score().corectedQue, questions);
    game.Advance(0.5);
    Look(game, shot + "result");
    game.Turn();
    Look(game, shot + "result-lands");
    game.Turn();
    EXPECT_TRUE(game.AdvanceUntil([&] { return ServerAttempts(level) == seeded + 1; }, 30)) << level;
    EXPECT_TRUE(game.Tap("courseResultNext"));
    EXPECT_TRUE(game.AdvanceUntil([&] { return game.app().engine()->SceneName() == "Home"; }, 3));
    EXPECT_EQ(ServerAttempts(level), seeded + 1);
    return types;
  }

  /// Plays tap level `level` from the level map to its result by real taps on the photo, and leaves for
  /// the level map once the server holds the attempt. Returns the question types in the order played.
  std::vector<int> PlayTapLevel(Game& game, int level, const QString& shot) {
    std::vector<int> types;
    OpenLevel(game, level);
    EXPECT_TRUE(game.AdvanceUntil([&] { return game.Shows("readyStart"); }, 300)) << level;
    EXPECT_EQ(game.app().engine()->SceneName(), "HatchCover");
    if (!game.Shows("readyStart")) return types;
    game.Advance(0.5);
    Look(game, shot + "briefing");
    const int seeded = ServerAttempts(level);
    const int questions = GameData::Instance()->level.numberOfQuestions;
    EXPECT_TRUE(game.Tap("readyStart"));
    GameController& gc = *Scene(game)->voyage()->controller();
    for (int q = 0; q < questions && !::testing::Test::HasFatalFailure(); ++q) {
      SCOPED_TRACE(q);
      types.push_back(gc.GameType.value(q));
      TapEveryDefect(game, *Scene(game));
    }
    EXPECT_TRUE(game.AdvanceUntil([&] { return game.Shows("courseResultNext"); }, 10)) << level;
    game.Advance(0.5);
    Look(game, shot + "result");
    EXPECT_TRUE(game.AdvanceUntil([&] { return ServerAttempts(level) == seeded + 1; }, 30)) << level;
    EXPECT_TRUE(game.Tap("courseResultNext"));
    EXPECT_TRUE(game.AdvanceUntil([&] { return game.app().engine()->SceneName() == "Home"; }, 10));
    return types;
  }

  /// Plays the multiple-choice level from the level map to the volume's clear, every question answered
  /// right and every other one sideways. Returns the number of questions.
  int PlayMcqLevel(Game& game, const QString& shot) {
    OpenLevel(game, 10);
    EXPECT_TRUE(game.AdvanceUntil([&] { return game.Shows("goalPanel"); }, 60));
    if (!game.Shows("goalPanel")) return 0;
    game.Advance(0.5);
    EXPECT_TRUE(game.Tap("goalStart"));
    GameData& gd = *GameData::Instance();
    EXPECT_TRUE(game.AdvanceUntil(
        [&] {
          return game.Shows("courseTutorialClose") ||
                 (gd.level.IsGameStarted && !game.Shows("courseTutorial"));
        },
        15));
    if (game.Shows("courseTutorialClose")) {
      EXPECT_TRUE(game.Tap("courseTutorialClose"));
    }
    EXPECT_TRUE(
        game.AdvanceUntil([&] { return gd.level.IsGameStarted && !game.Shows("courseTutorial"); }, 15));
    const int seeded = ServerAttempts(10);
    const int questions = gd.level.numberOfQuestions;
    McqQuestion& mcq = *Scene(game)->gc()->mcq();
    for (int n = 1; n <= questions && !::testing::Test::HasFailure(); ++n) {
      EXPECT_TRUE(game.AdvanceUntil(
          [&] { return mcq.QuestionCount->text().startsWith(QString("Question %1 ").arg(n)); }, 8))
          << n;
      game.Advance(0.3);
      const bool sideways = n % 2 == 0;
      if (sideways) game.Turn();
      const QString p = sideways ? "lands" : "";
      const QString option = sideways ? "landsMcqOption" : "mcqOption";
      int right = -1;
      for (int i = 0; i < mcq.currentMCQQuestion.options.size(); ++i)
        if (mcq.currentMCQQuestion.options[i].text == mcq.currentMCQQuestion.correct_option) right = i;
      EXPECT_GE(right, 0) << n;
      EXPECT_TRUE(game.AdvanceUntil([&] { return game.Shows(option + QString::number(right)); }, 2)) << n;
      game.Advance(0.3);
      EXPECT_TRUE(game.Tap(option + QString::number(right))) << n;
      EXPECT_TRUE(game.Tap(p + "submitBtn")) << n;
      game.Advance(0.2);
      EXPECT_EQ(mcq.options->get(right)["color"].toString(), "green") << n;
      if (n == 2) Look(game, shot + "judged-lands");
      if (sideways) game.Turn();
    }
    // The last level of the course, cleared, clears the volume: a congratulation first, in place of
    // the level's card, then 3.3 seconds on the volume's card.
    EXPECT_TRUE(game.AdvanceUntil([&] { return game.Shows("courseCongratsPanel"); }, 10));
    game.Advance(0.5);
    Look(game, shot + "congratulation");
    game.Advance(2.5);
    EXPECT_FALSE(game.Shows("courseClearPanel"));
    EXPECT_FALSE(game.Shows("courseResultPanel"));
    EXPECT_TRUE(game.AdvanceUntil([&] { return game.Shows("courseClearPanel"); }, 1));
    EXPECT_EQ(gd.level.TotalNumberMisclicksForReview, 0);
    game.Advance(0.5);
    Look(game, shot + "clear");
    game.Turn();
    Look(game, shot + "clear-lands");
    game.Turn();
    EXPECT_TRUE(game.AdvanceUntil([&] { return ServerAttempts(10) == seeded + 1; }, 30));
    EXPECT_TRUE(game.Tap("courseClearHome"));
    EXPECT_TRUE(game.AdvanceUntil([&] { return game.app().engine()->SceneName() == "Home"; }, 10));
    return questions;
  }
};

// Every control is tapped or dragged where it shows, so one that is covered or off the screen in either
// orientation fails the journey. Levels 1 to 3 hold every drag type, the arrows among them.
TEST_P(CourseJourney, TheDragLevelsFromTheMapToTheirClearByRealDrags) {
  auto game = Start(GetParam());
  const QString shot = QStringLiteral("journey%1-").arg(GetParam().width());
  ASSERT_NO_FATAL_FAILURE(SignInToHome(*game));
  ASSERT_TRUE(game->Tap("homePlay"));
  ASSERT_TRUE(game->Tap("volume3"));
  EXPECT_EQ(PlayLevel(*game, 1, shot + "l1-"), (std::vector<int>{5, 5, 6, 7, 9}));
  EXPECT_EQ(PlayLevel(*game, 2, shot + "l2-"), (std::vector<int>{8, 8, 7, 5, 9}));
  EXPECT_EQ(PlayLevel(*game, 3, shot + "l3-"), (std::vector<int>{8, 8, 8, 6, 7}));
}

// The whole of Volume 3 in order, on a phone: the drag levels by drags, the tap levels by taps on the
// voyage's photo inside the course, and the multiple-choice level, each attempt kept by the server.
using WholeVolume = CourseJourney;
TEST_P(WholeVolume, EveryLevelFromTheMapToItsClearByRealDragsAndTaps) {
  auto game = Start(GetParam());
  const QString shot = QStringLiteral("volume-");
  ASSERT_NO_FATAL_FAILURE(SignInToHome(*game));
  ASSERT_TRUE(game->Tap("homePlay"));
  ASSERT_TRUE(game->Tap("volume3"));
  for (int level = 1; level <= 3; ++level) PlayLevel(*game, level, shot + QString("l%1-").arg(level));
  EXPECT_EQ(PlayTapLevel(*game, 4, shot + "l4-"), (std::vector<int>{1, 1, 1, 1, 1}));
  EXPECT_EQ(PlayTapLevel(*game, 5, shot + "l5-"), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(PlayTapLevel(*game, 6, shot + "l6-"), (std::vector<int>{2, 2, 3, 2}));
  EXPECT_EQ(PlayTapLevel(*game, 7, shot + "l7-"), (std::vector<int>{2, 2, 1, 1}));
  EXPECT_EQ(PlayLevel(*game, 8, shot + "l8-").size(), 4u);
  EXPECT_EQ(PlayTapLevel(*game, 9, shot + "l9-"), (std::vector<int>{1, 1, 2, 1}));
  EXPECT_GT(PlayMcqLevel(*game, shot + "l10-"), 0);
}
INSTANTIATE_TEST_SUITE_P(Phone, WholeVolume, ::testing::Values(QSize(443, 960)),
                         [](const auto&) { return "Phone"; });

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, CourseJourney, ::testing::Values(QSize(443, 960), QSize(768, 1024)),
                         [](const auto& info) { return info.param.width() < 600 ? "Phone" : "Tablet"; });

}  // namespace
}  // namespace km::testing
