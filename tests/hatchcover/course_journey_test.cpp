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
};

// Every control is tapped or dragged where it shows, so one that is covered or off the screen in either
// orientation fails the journey.
TEST_P(CourseJourney, LevelOneFromTheMapToItsClearByRealDrags) {
  auto game = Start(GetParam());
  const QString shot = QStringLiteral("journey%1-").arg(GetParam().width());
  ASSERT_NO_FATAL_FAILURE(SignInToHome(*game));
  ASSERT_TRUE(game->Tap("homePlay"));
  ASSERT_TRUE(game->Tap("volume3"));
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("level1"); }));
  ASSERT_TRUE(game->Tap("level1"));
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("confirmDownloadButton"); }, 30));
  ASSERT_TRUE(game->Tap("confirmDownloadButton"));
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("goalPanel"); }, 300));
  EXPECT_EQ(game->app().engine()->SceneName(), "HatchCover");
  EXPECT_FALSE(game->Shows("contentError"));
  game->Advance(0.5);
  Look(*game, shot + "goal");
  game->Turn();
  EXPECT_TRUE(game->Shows("goalStart"));
  Look(*game, shot + "goal-lands");
  game->Turn();
  ASSERT_TRUE(game->Tap("goalStart"));
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("courseTutorialClose"); }, 2));
  game->Advance(0.5);
  Look(*game, shot + "tutorial");
  ASSERT_TRUE(game->Tap("courseTutorialClose"));
  ASSERT_TRUE(game->AdvanceUntil([&] { return GameData::Instance()->level.IsGameStarted; }, 2));

  GameControls* gc = Scene(*game)->gc();
  const int questions = GameData::Instance()->level.numberOfQuestions;
  ASSERT_EQ(questions, 5);
  const int seeded = ServerAttempts(1);
  std::vector<int> types;
  for (int q = 0; q < questions; ++q) {
    ASSERT_TRUE(game->AdvanceUntil([&] { return gc->QueNum == q && !gc->judged(); }, 10)) << q;
    types.push_back(gc->quesType());
    // Every other question is played sideways, so both trees are played through.
    if (q % 2 == 1) game->Turn();
    // A player drags once the pictures are in.
    WaitForPictures(*game);
    game->Advance(0.3);
    PlaceEveryTag(*game);
    const QString name = QString::number(types.back()) + (q % 2 == 1 ? "-lands" : "");
    Look(*game, shot + "type" + name + "-placed");
    DragBoard* board = gc->board();
    // The slot of the first placed tag shows its mark once judged.
    int first = 0;
    while (first < board->tags.size() && !board->tags[first]->slot()) ++first;
    ASSERT_LT(first, board->tags.size()) << q;
    const QString marked =
        Prefix(*game) + "slot" + QString::number(board->slots.indexOf(board->tags[first]->slot()));
    ASSERT_TRUE(game->Tap(Prefix(*game) + "submitBtn")) << q;
    game->Advance(0.3);
    EXPECT_TRUE(game->Shows(marked + "Mark")) << q;
    Look(*game, shot + "type" + name + "-judged");
    if (q % 2 == 1) game->Turn();
  }
  EXPECT_EQ(types, (std::vector<int>{5, 5, 6, 7, 9}));
  // A type-9 question shows no arrow.
  EXPECT_FALSE(game->Shows("arrow"));

  ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("courseResultPanel"); }, 10));
  EXPECT_EQ(gc->score().corectedQue, questions);
  game->Advance(0.5);
  Look(*game, shot + "result");
  game->Turn();
  Look(*game, shot + "result-lands");
  EXPECT_TRUE(game->AdvanceUntil([&] { return ServerAttempts(1) == seeded + 1; }, 30));
  ASSERT_TRUE(game->Tap("courseResultHome"));
  EXPECT_TRUE(game->AdvanceUntil([&] { return game->app().engine()->SceneName() == "Home"; }, 3));
  EXPECT_EQ(ServerAttempts(1), seeded + 1);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, CourseJourney, ::testing::Values(QSize(443, 960), QSize(768, 1024)),
                         [](const auto& info) { return info.param.width() < 600 ? "Phone" : "Tablet"; });

}  // namespace
}  // namespace km::testing
