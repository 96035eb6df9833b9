// A drag level of the course on the real screens: its content on the device, the goal panel, the
// tutorial, tags dragged by the finger, judging, turns of the device, and the level's end.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QQuickWindow>
#include <QTest>

#include <sqlite3.h>
#include "content/content_names.h"
#include "content/content_package.h"
#include "content/package_cipher.h"
#include "hatchcover/hatch_cover_scene.h"
#include "platform/engine.h"
#include "state/file_cipher.h"
#include "state/game_data.h"

#include "support/game.h"
#include "support/practice_journey.h"

namespace km::testing {
namespace {

QByteArray Png(QColor colour) {
  QImage image(108, 172, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

/// Volume 3 level 1 on the device: two single-drag questions and a multi-drag one, in file order.
void PutLevel(Game& game) {
  const ContentNames names(game.dataDir(), 3, 1);
  PackageWriter package;
  std::map<QString, QStringList> lists;
  const QColor colours[] = {Qt::darkCyan, Qt::darkYellow, Qt::darkGray};
  for (int q = 1; q <= 3; ++q) {
    QStringList set;
    for (int k = 0; k < 3; ++k) {
      const QString name = QStringLiteral("q%1_%2.png").arg(q).arg(k);
      ASSERT_FALSE(package.AddPicture(name, Png(colours[k])));
      set.append(name);
    }
    lists[QStringLiteral("QueImages_%1").arg(q)] = set;
  }
  package.AddObject(QStringLiteral("ColliderLevel_1"), Node(QStringLiteral("ColliderLevel_1")), lists);
  const auto key = game.app().settings().Text(QStringLiteral("content_package_key")).toStdString();
  const auto sealed = package_cipher::Encrypt(package.Bytes().toStdString(), key);
  ASSERT_TRUE(sealed);
  QDir().mkpath(QFileInfo(names.encryptedPackage).absolutePath());
  QFile out(names.encryptedPackage);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(sealed->data(), qint64(sealed->size()));
  out.close();
  const Json quiz = Json::parse(R"([
    {"quesType": "5", "totalDrags": "1", "ques_id": "l1_q1", "textTobeDetect": "Cleat",
     "img_text_1": "Gasket", "img_text_2": "Cleat", "img_text_3": "Wheel", "hint_1": "It holds the panel down."},
    {"quesType": "5", "totalDrags": "1", "ques_id": "l1_q2", "textTobeDetect": "Wheel",
     "img_text_1": "Gasket", "img_text_2": "Cleat", "img_text_3": "Wheel"},
    {"quesType": "6", "totalDrags": "3", "ques_id": "l1_q3", "Text_1": "Drain valve", "Text_2": "Hinge pin",
     "Text_3": "Compression bar", "img_text_1": "Drain valve", "img_text_2": "Hinge pin",
     "img_text_3": "Compression bar"}])");
  const Encryption files(game.app().settings().Text(QStringLiteral("file_key")).toStdString(),
                         game.app().settings().Text(QStringLiteral("file_salt")).toStdString());
  QFile quizFile(names.quizFile);
  QDir().mkpath(QFileInfo(names.quizFile).absolutePath());
  ASSERT_TRUE(quizFile.open(QIODevice::WriteOnly));
  quizFile.write(QByteArray::fromStdString(files.Encrypt(DumpJson(quiz))));
}

struct CourseScreen : PracticeJourney {
  std::unique_ptr<Game> game;
  GameData* gdp = nullptr;

  void SetUp() override {
    PracticeJourney::SetUp();
    game = std::make_unique<Game>(Setup());
    SignInToHome(*game);
    PutLevel(*game);
    gdp = GameData::Instance();
    GameData& gd = *gdp;
    Volume3_Lev level;
    level.pass_percentage = 50;
    for (Volume3_Lev_question_type* t :
         {&level.questiontype_config.quesType_5, &level.questiontype_config.quesType_6})
      *t = {25, 60, 9, 60, 10, 10, 2, 0, 0, 1, 2};
    gd.tuning.vol3Data = QList<Volume3_Lev>(10, level);
    gd.tuning.Vol3_Lev_Name = QStringList(10, QStringLiteral("Hatch types"));
    gd.session.diagnostic_flag = QStringLiteral("true");  // the file's order
    gd.level.selectedVol = 3;
    gd.level.selectedLev = 1;
    game->app().engine()->LoadScene(QStringLiteral("HatchCover"));
    ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("goalPanel"); }, 20));
  }
  /// The attempts of Volume 3 level 1 the practice server holds.
  int ServerAttempts() {
    sqlite3* db = nullptr;
    int rows = 0;
    const QString path = serverDir_.path() + "/keelmark-server.sqlite";
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return 0;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM attempts WHERE volume = 3 AND level = 1", -1, &statement,
                       nullptr);
    if (statement && sqlite3_step(statement) == SQLITE_ROW) rows = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
  }
  HatchCoverScene* Scene() { return qobject_cast<HatchCoverScene*>(game->app().engine()->Scene()); }
  QPointF Centre(const QString& name) {
    QQuickItem* item = game->Find(name);
    return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)) : QPointF();
  }
  /// Drags tag `tag` onto slot `slot` of the tree shown.
  void Put(int tag, int slot) {
    const QString p = Scene()->gc()->ResolNum == 1 || Scene()->gc()->ResolNum == 2 ? "lands" : "";
    ASSERT_TRUE(game->Shows(p + "tag" + QString::number(tag)));
    game->Drag(Centre(p + "tag" + QString::number(tag)), Centre(p + "slot" + QString::number(slot)));
    game->Advance(0.5);
  }
  const Json& Records() { return gdp->level.quizQuestionListAnsforSubmit; }
};

