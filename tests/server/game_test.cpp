// The earlier scorecard, feedback and the game's background reports.

#include "server_fixture.h"

namespace km::server {
namespace {

const std::string kEarlier = "/tesswebservice/games/v2/get_old_scrorecard_games.php";

// 2025-01-01, the season start of the seed configuration.
constexpr double kSeasonStart = 1735689600;

// The finish lies 75 seconds after the start, which is the duration expected back later. The marks
// are sent as text, so 30 becomes "30.000000".
Json Attempt(const std::string& token, int volume, int level, double start, double credits) {
  return {{"volume", volume},          {"attemptno", 1},   {"timestart", start},
          {"timefinish", start + 75},  {"tokenid", token}, {"totalmarks", std::to_string(credits)},
          {"quizstatus", "completed"}, {"level", level},   {"bonus_credits", 2}};
}

TEST_F(ServerTest, EarlierScorecardHoldsWhatWasStartedBeforeTheSeason) {
  Answer holt = Login("mholt", "caldmoor");
  ASSERT_EQ(holt.status, 200) << holt.body;
  EXPECT_EQ(holt.json["ifOldScorecardExist"], "true");
  EXPECT_TRUE(holt.json["scorecard_all"].empty()) << "earlier results stay out of the running season";
  // The name is written with capitals although the login used none, so the token must be matched
  // to its player regardless of case.
  Answer earlier =
      Post(kEarlier, {{"username", "MHolt"}, {"token", holt.json["token"]}, {"version", "1.0.0"}});
  ASSERT_EQ(earlier.status, 200) << earlier.body;
  EXPECT_EQ(earlier.json["volume_names"].size(), 3u);
  EXPECT_EQ(earlier.json["bestScore"]["volume"], 3);
  EXPECT_EQ(earlier.json["bestScore"]["level"], 3);
  EXPECT_EQ(earlier.json["bestScore"]["credits_earned"], 47);
  // The scorecard is keyed by the volume number as text, and each volume holds a list counted from
  // 0. This is the second row of volume 1.
  const Json& second = earlier.json["scorecard_all"]["1"][1];
  EXPECT_EQ(second["level"], 2);
  EXPECT_EQ(second["attempts"], 2);
  EXPECT_EQ(second["credits_earned"], 36.5);
  EXPECT_EQ(second["duration"], 372);
  EXPECT_EQ(earlier.json["scorecard_all"]["3"].size(), 1u);

  // The cadet has none until an attempt played before the season arrives, late, from a queue.
  Answer cadet = Login("cadet", "keelmark");
  EXPECT_EQ(cadet.json["ifOldScorecardExist"], "false");
  const std::string token = cadet.json["token"];
  Answer empty = Post(kEarlier, {{"username", "cadet"}, {"token", token}, {"version", "1.0.0"}});
  // A player without earlier results still gets every volume, each with an empty list, so a reader
  // can look up any volume without checking for it first.
  EXPECT_EQ(empty.json["scorecard_all"],
            (Json{{"1", Json::array()}, {"2", Json::array()}, {"3", Json::array()}}));
  EXPECT_TRUE(empty.json["bestScore"].empty());
  // One attempt starts ten minutes before the season and one ten minutes after it. They arrive
  // together, so they must be told apart by their start time and not by when they were received.
  Answer sent =
      Post("/tesswebservice/games/v2/qdr_quizcomplete.php",
           {{"attempts",
             {Attempt(token, 2, 4, kSeasonStart - 600, 30), Attempt(token, 1, 1, kSeasonStart + 600, 20)}}});
  ASSERT_EQ(sent.json["status"], "success") << sent.body;
  // The answer covers the running season, so volume 1 is its only key; the attempt in volume 2 was
  // accepted but belongs to the earlier scorecard.
  EXPECT_EQ(sent.json["scorecard_all"], (Json{{"1", sent.json["scorecard_all"]["1"]}}));
  EXPECT_EQ(Login("cadet", "keelmark").json["ifOldScorecardExist"], "true");
  // The token is from the cadet's first login and still works after the second one above, so a new
  // login does not end the earlier session.
  Answer now = Post(kEarlier, {{"username", "cadet"}, {"token", token}, {"version", "1.0.0"}});
  EXPECT_EQ(now.json["scorecard_all"]["2"][0]["level"], 4);
  EXPECT_EQ(now.json["scorecard_all"]["2"][0]["duration"], 75);
  EXPECT_TRUE(now.json["scorecard_all"]["1"].empty());

  // The token is valid but belongs to the cadet, so it cannot be used to read another player's
  // results.
  EXPECT_EQ(Post(kEarlier, {{"username", "mholt"}, {"token", token}, {"version", "1.0.0"}}).status, 401);
}

TEST_F(ServerTest, FeedbackAndBackgroundReportsAreKeptOnlyFromKnownPlayers) {
  Answer in = Login("cadet", "keelmark");
  const std::string token = in.json["token"], id = in.json["userDetail"]["id"];
  // Each case is one request and the status it should get; the description is printed when the
  // check fails.
  struct Case {
    const char* what;
    std::string path;
    Json body;
    const char* status;
  };
  const std::string feedback = "/tesswebservice/qdr_user_feedback.php";
  const std::string analytics = "/tesswebservice/qdr_analytics.php";
  const std::string download = "/tesswebservice/qdr_downloadtrack.php";
  // An analytics report carries no username, so the session token is the only thing that ties it
  // to a player.
  auto offtray = [](const std::string& tokenid) {
    return Json{{"course_ref", "101"},
                {"quiz_ref", "1001"},
                {"question_ref", "4"},
                {"event_action", "APP_OFFTRAY"},
                {"event_category", "APP_OFFTRAY"},
                {"event_label", "APP_OFFTRAY"},
                {"tokenid", tokenid}};
  };
  // A download report names both a session and a user, and the two must belong together. Adding a
  // 0 to the id gives a user who is not the owner of the token.
  auto track = [](const std::string& tokenid, const std::string& userid) {
    return Json{{"is_download", "1"}, {"token", tokenid},       {"userid", userid},
                {"courseid", "101"},  {"deviceid", "tablet-1"}, {"version", "1.0.0"}};
  };
  // Either a rating or a comment may be left out: five stars with no text pass, and so does a
  // rating of 0 with a blank comment. A rating of 7 is out of range.
  const Case cases[] = {
      {"five stars, no comment",
       feedback,
       {{"username", "cadet"}, {"comment", ""}, {"rating", "5"}},
       "success"},
      {"no star, a comment",
       feedback,
       {{"username", "cadet"}, {"comment", "  "}, {"rating", "0"}},
       "success"},
      {"unknown player", feedback, {{"username", "nobody"}, {"comment", "hi"}, {"rating", "4"}}, "fail"},
      {"a rating of seven", feedback, {{"username", "cadet"}, {"comment", "hi"}, {"rating", "7"}}, "fail"},
      {"focus lost", analytics, offtray(token), "success"},
      {"focus lost, no session", analytics, offtray("feedbeef"), "fail"},
      {"download done", download, track(token, id), "success"},
      {"download of another player", download, track(token, id + "0"), "fail"},
  };
  for (const Case& c : cases) EXPECT_EQ(Post(c.path, c.body).json["status"], c.status) << c.what;
  // Only accepted requests leave a note. Of the eight cases four succeed, two of them feedback, so
  // a refused request that was stored anyway would raise one of these counts.
  EXPECT_EQ(Notes("feedback"), 2);
  EXPECT_EQ(Notes("analytics"), 1);
  EXPECT_EQ(Notes("download"), 1);
  // The body breaks off after the comma and is not valid JSON. That is answered with the HTTP
  // status 400, unlike the refusals above, which are read from the status field in the answer.
  EXPECT_EQ(Send(client_->Post(feedback, "{\"username\":\"cadet\",", "application/json")).status, 400);
}

}  // namespace
}  // namespace km::server
