/*
 * Checks how VolumeConfig turns a login answer's volume configuration into a Tuning. Level and
 * Answer build the JSON with chosen numbers of levels; each test passes it to IntegrateVolConfig
 * with a fresh Tuning and an app version, then reads the lists that come back, or the empty result
 * when the configuration is refused.
 */
#include "accounts/volume_config.h"

#include <gtest/gtest.h>

namespace km {
namespace {

// The course id also goes into the name and the quiz id, so a value can be traced to its level:
// "31" gives "Voyage 31" and "q31".
Json Level(const std::string& address, const std::string& course) {
  return Json::parse(R"({"levelAssetUrl":")" + address + R"(","max_mark_question":"7","level_code":"L",
    "course":{"id":")" +
                     course + R"(","fullname":"Voyage )" + course + R"(","quizDetails":{"id":"q)" + course +
                     R"("}}})");
}

// A count of zero leaves the volume out altogether instead of giving it an empty list. Volume 3
// ids are "3" followed by the level number, from "31" to "39" for nine levels, so they do not
// clash with Volume 1's.
Json Answer(int vol1Levels, int vol3Levels) {
  Json config = Json::object();
  config["cantakesc"] = "true";
  if (vol1Levels > 0) {
    Json levels = Json::array();
    for (int n = 1; n <= vol1Levels; ++n)
      levels.push_back(Level("http://h/AssetBundles/v1l" + std::to_string(n), std::to_string(n)));
    config["1"] = {{"volumeName", "Deck"}, {"levels", levels}};
  }
  if (vol3Levels > 0) {
    Json levels = Json::array();
    for (int n = 1; n <= vol3Levels; ++n)
      levels.push_back(Level("http://h/v3l" + std::to_string(n), "3" + std::to_string(n)));
    config["3"] = {{"volumeName", "Hatch"}, {"levels", levels}};
  }
  return {{"volume_config", config}};
}

// Volume 3 goes in with nine levels and comes out with ten, hence the counts 3, 0, 10. The last
// course id, "326", cannot come from Answer, whose ids end at "39".
TEST(VolumeConfig, NineHatchLevelsGetTheBuiltInTenthAndAddressesCarryTheVersion) {
  const auto read = VolumeConfig::IntegrateVolConfig(Answer(3, 9), Tuning(), "2.4.1");
  ASSERT_TRUE(read);
  const Tuning& t = read->tuning;
  EXPECT_EQ(t.LevelCountFromSerevr, (QList<int>{3, 0, 10}));
  EXPECT_TRUE(t.IsVolume1Exist);
  EXPECT_FALSE(t.IsVolume2Exist);
  // Stops the test here if the tenth level is missing, because index 9 is read below.
  ASSERT_EQ(t.vol3Data.size(), 10);
  EXPECT_EQ(t.LevelCourseIdArray.last(), "326");
  EXPECT_EQ(t.LevelQuizIdArray.last(), "52");
  EXPECT_EQ(t.Vol3Lev_Asset_Url[9], "");
  const QList<Questions>& built = t.vol3Data[9].voyage_quizDetails.questions;
  ASSERT_EQ(built.size(), 4);
  EXPECT_EQ(built[0].question,
            "When an ultrasonic test is carried out and no leaks are found, the vessel's hatch covers are "
            "weathertight");
  EXPECT_EQ(built[2].options.size(), 5);
  EXPECT_EQ(
      built[3].description,
      "As a rule of thumb, packing rubber design compression can be considered as being 25% of the nominal "
      "thickness of the packing rubber");
  // Levels 1 and 2 of Volume 1 come with the app; the third is downloaded from the versioned folder.
  EXPECT_EQ(t.Vol1Lev_Asset_Url[1], "");
  // The version's dots become underscores behind the folder name: "2.4.1" gives
  // "AssetBundles_2_4_1". The Volume 3 address below has no such folder and stays as sent.
  EXPECT_EQ(t.Vol1Lev_Asset_Url[2], "http://h/AssetBundles_2_4_1/v1l3");
  EXPECT_EQ(t.Vol3Lev_Asset_Url[0], "http://h/v3l1");
  // Three entries of 7, not the pair 3 and 7.
  EXPECT_EQ(t.max_mark_question, QList<int>(3, 7));
  // The file keeps the server's nine levels, without the one added here.
  EXPECT_EQ(read->vol3Levels.size(), 9u);
}

// With no Volume 1 before it, Volume 3's "31" is the first id in the shared list. Four levels stay
// four, without the built-in one.
TEST(VolumeConfig, AVolumeAloneTakesTheIdsFromTheStart) {
  const auto read = VolumeConfig::IntegrateVolConfig(Answer(0, 4), Tuning(), "1.0.0");
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->tuning.PassingPercentage.isEmpty());
  EXPECT_EQ(read->tuning.LevelCourseIdArray.first(), "31");
  EXPECT_EQ(read->tuning.vol3Data.size(), 4);
}

TEST(VolumeConfig, ReplayIsAllowedWhenAbsentOrTheLiteralTrueOnly) {
  Json answer = Answer(3, 0);
  // A reference into `answer`, so the edits below change what is passed in.
  Json& levels = answer["volume_config"]["1"]["levels"];
  levels[1]["canPlayAfterFinishLvl"] = "true";
  levels[2]["canPlayAfterFinishLvl"] = true;
  const auto read = VolumeConfig::IntegrateVolConfig(answer, Tuning(), "1.0.0");
  ASSERT_TRUE(read);
  // In order: no key allows replay, the string "true" does not, and the JSON boolean true does.
  EXPECT_EQ(read->tuning.CanPlayVol1Lev, (QList<bool>{true, false, true}));
}

// Two separate reasons for an empty result: the "cantakesc" key is gone, or Volume 1 has eleven
// levels.
TEST(VolumeConfig, AConfigurationThatCannotBeProcessedGivesNothing) {
  Json noFlag = Answer(2, 0);
  noFlag["volume_config"].erase("cantakesc");
  Json tooMany = Answer(11, 0);
  for (const Json* answer : {&noFlag, &tooMany})
    EXPECT_FALSE(VolumeConfig::IntegrateVolConfig(*answer, Tuning(), "1.0.0")) << answer->dump();
}

}  // namespace
}  // namespace km