TEST_F(CourseScreen, GoalTutorialThenDraggedTagsAreJudgedInEitherOrientation) {
  const int seeded = ServerAttempts();
  EXPECT_TRUE(game->TextOf("goalQuestions").contains("3 Questions"));
  game->Advance(0.5);
  game->Screenshot("course-goal");
  ASSERT_TRUE(game->Tap("goalStart"));
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("courseTutorial"); }, 2));
  game->Advance(1.0);
  game->Screenshot("course-tutorial");
  // The tutorial ends by itself and play begins with the placeholder record.
  ASSERT_TRUE(game->AdvanceUntil([&] { return !game->Shows("courseTutorial"); }, 10));
  ASSERT_TRUE(gdp->level.IsGameStarted);
  ASSERT_EQ(Records().size(), 1u);

  // A tag dropped on no slot goes home; on the right picture it is judged right.
  const QPointF home = Centre("tag0");
  game->Drag(home, Centre("tagTray") + QPointF(0, 40));
  game->Advance(0.5);
  EXPECT_NEAR(Centre("tag0").x(), home.x(), 2);
  EXPECT_FALSE(game->Find("submitBtn")->isEnabled());
  Put(0, 1);
  game->Screenshot("course-single-placed");
  ASSERT_TRUE(game->Tap("submitBtn"));
  game->Advance(0.2);
  EXPECT_TRUE(game->Shows("slot1Mark"));
  // The first real record replaces the placeholder.
  ASSERT_EQ(Records().size(), 1u);
  EXPECT_EQ(Records()[0]["graderight"], true);
  game->Screenshot("course-single-judged");

  // Turned after judging, the landscape tree shows the same marks.
  game->Turn();
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("landsslot1Mark"); }, 2));
  game->Screenshot("course-single-judged-lands");
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->TextOf("landsQuesNumberText") == "2 / 3"; }, 5));

  // Question 2 in landscape: a wrong picture, and the right one is marked beside it.
  Put(0, 0);
  ASSERT_TRUE(game->Tap("landssubmitBtn"));
  game->Advance(0.2);
  EXPECT_TRUE(game->Shows("landsslot0Mark"));
  EXPECT_TRUE(game->Shows("landsslot2Mark"));
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->TextOf("landsQuesNumberText") == "3 / 3"; }, 5));

  // Question 3: two tags placed in landscape, the third after turning back upright.
  Put(0, 0);
  Put(1, 2);
  game->Screenshot("course-multi-lands");
  game->Turn();  // back upright
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("tag2"); }, 2));
  Put(2, 1);
  game->Screenshot("course-multi-portrait");
  ASSERT_TRUE(game->Tap("submitBtn"));
  game->Advance(0.2);
  game->Screenshot("course-multi-judged");

  // 20 of the pass mark's 25 credits: the level fails, and its attempt reaches the server.
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("courseFailPanel"); }, 5));
  game->Advance(0.5);
  game->Screenshot("course-result");
  EXPECT_EQ(game->TextOf("CorrectAnswertextss"), "Correct Answers: 1");
  EXPECT_EQ(game->TextOf("incoorrect"), "Incorrect Answers: 2");
  EXPECT_EQ(game->TextOf("skipped"), "Skipped Questions: -");
  EXPECT_TRUE(game->TextOf("failText").endsWith("complete the Hatch types"));
  EXPECT_TRUE(game->AdvanceUntil([&] { return ServerAttempts() > seeded; }, 30));
  ASSERT_TRUE(game->Tap("courseFailHome"));
  EXPECT_TRUE(game->AdvanceUntil([&] { return game->app().engine()->SceneName() == "Home"; }, 3));
}

