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
  std::vector<int> PlayLevel(Game& game, int level, const QString& shot) {
    std::vector<int> types;
    const QString button = QStringLiteral("level%1").arg(level);
    EXPECT_TRUE(game.AdvanceUntil([&] { return game.Shows(button); }, 10)) << level;
    EXPECT_TRUE(game.Tap(button));
    EXPECT_TRUE(game.AdvanceUntil([&] { return game.Shows("confirmDownloadButton"); }, 30));
    EXPECT_TRUE(game.Tap("confirmDownloadButton"));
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
      // A player drags once the pictures are in.
      WaitForPictures(game);
      game.Advance(0.3);
      const QString p = Prefix(game);
      // Only type 8 points an arrow at the part.
      EXPECT_EQ(game.Shows(p + "arrow"), types.back() == 8) << level << " " << q;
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

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, CourseJourney, ::testing::Values(QSize(443, 960), QSize(768, 1024)),
                         [](const auto& info) { return info.param.width() < 600 ? "Phone" : "Tablet"; });

}  // namespace
}  // namespace km::testing
