#include <gtest/gtest.h>

#include "state_fixture.h"

namespace km {
namespace {

TEST(Round, HalvesGoUp) {
  const std::pair<float, int> cases[] = {{2.5f, 3}, {-2.5f, -2}, {-2.6f, -3}, {2.49f, 2},
                                         {0.5f, 1}, {-0.5f, 0},  {3.0f, 3}};
  for (auto [x, r] : cases) EXPECT_EQ(Progress::Round(x), r) << x;
}

struct Booking : StateFixture {
  void Clear(int score, float bonus = 0, int seconds = 30) {
    level.score = score;
    level.TempCollectBonus = bonus;
    level.CompTimeinLevel = seconds;
    results.SaveGameClearData();
  }
  void Fail(int score, int seconds = 30) {
    level.score = score;
    level.CompTimeinLevel = seconds;
    level.quizstate = "finished";
    results.SaveFaileLevelData();
  }
  float Best(int v, int l) { return progress.View(v)->best.value(l - 1); }
};

TEST(LevelResults, FirstClearEarnsBonusAndReplaysOnlyImprove) {
  Booking b;
  b.progress.VolumeScores = {0, 100, 0};
  b.Start(2, 3, 1000);
  b.Clear(40, 7.5f, 50);
  EXPECT_EQ(b.Best(2, 3), 48);
  EXPECT_EQ(b.progress.Bonus_Credits_Vol2[2], 8);
  EXPECT_EQ(b.progress.VolumeScores[1], 148);
  EXPECT_EQ(StoreArrays::GetStringArray(b.store, "LevStatusVol2").value(2), "Finished");
  EXPECT_EQ(StoreArrays::GetIntArray(b.store, "timetakeninlevel_Vol2").value(2), 50);

  b.Start(2, 3, 2000);
  b.Clear(30, 5, 10);  // a replay that scores less changes nothing but the bonus entry
  EXPECT_EQ(b.Best(2, 3), 48);
  EXPECT_EQ(b.progress.Bonus_Credits_Vol2[2], 0);
  EXPECT_EQ(b.progress.VolumeScores[1], 148);
  EXPECT_EQ(StoreArrays::GetIntArray(b.store, "timetakeninlevel_Vol2").value(2), 50);

  b.Start(2, 3, 3000);
  b.Clear(60, 0, 20);
  EXPECT_EQ(b.progress.VolumeScores[1], 160);
  EXPECT_EQ(b.Best(2, 3), 60);
  EXPECT_EQ(StoreArrays::GetIntArray(b.store, "timetakeninlevel_Vol2").value(2), 20);
  const Json records = b.Document(b.queue.CurrentPath())["attempts"];
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1]["quizstatus"], "completed");
  EXPECT_EQ(records[1]["totalmarks"], "48");
}

TEST(LevelResults, AFailedBestJoinsTheVolumeWhenTheLevelIsFirstCleared) {
  Booking b;
  b.Start(1, 2, 1000);
  b.Fail(20);
  EXPECT_EQ(b.Best(1, 2), 20);
  EXPECT_EQ(b.progress.VolumeScores[0], 0);
  EXPECT_FALSE(b.progress.isLevClear_vol1[1]);
  EXPECT_EQ(StoreArrays::GetStringArray(b.store, "LevStatusVol1").value(1), "");

  b.Start(1, 2, 2000);
  b.Clear(40);
  EXPECT_EQ(b.Best(1, 2), 40);
  EXPECT_EQ(b.progress.VolumeScores[0], 40);

  // A failed attempt better than a cleared best raises the best but not the volume.
  b.Start(1, 2, 3000);
  b.Fail(45);
  EXPECT_EQ(b.Best(1, 2), 45);
  EXPECT_EQ(b.progress.VolumeScores[0], 40);
  EXPECT_EQ(b.Document(b.queue.CurrentPath())["attempts"][2]["quizstatus"], "failed");
}

TEST(LevelResults, BestScoreKeysChangeOnlyForAStrictlyHigherScore) {
  Booking b;
  b.store.SetInt("BestLevelScore", 48);
  b.store.SetString("levelCode", "x");
  b.Start(1, 4, 1000);
  b.Clear(48);
  EXPECT_EQ(b.store.GetString("levelCode"), "x");
  b.Start(1, 4, 2000);
  b.Clear(49);
  EXPECT_EQ(b.store.GetInt("BestLevelScore"), 49);
  EXPECT_EQ(b.store.GetString("levelCode"), "4");
  EXPECT_EQ(b.store.GetInt("BestVolume"), 1);
}

