// Volume 1 level 1 from the level map to its result, with the practice server behind it.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>

#include <QColor>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "platform/json.h"
#include "server/practice_server.h"
#include "state/attempt_upload.h"
#include "state/game_data.h"
#include "support/game.h"
#include "support/photo_taps.h"
#include "support/practice_journey.h"
#include "voyage/level_scene.h"

namespace km::testing {
namespace {

class VoyageJourney : public PracticeJourney {
 protected:
  VoyageJourney() { contentDir_ = QStringLiteral(KEELMARK_CONTENT_DIR); }

  /// Signs in, passes the tutorial and starts Volume 1 level 1 from the map.
  static void StartLevelOne(Game& game) {
    ASSERT_NO_FATAL_FAILURE(SignInToHome(game));
    ASSERT_TRUE(game.Tap("homePlay"));
    ASSERT_TRUE(game.Tap("volume1"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("level1"); }));
    ASSERT_TRUE(game.Tap("level1"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("readyStart"); }, 10));
    EXPECT_EQ(game.app().engine()->SceneName(), "Levels");
    // The level's orientation watcher is alive once the level is in place.
    EXPECT_TRUE(GameData::Instance()->level.IsOrientationalive);
  }

  static LevelScene& Level(Game& game) { return *qobject_cast<LevelScene*>(game.app().engine()->Scene()); }

  /// Taps the middle of hit area `d` of the question in play; a question of one defect is its own.
  static void TapDefect(Game& game, int d) {
    TargetObjectsController& toc = *Level(game).questions();
    Node* group = toc.Group();
    Node* area = group->children().empty() ? group : group->children()[d].get();
    TapWorld(game, toc, MiddleOf(*area));
  }

  /// Taps a spot of the photo that no hit area covers.
  static void TapNothing(Game& game) {
    const std::optional<QPointF> spot = FreeSpot(*Level(game).questions());
    ASSERT_TRUE(spot) << "no free spot on the photo";
    game.TapAt(OnPhoto(game, *spot));
    game.Advance(1.0 / 60);
  }

  /// Markers of a kind drawn on the photo.
  static int Markers(Game& game, const QString& name) {
    int n = 0;
    if (QQuickItem* image = game.Find("photoImage"))
      for (QQuickItem* child : image->childItems()) n += child->objectName() == name && child->isVisible();
    return n;
  }

  /// Visible items of a name under an item.
  static int CountUnder(QQuickItem* item, const QString& name) {
    int n = 0;
    if (!item) return 0;
    for (QQuickItem* child : item->childItems())
      if (child->isVisible()) n += (child->objectName() == name) + CountUnder(child, name);
    return n;
  }

  /// Every marker of the review is seen whole, inside the photo and clear of the review's two bars,
  /// with its centre on the spot it marks.
  static void ExpectMarkersWholeOnThePhoto(Game& game) {
    QQuickItem* layer = game.Find("reviewPhoto");
    ASSERT_TRUE(layer && !layer->childItems().isEmpty());
    QQuickItem* photo = layer->childItems().first();
    ASSERT_EQ(photo->objectName(), "photoImage");
    const QRectF window(QPointF(), game.app().window()->size());
    const QRectF image = photo->mapRectToScene(photo->boundingRect());
    // The bars run along the review's top and bottom, whichever way they stand in the window.
    const QRectF top = game.Drawn("reviewTopBar");
    const QRectF bottom = game.Drawn("reviewBottomBar");
    ASSERT_FALSE(top.isEmpty() || bottom.isEmpty());
    int markers = 0;
    for (QQuickItem* marker : photo->childItems()) {
      if (!marker->isVisible() || !marker->objectName().endsWith("Marker")) continue;
      ++markers;
      const QRectF ring = marker->mapRectToScene(marker->boundingRect());
      const QPointF spot =
          photo->mapToScene({marker->property("centreX").toReal(), marker->property("centreY").toReal()});
      SCOPED_TRACE(marker->objectName().toStdString());
      EXPECT_LT(QLineF(ring.center(), spot).length(), 1);
      EXPECT_TRUE(window.contains(ring));
      EXPECT_TRUE(image.intersected(window).contains(spot));
      EXPECT_FALSE(ring.intersects(top)) << "under the top bar";
      EXPECT_FALSE(ring.intersects(bottom)) << "under the bottom bar";
    }
    EXPECT_GE(markers, 4);
  }

