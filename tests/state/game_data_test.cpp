#include <gtest/gtest.h>

#include <QDir>
#include <QPointer>

#include "online_fixture.h"
#include "state/player_record_keys.h"
#include "state/volume3.h"

namespace km {
namespace {

TEST(PLayerRecordKeys, WritesTheMissingDefaultsAndKeepsWhatIsThere) {
  QTemporaryDir folder;
  KeyValueStore store(folder.path());
  Engine engine;
  store.SetInt("IsSound", 0);
  StoreArrays::SetIntArray(store, "question_timer", {9, 9, 9, 9, 9});
  store.SetString("CurrentAppVersion", "");
  store.SetString("IsLogIn", "true");
  PLayerRecordKeys keys(engine, store, nullptr);
  keys.SetData();
  EXPECT_EQ(store.GetInt("IsSound"), 0);
  EXPECT_EQ(store.GetInt("IsMusic"), 1);
  EXPECT_EQ(StoreArrays::GetIntArray(store, "question_timer"), (QList<int>{9, 9, 9, 9, 9}));
  EXPECT_EQ(store.GetString("CurrentAppVersion"), "0.0.0");
  EXPECT_EQ(store.GetString("IsLogIn"), "true");
  EXPECT_EQ(StoreArrays::GetIntArray(store, "LevelCountFromSerevr"), (QList<int>{5, 5, 5}));
  EXPECT_EQ(StoreArrays::GetStringArray(store, "Vol3_Lev_Name").size(), 7);
  EXPECT_EQ(StoreArrays::GetFloatArray(store, "BonusCredits"), QList<float>(5, 0));
  EXPECT_TRUE(StoreArrays::GetBool(store, "IsVolume3Exist"));
  EXPECT_EQ(StoreArrays::GetStringArray(store, "LeadRank"), QStringList(2, "Others/None Of the Above"));
  EXPECT_FALSE(store.HasKey("LeadVolume"));

  store.DeleteAll();
  store.SetString("CurrentAppVersion", "1.2.3");
  keys.SetData();
  EXPECT_EQ(store.GetString("CurrentAppVersion"), "1.2.3");
  EXPECT_EQ(StoreArrays::GetIntArray(store, "question_timer"),
            (QList<int>{20, 18, 16, 14, 12, 20, 18, 16, 14, 12}));
}

// The home scene's later loads make copies of the state: they run their creation step, then go.
TEST_F(Online, TheFirstStateStaysAndItsFirstFrameClearsExtractedLevels) {
  p.reset();
  const QString bundles = gameDir.path() + "/AssetBundle";
  ASSERT_TRUE(QDir().mkpath(bundles + "/V1L3/inner"));
  QFile extracted(bundles + "/V1L3/inner/level.bundle");
  ASSERT_TRUE(extracted.open(QIODevice::WriteOnly));
  extracted.close();
  QFile archive(bundles + "/V1L3AssetBundle.zip");
  ASSERT_TRUE(archive.open(QIODevice::WriteOnly));
  archive.close();
  Boot();
  EXPECT_FALSE(QDir(bundles + "/V1L3").exists());
  EXPECT_TRUE(QFile::exists(bundles + "/V1L3AssetBundle.zip"));
  EXPECT_EQ(GameData::Instance(), &game());
  EXPECT_EQ(game().AppversionOfHome->text(), "(v1.0.0)");

  store().SetString("cancel_account_deletion", "true");
  QPointer<GameData> copy =
      new GameData(p->engine, store(), *p->http, p->disk,
                   GameData::Config{gameDir.path(), recorder->Base(), "key", "1.0.0", {}}, nullptr);
  p->engine.Step(0.1);
  EXPECT_TRUE(copy.isNull());
  EXPECT_EQ(GameData::Instance(), &game());
  EXPECT_EQ(store().GetString("cancel_account_deletion"), "false");
}

// The sample quiz replaces only the tenth level's questions, and each right answer is one of its options.
TEST_F(Online, TheSampleQuizFillsTheTenthLevel) {
  GameData& g = game();
  g.tuning.vol3Data = {Volume3_Lev{}};
  g.tuning.vol3Data[0].pass_percentage = 70;
  g.AddMCQDataForTesting();
  ASSERT_EQ(g.tuning.vol3Data.size(), 10);
  EXPECT_EQ(g.tuning.vol3Data[0].pass_percentage, 70);
  const QuizDetails& quiz = g.tuning.vol3Data[9].voyage_quizDetails;
  EXPECT_EQ(quiz.id, "V3L10MCQ");
  EXPECT_EQ(quiz.name, "Hatch Cover MCQ");
  EXPECT_EQ(quiz.courseid, "256");
  ASSERT_EQ(quiz.questions.size(), 25);
  for (const Questions& q : quiz.questions)
    EXPECT_TRUE(std::any_of(q.options.begin(), q.options.end(), [&q](const Option& o) {
      return o.text == q.correct_option;
    })) << q.question.toStdString();
}

TEST(Volume3Levels, TheCacheKeepsNineLevelsAsReceivedAndReadsTen) {
  StateFixture f;
  Json levels = Json::array();
  for (int l = 1; l <= 9; ++l)
    levels.push_back({{"pass_percentage", std::to_string(60 + l)}, {"canPlayAfterFinishLvl", true}});
  ASSERT_TRUE(Volume3Levels::WriteCache(f.disk, f.path, "mate", levels));
  EXPECT_EQ(f.Document(Volume3Levels::CachePath(f.path, "mate")).size(), 9u);
  auto read = Volume3Levels::ReadCache(f.disk, f.path, "mate");
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 10u);
  EXPECT_EQ((*read)[9], Volume3Levels::BuiltInTenthLevel());
  const auto records = Volume3Levels::Records(*read, 10);
  EXPECT_EQ(records[0].pass_percentage, 61);
  EXPECT_TRUE(records[8].canPlayAfterFinishLvl);
  EXPECT_FALSE(records[9].voyage_quizDetails.questions.isEmpty());

  ASSERT_TRUE(f.disk.Write(Volume3Levels::CachePath(f.path, "mate"), "damaged"));
  EXPECT_FALSE(Volume3Levels::ReadCache(f.disk, f.path, "mate"));
}

}  // namespace
}  // namespace km