// A turn of the device at each stage of a drag: held, placed, judged.
TEST_F(CourseScreen, ATurnSendsAHeldTagHomeAndKeepsPlacedTagsAndMarks) {
  ASSERT_TRUE(game->Tap("goalStart"));
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("courseTutorialClose"); }, 2));
  ASSERT_TRUE(game->Tap("courseTutorialClose"));
  EXPECT_FALSE(gdp->level.IsGameStarted);  // play starts a moment after the tutorial goes
  ASSERT_TRUE(game->AdvanceUntil([&] { return !game->Shows("courseTutorial"); }, 2));
  ASSERT_TRUE(game->AdvanceUntil([&] { return gdp->level.IsGameStarted; }, 0.5));
  GameControls* gc = Scene()->gc();
  SingleTagDrag* tag = gc->board()->tags[0];

  // Held over a picture when the device turns: the tag goes home, nothing is placed, and letting go
  // over a picture afterwards places nothing either.
  QQuickWindow* window = game->app().window();
  const QPointF from = Centre("tag0"), over = Centre("slot1");
  QTest::mousePress(window, Qt::LeftButton, {}, from.toPoint());
  game->Advance(1.0 / 60);
  for (int i = 1; i <= 5; ++i) {
    QTest::mouseMove(window, (from + (over - from) * (i / 5.0)).toPoint());
    game->Advance(1.0 / 60);
  }
  ASSERT_TRUE(tag->isDragging());
  game->Turn();
  EXPECT_FALSE(tag->isDragging());
  EXPECT_EQ(tag->slot(), nullptr);
  EXPECT_EQ(gc->dragCount(), 0);
  QTest::mouseRelease(window, Qt::LeftButton, {}, Centre("landsslot1").toPoint());
  game->Advance(0.5);
  EXPECT_EQ(tag->slot(), nullptr);
  QQuickItem* tray = game->Find("landstagTray");
  ASSERT_NE(tray, nullptr);
  EXPECT_TRUE(tray->contains(tray->mapFromScene(Centre("landstag0"))));
  EXPECT_FALSE(game->Find("landssubmitBtn")->isEnabled());

  // Placed sideways, it lies on the same picture upright.
  Put(0, 1);
  EXPECT_EQ(tag->slot(), gc->board()->slots[1]);
  game->Turn();
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("slot1"); }, 2));
  game->Advance(0.5);
  QQuickItem* slot = game->Find("slot1");
  EXPECT_TRUE(slot->contains(slot->mapFromScene(Centre("tag0"))));
  EXPECT_TRUE(game->Find("submitBtn")->isEnabled());

  // Judged upright, the marks stay through a turn and back.
  ASSERT_TRUE(game->Tap("submitBtn"));
  game->Advance(0.2);
  game->Turn();
  EXPECT_TRUE(game->Shows("landsslot1Mark"));
  game->Turn();
  EXPECT_TRUE(game->Shows("slot1Mark"));
  EXPECT_EQ(Records().size(), 1u);
}