  /// The card of pop-up `name`, where it is drawn in the window: whole inside it and upright.
  static QRectF UprightCard(Game& game, const QString& name) {
    QQuickItem* popUp = game.Find(name);
    QQuickItem* card = popUp ? popUp->property("card").value<QQuickItem*>() : nullptr;
    if (!card) {
      ADD_FAILURE() << name.toStdString() << " does not show";
      return {};
    }
    const QLineF top(card->mapToScene(QPointF(0, 0)), card->mapToScene(QPointF(card->width(), 0)));
    EXPECT_LT(std::fmod(top.angle() + 1, 360), 2) << name.toStdString() << " turned by " << top.angle();
    const QRectF drawn = card->mapRectToScene(card->boundingRect());
    EXPECT_TRUE(QRectF(QPointF(), game.app().window()->size()).contains(drawn)) << name.toStdString();
    return drawn;
  }

  static int Defects(Game& game) {
    GameController& gc = *Level(game).controller();
    return gc.Defects.value(Level(game).questions()->_questionIndex);
  }

  /// Attempts stored by the practice server for the player: status and credits, oldest first.
  struct Attempt {
    std::string status;
    double credits;
    Json record;
  };
  std::vector<Attempt> ServerAttempts(int volume = 1, int level = 1) {
    sqlite3* db = nullptr;
    std::vector<Attempt> rows;
    const QString path = serverDir_.path() + "/keelmark-server.sqlite";
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
      return rows;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(
        db, "SELECT quizstatus, credits, record FROM attempts WHERE volume = ? AND level = ? ORDER BY id", -1,
        &statement, nullptr);
    sqlite3_bind_int(statement, 1, volume);
    sqlite3_bind_int(statement, 2, level);
    while (statement && sqlite3_step(statement) == SQLITE_ROW)
      rows.push_back(
          {reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
           sqlite3_column_double(statement, 1),
           ParseJson(reinterpret_cast<const char*>(sqlite3_column_text(statement, 2))).value_or(Json())});
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
  }
};