TEST(LevelResults, ALevelBeyondTheArraysGrowsThemInsteadOfWritingOutside) {
  Booking b;
  b.progress.ClearLevelScores_Vol3 = {};
  b.progress.LevelAttempts_Vol3 = {};
  b.Start(3, 9, 1000);
  b.Clear(30);
  EXPECT_EQ(b.Best(3, 9), 30);
  EXPECT_EQ(StoreArrays::GetStringArray(b.store, "LevStatusVol3").size(), 9);
}

TEST(ScoreCard, MergeRebuildsFromTheServerButKeepsQueuedLevels) {
  Booking b;
  b.Start(1, 3, 1000);
  b.Clear(30);  // level 3 is queued, so it keeps what was booked here
  const std::string answer = R"({"status":"success","scorecard_all":{"1":[
      {"level":"2","credits_earned":"48.5","attempts":"3","duration":"70","bonus_credits":"2","status":"Finished"},
      {"level":4,"credits_earned":20,"attempts":1,"duration":9,"bonus_credits":0,"status":"Playing"},
      {"level":"3","credits_earned":"99","attempts":"1","duration":"1","bonus_credits":"0","status":"Finished"},
      {"level":"0","credits_earned":"5","attempts":"1","duration":"1","bonus_credits":"0","status":"Finished"},
      {"level":"x","credits_earned":"5","attempts":"1","duration":"1","bonus_credits":"0","status":"Finished"},
      {"level":"5","credits_earned":"lots","attempts":"1","duration":"1","bonus_credits":"0","status":"Finished"},
      {"level":"9","credits_earned":"5","attempts":"1","duration":"1","bonus_credits":"0","status":"Finished"}]}})";
  b.scores.IntegrateScoreCardAll(QByteArray::fromStdString(answer), *ParseJson(answer));
  EXPECT_EQ(b.progress.ClearLevelScores, (QList<float>{0, 48.5f, 30, 20, 0}));
  EXPECT_EQ(b.progress.isLevClear_vol1, (QList<bool>{false, true, true, false, false}));
  EXPECT_EQ(b.progress.VolumeScores[0], 48 + 30);
  EXPECT_EQ(b.progress.LevelAttempts.value(1), 3);
  EXPECT_EQ(b.progress.LevelAttempts.value(2), 1);
  EXPECT_EQ(StoreArrays::GetStringArray(b.store, "LevStatusVol1").mid(0, 5),
            (QStringList{"", "Finished", "Finished", "Playing", ""}));
  EXPECT_EQ(b.progress.totalClearLvl_vol1, 2);
}

TEST(ScoreCard, HalvesOfFinishedCreditsGoToTheEvenNeighbourAndNoCardZeroes) {
  Booking b;
  const std::string answer = R"({"scorecard_all":{"2":[
      {"level":1,"credits_earned":47.5,"attempts":1,"duration":1,"bonus_credits":0,"status":"Finished"},
      {"level":2,"credits_earned":48.5,"attempts":1,"duration":1,"bonus_credits":0,"status":"Finished"}]}})";
  b.scores.IntegrateScoreCardAll(QByteArray::fromStdString(answer), *ParseJson(answer));
  EXPECT_EQ(b.progress.VolumeScores[1], 48 + 48);
  int header = -1;
  QObject::connect(&b.scores, &ScoreCard::headerCreditsChanged, [&](int total) { header = total; });
  b.scores.IntegrateScoreCardAll("{}", Json::object());
  EXPECT_EQ(header, 0);
  EXPECT_EQ(b.progress.ClearLevelScores_Vol2, QList<float>(5, 0));
}

TEST(ScoreCard, BestScoreNeedsAnIdAndAnEmptyCodeStoresZero) {
  Booking b;
  b.store.SetInt("BestLevelScore", 5);
  const std::string without = R"({"bestScore":{"credits_earned":"9"}})";
  b.scores.IntegrateBestScore(QByteArray::fromStdString(without), *ParseJson(without));
  EXPECT_EQ(b.store.GetInt("BestLevelScore"), 5);
  const std::string with =
      R"({"bestScore":{"id":"1","credits_earned":"9","level":"2","volume":"3","bonus_credits":"","levelCode":""}})";
  b.scores.IntegrateBestScore(QByteArray::fromStdString(with), *ParseJson(with));
  EXPECT_EQ(b.store.GetInt("BestLevelScore"), 9);
  EXPECT_EQ(b.store.GetInt("BestVolume"), 3);
  EXPECT_EQ(b.store.GetInt("BestLevelBonus"), 0);
  EXPECT_EQ(b.store.GetString("levelCode"), "0");
}

}  // namespace
}  // namespace km