TEST_F(CourseScreen, TurnedSidewaysTheQuitConfirmationClosesAndTheClockRunsAgain) {
  ASSERT_TRUE(game->Tap("goalStart"));
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("courseTutorialClose"); }, 2));
  ASSERT_TRUE(game->Tap("courseTutorialClose"));
  ASSERT_TRUE(game->AdvanceUntil([&] { return !game->Shows("courseTutorial"); }, 2));
  TimerController* timer = Scene()->timer();
  ASSERT_TRUE(game->Tap("courseBack"));
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("quitNo"); }, 2));
  const QString frozen = timer->textTime->text();
  game->Advance(2);
  EXPECT_EQ(timer->textTime->text(), frozen);
  game->Turn();
  EXPECT_TRUE(game->AdvanceUntil([&] { return !game->Shows("quitConfirm"); }, 2));
  game->Advance(2);
  EXPECT_NE(timer->textTime->text(), frozen);
  EXPECT_TRUE(gdp->level.IsGameStarted);
}

// The skip card closes by an upward swipe as by its button, and play moves on once.
TEST_F(CourseScreen, TheSkipCardClosesByAnUpwardSwipe) {
  ASSERT_TRUE(game->Tap("goalStart"));
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("courseTutorialClose"); }, 2));
  ASSERT_TRUE(game->Tap("courseTutorialClose"));
  ASSERT_TRUE(game->AdvanceUntil(
      [&] { return !game->Shows("courseTutorial") && game->Find("courseSkip")->isEnabled(); }, 2));
  ASSERT_TRUE(game->Tap("courseSkip"));
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("courseSkipClose"); }, 2));
  game->Advance(0.5);
  const QPointF from = Centre("courseSkipPanel");
  game->Drag(from, from - QPointF(0, 300));
  ASSERT_TRUE(game->AdvanceUntil([&] { return !game->Shows("courseSkipPanel"); }, 2));
  game->Advance(0.5);
  EXPECT_EQ(Scene()->gc()->QuesNumberText->text(), "2 / 3");
  EXPECT_EQ(Records().back()["graderight"], "skip");
}

// Signing out in mid-play holds the clock while the player decides, then books the attempt once.
TEST_F(CourseScreen, SigningOutInsideTheCourseBooksTheAttemptOnce) {
  const int seeded = ServerAttempts();
  ASSERT_TRUE(game->Tap("goalStart"));
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("courseTutorialClose"); }, 2));
  ASSERT_TRUE(game->Tap("courseTutorialClose"));
  ASSERT_TRUE(game->AdvanceUntil([&] { return !game->Shows("courseTutorial"); }, 2));
  Put(0, 1);
  ASSERT_TRUE(game->Tap("submitBtn"));
  ASSERT_TRUE(game->AdvanceUntil([&] { return Scene()->gc()->QueNum == 1 && !Scene()->gc()->judged(); }, 5));
  TimerController* timer = Scene()->timer();
  ASSERT_TRUE(game->Tap("courseSettings"));
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("settingSignOut"); }));
  ASSERT_TRUE(game->Tap("settingSignOut"));
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("levelSignOutYes"); }));
  // The clock holds while the player decides.
  game->Advance(0.5);
  const QString held = timer->textTime->text();
  game->Advance(2);
  EXPECT_EQ(timer->textTime->text(), held);
  ASSERT_TRUE(game->Tap("levelSignOutYes"));
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("loginUserName"); }, 10));
  ASSERT_TRUE(game->AdvanceUntil([&] { return ServerAttempts() > seeded; }, 20));
  game->Advance(2);
  EXPECT_EQ(ServerAttempts(), seeded + 1);
}

TEST_F(CourseScreen, TheMusicButtonOfEitherTreeIsTheSettingsSwitch) {
  ASSERT_TRUE(game->Tap("goalStart"));
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("courseTutorialClose"); }, 2));
  ASSERT_TRUE(game->Tap("courseTutorialClose"));
  ASSERT_TRUE(game->AdvanceUntil([&] { return !game->Shows("courseTutorial"); }, 2));
  SoundSwitches& switches = *gdp->switches();
  Picture* icon = Scene()->gc()->HatchmusicToggleport;
  ASSERT_EQ(switches.isMusic(), 1);
  ASSERT_TRUE(game->Tap("HatchmusicToggleport"));
  EXPECT_EQ(switches.isMusic(), 0);
  EXPECT_EQ(icon->source(), SoundSwitches::MusicOff);
  game->Turn();
  ASSERT_TRUE(game->Tap("HatchMusicToggleLand"));
  EXPECT_EQ(switches.isMusic(), 1);
  EXPECT_EQ(icon->source(), SoundSwitches::MusicOn);
}

}  // namespace
}  // namespace km::testing