TEST_F(VoyageJourney, ClearsLevelOneWithAHitAHintMissesATimeOutAndASkip) {
  const size_t seeded = ServerAttempts().size();  // other players' attempts of the practice data
  Game game(Setup());
  StartLevelOne(game);
  game.Screenshot("voyage-briefing");
  ASSERT_TRUE(game.Tap("readyStart"));
  GameController& gc = *Level(game).controller();
  const int count = GameData::Instance()->level.numberOfQuestions;
  ASSERT_EQ(count, 8);
  bool timedOut = false, skipped = false, found = false;
  // Five credits a defect, less one for the hint and each miss; a quarter more as bonus for a question
  // found at once without either.
  int credits = 0;
  double bonus = 0;
  for (int q = 0; q < count; ++q) {
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("defectClose") || Level(game).timer()->IsOn(); }));
    if (game.Shows("defectClose")) {
      game.Screenshot("voyage-defects");
      ASSERT_TRUE(game.Tap("defectClose"));
    }
    ASSERT_TRUE(game.AdvanceUntil(
        [&] { return gc.QuestionOpen() && Level(game).timer()->IsOn() && !game.Shows("defectPanel"); }));
    SCOPED_TRACE(Level(game).questions()->SearchArea->sprite.toStdString());
    if (Defects(game) > 1 && !found) {
      // The first question of several defects: a hint, two misses and every defect.
      ASSERT_TRUE(game.Tap("hintButton"));
      ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("hintClose"); }));
      game.Screenshot("voyage-hint");
      ASSERT_TRUE(game.Tap("hintClose"));
      ASSERT_TRUE(game.AdvanceUntil([&] { return Level(game).timer()->IsOn() && !game.Shows("hintPanel"); }));
      TapNothing(game);
      TapNothing(game);
      EXPECT_EQ(Markers(game, "missMarker"), 2);
      TapDefect(game, 0);
      // The marker is there in the frame of the tap.
      EXPECT_EQ(Markers(game, "hitMarker"), 1);
      game.Screenshot("voyage-play");
      // Turned, the photo is laid out again and a tap still lands on the defect under the finger.
      game.Turn();
      game.Screenshot("voyage-landscape");
      TapDefect(game, 1);
      EXPECT_EQ(Markers(game, "hitMarker"), 2);
      game.Turn();
      for (int d = 2; d < Defects(game); ++d) TapDefect(game, d);
      credits += Defects(game) * 5 - 3;
      ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("rightClose"); }));
      game.Screenshot("voyage-right");
      // The back key closes it and moves on once.
      const int before = Level(game).questions()->questoncount;
      game.Back();
      ASSERT_TRUE(game.Tap("rightClose"));
      game.Advance(0.5);
      EXPECT_EQ(Level(game).questions()->questoncount, before + (q < count - 1 ? 1 : 0));
      found = true;
    } else if (Defects(game) > 1 || (timedOut && skipped)) {
      credits += Defects(game) * 5;
      bonus += Defects(game) * 5 * 0.25;
      for (int d = 0; d < Defects(game); ++d) TapDefect(game, d);
      ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("rightClose"); }));
      ASSERT_TRUE(game.Tap("rightClose"));
    } else if (!timedOut) {
      TapNothing(game);
      ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("timeOutClose"); }, 45));
      game.Screenshot("voyage-time-up");
      ASSERT_TRUE(game.Tap("timeOutShowAnswer"));
      ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("answerClose"); }));
      ASSERT_TRUE(game.Tap("answerClose"));
      timedOut = true;
    } else {
      ASSERT_TRUE(game.Tap("skipButton"));
      ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("skipClose"); }));
      ASSERT_TRUE(game.Tap("skipClose"));
      skipped = true;
    }
    game.Advance(0.5);
  }
  EXPECT_TRUE(found && timedOut && skipped);
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("clearNext"); }));
  game.Advance(1);
  game.Screenshot("voyage-cleared");
  game.ExpectScreenshotsClearOf({"clearHome", "clearNext"});
  EXPECT_EQ(game.TextOf("clearText"), "You have successfully completed the Voyage 1.");
  // The attempt reaches the practice server once, cleared with the credits of the questions found, with
  // one record per question, each with its outcome.
  ASSERT_TRUE(game.AdvanceUntil([&] { return ServerAttempts().size() > seeded; }, 20));
  const auto attempts = ServerAttempts();
  ASSERT_EQ(attempts.size(), seeded + 1);
  const Attempt& sent = attempts.back();
  EXPECT_EQ(sent.status, "completed");
  EXPECT_EQ(sent.credits, credits + std::round(bonus));
  const Json& questions = sent.record["questions"];
  ASSERT_EQ(questions.size(), size_t(count));
  int right = 0, skips = 0, timeOuts = 0;
  for (const Json& answer : questions) {
    right += answer["graderight"] == true;
    skips += answer["graderight"] == "skip";
    timeOuts += answer["ifTimerOver"] == true;
  }
  EXPECT_EQ(right, count - 2);
  EXPECT_EQ(skips, 1);
  EXPECT_EQ(timeOuts, 1);

  game.Advance(0.5);  // the last of the three stars comes in
  ASSERT_TRUE(game.Tap("clearHome"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("level1"); }));
  EXPECT_FALSE(GameData::Instance()->level.IsOrientationalive);  // the watcher went with its scene
  // The map that the level's end opens in a new home scene has its cover; back on the volumes the card
  // counts the voyage, and back home a player outside the firm gets no companion-app buttons.
  EXPECT_TRUE(game.AdvanceUntil([&] {
    QQuickItem* cover = game.Find("levelMapCover");
    return cover && cover->property("status").toInt() == 1;  // ready
  }));
  game.Back();
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("volume1"); }));
  EXPECT_EQ(game.TextOf("volume1Progress"), "1 voyage cleared");
  // The cover is rounded with its card: the corner outside the curve shows the page.
  ASSERT_TRUE(game.AdvanceUntil([&] {
    QQuickItem* cover = game.Find("volume1Cover");
    return cover && cover->property("status").toInt() == 1;
  }));
  const QPoint corner = game.Drawn("volume1").topLeft().toPoint() + QPoint(1, 1);
  EXPECT_EQ(QColor(game.Screenshot("volumes-after-level").pixel(corner)), QColor(0xF4F7FA));
  game.Advance(2);  // the back key's debounce
  game.Back();
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("homePlay"); }));
  EXPECT_FALSE(game.Shows("homeVideoApp"));
}

