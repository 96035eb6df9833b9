// A drag level of the course on the real screens: its content on the device, the goal panel, the
// tutorial, tags dragged by the finger, judging, turns of the device, and the level's end.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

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
  EXPECT_TRUE(game->AdvanceUntil([&] { return ServerAttempts() > seeded; }, 30));
  ASSERT_TRUE(game->Tap("courseFailHome"));
  EXPECT_TRUE(game->AdvanceUntil([&] { return game->app().engine()->SceneName() == "Home"; }, 3));
}

}  // namespace
}  // namespace km::testing