TEST_F(VoyageJourney, FailsRetriesAndQuitsWithEachAttemptBookedOnce) {
  const size_t seeded = ServerAttempts().size();
  Game game(Setup());
  StartLevelOne(game);
  ASSERT_TRUE(game.Tap("readyStart"));
  GameController* gc = Level(game).controller();
  const int count = GameData::Instance()->level.numberOfQuestions;
  for (int q = 0; q < count; ++q) {
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("defectClose") || Level(game).timer()->IsOn(); }));
    if (game.Shows("defectClose")) {
      ASSERT_TRUE(game.Tap("defectClose"));
    }
    ASSERT_TRUE(game.AdvanceUntil(
        [&] { return gc->QuestionOpen() && Level(game).timer()->IsOn() && !game.Shows("defectPanel"); }));
    for (int miss = 0; miss < 3; ++miss) TapNothing(game);
    if (q == 2) {
      // The third loss in a row brings the sad avatar before the answer.
      ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("sadAvatar"); }));
      game.Advance(0.4);
      game.Screenshot("voyage-sad-avatar");
    }
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("wrongClose"); }));
    if (q == 0) {
      game.Screenshot("voyage-wrong");
      // An upward swipe closes the answer; the button after it does not move on a second time.
      const int before = Level(game).questions()->questoncount;
      QQuickItem* card = game.Find("wrongAnswer");
      const QPointF from = card->mapToScene({card->width() / 2, card->height() / 2});
      game.Drag(from, from - QPointF(0, 200));
      Panel& wrong = *gc->WrongAnswerPanel;
      ASSERT_TRUE(game.AdvanceUntil([&] { return wrong.trigger() == "Hide"; }, 1));
      EXPECT_TRUE(game.Tap("wrongClose"));  // still fading out
      game.Advance(0.5);
      EXPECT_EQ(Level(game).questions()->questoncount, before + 1);
    } else {
      ASSERT_TRUE(game.Tap("wrongClose"));
    }
    game.Advance(0.5);
  }
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("failRetry"); }));
  game.Advance(1);
  game.Screenshot("voyage-failed");
  // Held sideways, the card is shrunk to the window's height, its buttons in reach.
  game.Turn();
  UprightCard(game, "failPanel");
  EXPECT_TRUE(QRectF(QPointF(), game.app().window()->size()).contains(game.Drawn("failRetry")));
  game.Turn();
  ASSERT_TRUE(game.AdvanceUntil([&] { return ServerAttempts().size() == seeded + 1; }, 20));
  EXPECT_EQ(ServerAttempts().back().status, "failed");

  // The review pages through the lost questions, with their misses and the defects unfound.
  ASSERT_TRUE(game.Tap("failReview"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("reviewPage"); }));
  EXPECT_EQ(game.TextOf("reviewPage"), QStringLiteral("1/%1").arg(count));
  EXPECT_FALSE(game.Find("reviewPrev")->isEnabled());
  game.Advance(0.5);
  game.Screenshot("voyage-review");
  QQuickItem* reviewPhoto = game.Find("reviewPhoto");
  EXPECT_EQ(CountUnder(reviewPhoto, "missMarker"), 3);
  EXPECT_GE(CountUnder(reviewPhoto, "unfoundMarker"), 1);
  // Turned, the photo fits between the review's bars and every marker stays whole on its spot.
  for (bool left : {true, false}) {
    game.Turn(left);
    game.Advance(0.5);
    game.Screenshot(left ? "voyage-review-left" : "voyage-review-right");
    ExpectMarkersWholeOnThePhoto(game);
    game.Turn();
    game.Advance(0.5);
  }
  ExpectMarkersWholeOnThePhoto(game);
  for (int page = 1; page < count; ++page) ASSERT_TRUE(game.Tap("reviewNext"));
  EXPECT_EQ(game.TextOf("reviewPage"), QStringLiteral("%1/%1").arg(count));
  EXPECT_FALSE(game.Find("reviewNext")->isEnabled());
  game.Back();  // the back key closes the review and leaves the result as it was
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("reviewPage"); }));
  EXPECT_TRUE(game.Shows("failRetry"));

  // Retry starts the level again from its briefing; leaving it by the back key books it once.
  ASSERT_TRUE(game.Tap("failRetry"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("readyStart"); }, 10));
  ASSERT_TRUE(game.Tap("readyStart"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return Level(game).timer()->IsOn() || game.Shows("defectClose"); }));
  if (game.Shows("defectClose")) {
    game.Back();  // the back key closes the level's own panel first
    ASSERT_TRUE(game.AdvanceUntil([&] { return Level(game).timer()->IsOn() && !game.Shows("defectPanel"); }));
  }
  game.Advance(2.1);
  game.Back();
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("quitYes"); }));
  EXPECT_FALSE(Level(game).timer()->IsOn());
  game.Screenshot("voyage-quit");
  ASSERT_TRUE(game.Tap("quitYes"));
  game.Back();  // a second way out in the same moment leaves nothing twice
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("level1"); }, 10));
  ASSERT_TRUE(game.AdvanceUntil([&] { return ServerAttempts().size() == seeded + 2; }, 20));
  game.Advance(2);
  const auto attempts = ServerAttempts();
  ASSERT_EQ(attempts.size(), seeded + 2);
  EXPECT_EQ(attempts.back().status, "failed");
  EXPECT_EQ(attempts.back().record["questions"].size(), 1u);
  EXPECT_EQ(attempts.back().record["questions"][0]["graderight"], "skip");
}

// Held sideways before play, the briefing reads upright though the layout waits for play to follow the
// device; the shell's confirmation over the level is drawn at the level's scale, clear of the screenshot
// buttons.
TEST_F(VoyageJourney, HeldSidewaysTheBriefingAndTheQuitConfirmationReadUprightAtTheLevelsScale) {
  Game game(Setup());
  StartLevelOne(game);
  game.Turn();
  game.Advance(0.5);
  UprightCard(game, "readyPanel");
  ASSERT_TRUE(game.Tap("readyStart"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return Level(game).timer()->IsOn() || game.Shows("defectClose"); }));
  if (game.Shows("defectClose")) {
    ASSERT_TRUE(game.Tap("defectClose"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return Level(game).timer()->IsOn() && !game.Shows("defectPanel"); }));
  }
  // The level's own card, which fits the window whole, against the shell's.
  ASSERT_TRUE(game.Tap("hintButton"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("hintClose"); }));
  game.Advance(0.5);
  const QRectF hint = UprightCard(game, "hintPanel");
  ASSERT_TRUE(game.Tap("hintClose"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return Level(game).timer()->IsOn() && !game.Shows("hintPanel"); }));
  game.Advance(2.1);
  game.Back();
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("quitYes"); }));
  game.Advance(0.5);
  EXPECT_NEAR(UprightCard(game, "quitConfirm").width(), hint.width(), 2);
  game.ExpectScreenshotsClearOf({"quitYes", "quitNo"});
  ASSERT_TRUE(game.Tap("quitNo"));
}

/// Answers the question in play: its defects found, its answer closed.
void FindAll(Game& game, GameController& gc, TargetObjectsController& toc) {
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("defectClose") || gc.timer().IsOn(); }));
  if (game.Shows("defectClose")) {
    ASSERT_TRUE(game.Tap("defectClose"));
  }
  ASSERT_TRUE(game.AdvanceUntil(
      [&] { return gc.QuestionOpen() && gc.timer().IsOn() && !game.Shows("defectPanel"); }));
  const int defects = gc.Defects.value(toc._questionIndex);
  for (int d = 0; d < defects; ++d) {
    Node* group = toc.Group();
    Node* area = group->children().empty() ? group : group->children()[std::size_t(d)].get();
    TapWorld(game, toc, MiddleOf(*area));
  }
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("rightClose") || game.Shows("rightMissingClose"); }));
  ASSERT_TRUE(game.Tap(game.Shows("rightClose") ? "rightClose" : "rightMissingClose"));
  game.Advance(0.5);
}

TEST_F(VoyageJourney, DownloadsAndClearsAVolumeTwoLevelThenPlaysItFromItsArchiveInFlightMode) {
  QTemporaryDir data;
  const size_t seeded = ServerAttempts(2, 1).size();
  {
    Game game(Setup(data.path()));
    ASSERT_NO_FATAL_FAILURE(SignInToHome(game));
    ASSERT_TRUE(game.Tap("homePlay"));
    ASSERT_TRUE(game.Tap("volume2"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("level1"); }));
    ASSERT_TRUE(game.Tap("level1"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("confirmDownloadButton"); }, 30));
    ASSERT_TRUE(game.Tap("confirmDownloadButton"));
    // Its package is opened in the level scene, with the progress showing, and the briefing follows.
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.app().engine()->SceneName() == "Vol2_Levels"; }, 300));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("readyStart"); }, 30));
    EXPECT_FALSE(game.Shows("contentLoading"));
    EXPECT_FALSE(QFile::exists(game.dataDir() + "/AssetBundle/V2L1AssetBundle/Decrypted/QDRV2L01"));
    GameController& gc = *Level(game).controller();
    TargetObjectsController& toc = *Level(game).questions();
    EXPECT_EQ(GameData::Instance()->level.numberOfQuestions, 7);
    EXPECT_TRUE(toc.targetDataList.contains("KMKV2L1_Q07"));
    EXPECT_EQ(game.TextOf("levelVolume"), QStringLiteral("Engine and Machinery"));
    ASSERT_TRUE(game.Tap("readyStart"));
    // The level's own picture is drawn, decoded off the main thread.
    ASSERT_TRUE(game.AdvanceUntil([&] {
      QQuickItem* photo = game.Find("photoImage");
      return photo && photo->property("status").toInt() == 1;
    }));
    game.Screenshot("voyage-download-play");
    for (int q = 0; q < 7; ++q) {
      SCOPED_TRACE(q);
      ASSERT_NO_FATAL_FAILURE(FindAll(game, gc, toc));
    }
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("clearNext"); }));
    ASSERT_TRUE(game.AdvanceUntil([&] { return ServerAttempts(2, 1).size() > seeded; }, 20));
    const auto attempts = ServerAttempts(2, 1);
    ASSERT_EQ(attempts.size(), seeded + 1);
    EXPECT_EQ(attempts.back().status, "completed");
    const Json& questions = attempts.back().record["questions"];
    ASSERT_EQ(questions.size(), 7u);
    for (const Json& answer : questions) {
      EXPECT_EQ(answer["graderight"], true);
      EXPECT_TRUE(answer["name"].get<std::string>().rfind("KMKV2L1_Q0", 0) == 0) << answer.dump();
    }
    ASSERT_TRUE(game.Tap("clearHome"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("level1"); }, 10));
  }
  // At sea: the remembered session, and the level from the archive already on the device.
  Game game(Setup(data.path()));
  game.SetFlightMode(true);
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("homePlay"); }, 30));
  // An upload that the last run had not seen answered is still queued, and can't go out at sea: the
  // offer to send it, or the notice that it can't go, is put off.
  game.Advance(1);
  for (const char* later : {"confirmSyncLater", "noNetForSyncOk"})
    if (game.Shows(later)) {
      ASSERT_TRUE(game.Tap(later));
      ASSERT_TRUE(
          game.AdvanceUntil([&] { return !game.Shows("confirmSync") && !game.Shows("noNetForSync"); }));
    }
  ASSERT_TRUE(game.Tap("homePlay"));
  // Every volume keeps the cover it was given online.
  for (const QString volume : {"volume1", "volume2", "volume3"}) {
    EXPECT_TRUE(game.AdvanceUntil([&] {
      QQuickItem* cover = game.Find(volume + "Cover");
      return cover && cover->isVisible() && cover->property("status").toInt() == 1;  // ready
    })) << volume.toStdString();
  }
  game.Screenshot("volumes-at-sea");
  ASSERT_TRUE(game.Tap("volume2"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("level1"); }));
  ASSERT_TRUE(game.Tap("level1"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("readyStart"); }, 60));
  EXPECT_EQ(game.app().engine()->SceneName(), "Vol2_Levels");
  ASSERT_TRUE(game.Tap("readyStart"));
  ASSERT_NO_FATAL_FAILURE(FindAll(game, *Level(game).controller(), *Level(game).questions()));
  // The level's music button is the settings' switch, and its icon follows at once.
  SoundSwitches& switches = *GameData::Instance()->switches();
  EXPECT_EQ(Level(game).controller()->BackOfMusic->source(), SoundSwitches::MusicOn);
  ASSERT_TRUE(game.Tap("MusicToggle"));
  EXPECT_EQ(switches.isMusic(), 0);
  EXPECT_EQ(Level(game).controller()->BackOfMusic->source(), SoundSwitches::MusicOff);
  ASSERT_TRUE(game.Tap("levelSettings"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("settingMusic"); }));
  EXPECT_FALSE(game.Find("settingMusic")->property("checked").toBool());
}

TEST_F(VoyageJourney, SignsOutInsideALevelWithTheAttemptBookedOnceAndTheRecordKept) {
  const size_t seeded = ServerAttempts().size();
  Game game(Setup());
  StartLevelOne(game);
  ASSERT_TRUE(game.Tap("readyStart"));
  GameController& gc = *Level(game).controller();
  ASSERT_NO_FATAL_FAILURE(FindAll(game, gc, *Level(game).questions()));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("defectClose") || gc.timer().IsOn(); }));
  if (game.Shows("defectClose")) {
    ASSERT_TRUE(game.Tap("defectClose"));
  }
  ASSERT_TRUE(game.AdvanceUntil([&] { return gc.QuestionOpen() && gc.timer().IsOn(); }));
  game.Advance(0.5);  // the panel's fade
  ASSERT_TRUE(game.Tap("levelSettings"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("settingSignOut"); }));
  ASSERT_TRUE(game.Tap("settingSignOut"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("levelSignOutYes"); }));
  EXPECT_FALSE(gc.timer().IsOn());
  game.Advance(0.5);
  game.Screenshot("voyage-sign-out");
  // The back key means no: the level goes on, no quit is offered.
  game.Advance(2.1);
  game.Back();
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("levelSignOutConfirm"); }));
  game.Advance(0.5);
  EXPECT_FALSE(game.Shows("quitConfirm"));
  EXPECT_EQ(game.app().engine()->SceneName(), "Levels");
  EXPECT_TRUE(gc.timer().IsOn());

  ASSERT_TRUE(game.Tap("levelSettings"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("settingSignOut"); }));
  ASSERT_TRUE(game.Tap("settingSignOut"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("levelSignOutYes"); }));
  // The found question may already reach the pass mark, and then the attempt counts as cleared.
  const LevelInPlay& level = GameData::Instance()->level;
  const bool cleared = float(level.score) >= level.PassingScore;
  ASSERT_TRUE(game.Tap("levelSignOutYes"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginUserName"); }, 10));
  // The attempt reaches the server once: the question found and the one left as skipped.
  ASSERT_TRUE(game.AdvanceUntil([&] { return ServerAttempts().size() > seeded; }, 20));
  game.Advance(2);
  auto attempts = ServerAttempts();
  ASSERT_EQ(attempts.size(), seeded + 1);
  EXPECT_EQ(attempts.back().status, cleared ? "completed" : "failed");
  const Json& questions = attempts.back().record["questions"];
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions[0]["graderight"], true);
  EXPECT_EQ(questions[1]["graderight"], "skip");
  // The record written at the sign-out stays as it was while the next player signs in and plays.
  const QString record = game.dataDir() + "/UserInfo/cadet/Playerdetail/PlayerData.txt";
  QFile file(record);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray saved = file.readAll();
  file.close();
  ASSERT_NO_FATAL_FAILURE(SignInToHome(game, "mholt", "caldmoor"));
  game.Advance(3);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), saved);
  EXPECT_EQ(ServerAttempts().size(), seeded + 1);
}

// An attempt left at sea waits on the profile's sync control, which sends it once the ship is in reach.
TEST_F(VoyageJourney, AnAttemptLeftAtSeaWaitsOnTheProfileUntilItsSyncControlSendsIt) {
  const size_t seeded = ServerAttempts().size();
  Game game(Setup());
  StartLevelOne(game);
  ASSERT_TRUE(game.Tap("readyStart"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return Level(game).timer()->IsOn() || game.Shows("defectClose"); }));
  game.SetFlightMode(true);
  game.Advance(2.1);
  game.Back();
  if (!game.Shows("quitYes")) game.Back();  // the first press closed the level's own panel
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("quitYes"); }));
  ASSERT_TRUE(game.Tap("quitYes"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("level1"); }, 10));
  AttemptUpload& upload = *GameData::Instance()->upload();
  ASSERT_TRUE(game.AdvanceUntil([&] { return upload.EnableSync->visible(); }, 10));

  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(game.Tap("headerBack"));
    game.Advance(0.5);
  }
  ASSERT_TRUE(game.Tap("homeProfile"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("profileSync"); }));
  game.Advance(1);
  if (game.Shows("suggestPictureLater")) {
    ASSERT_TRUE(game.Tap("suggestPictureLater"));
    game.Advance(1);
  }
  EXPECT_TRUE(game.Find("profileSync")->isEnabled());
  game.Screenshot("profile-sync-waiting");
  // At sea the tap only says that the attempts wait for a connection.
  ASSERT_TRUE(game.Tap("profileSync"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("noNetForSyncOk"); }, 10));
  ASSERT_TRUE(game.Tap("noNetForSyncOk"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("noNetForSync"); }));
  EXPECT_EQ(ServerAttempts().size(), seeded);

  game.SetFlightMode(false);
  ASSERT_TRUE(game.Tap("profileSync"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("confirmSyncSend"); }, 10));
  ASSERT_TRUE(game.Tap("confirmSyncSend"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return upload.DisableSync->visible() && !upload.Uploading(); }, 30));
  EXPECT_FALSE(game.Find("profileSync")->isEnabled());
  EXPECT_EQ(ServerAttempts().size(), seeded + 1);
  game.Advance(1);
  game.Screenshot("profile-sync-sent");
}

/// On a phone and on a 3:4 tablet: the defects under the finger, and the screenshot buttons clear of
/// the photo and of the controls.
class SixLayouts : public VoyageJourney, public ::testing::WithParamInterface<QSize> {};

TEST_P(SixLayouts, ADefectIsUnderTheFingerInEachZoomedOrNot) {
  const QSize window = GetParam();
  GameSetup setup = Setup();
  setup.window = window;
  Game game(setup);
  StartLevelOne(game);
  ASSERT_NO_FATAL_FAILURE(IntoPlay(game, Level(game)));
  TargetObjectsController& toc = *Level(game).questions();
  // The screenshot buttons, shut and opened out, cover neither the photo nor a control of the view.
  const auto clear = [&](const QString& layout) {
    QStringList shown{"photoImage",  "hintButton", "freezeButton", "timerRing",        "questionCount",
                      "defectsLeft", "attempts",   "skipButton",   "fullScreenButton", "MusicToggle"};
    if (!layout.endsWith("full"))
      shown << "levelBack"
            << "levelSettings"
            << "levelLeaderboard"
            << "credits";
    game.ExpectScreenshotsClearOf(shown);
    ASSERT_TRUE(game.Tap(game.Shows("screenshotOpen") ? "screenshotOpen" : "landScreenshotOpen"));
    game.Advance(0.1);
    game.ExpectScreenshotsClearOf(shown);
    ASSERT_TRUE(game.Tap(game.Shows("screenshotClose") ? "screenshotClose" : "landScreenshotClose"));
    // Nor do they touch a card over the view, nor a control under it. Upright they stand in the shell's
    // corner then, over the foot of the photo under the card's dimming.
    Level(game).controller()->ShowDefectPanel();
    game.Advance(0.5);
    if (layout.startsWith("portrait")) shown.removeOne("photoImage");
    game.ExpectScreenshotsClearOf(shown << "defectPanel");
    ASSERT_TRUE(game.Tap("defectClose"));
    game.Advance(0.5);
  };
  InSixLayouts(game, [&](const char* layout) {
    SCOPED_TRACE(layout);
    game.Advance(0.5);
    game.Screenshot(QStringLiteral("voyage-layout-%1-%2").arg(window.width()).arg(layout));
    clear(layout);
    ExpectEachDefectUnderTheFinger(game, "levelCanvas", toc, *Level(game).touch());
  });
  // And a real tap there finds it, once the moment after a zoom-out has passed.
  game.Advance(UITouchController::kTapBlockAfterZoomOut);
  ASSERT_TRUE(game.AdvanceUntil([&] { return Level(game).timer()->IsOn(); }));
  TapDefect(game, 0);
  EXPECT_EQ(Markers(game, "hitMarker"), 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, SixLayouts, ::testing::Values(QSize(443, 960), QSize(720, 960)));

}  // namespace
}  // namespace km::testing
