// Sign-in, attempts, sign-out, content and faults, spoken over real HTTP.

#include "server_fixture.h"

namespace km::server {
namespace {

// The path begins with two slashes, so each post to it also checks that the server accepts that
// form.
const std::string kQuiz = "//tesswebservice/games/v2/qdr_quizcomplete.php";

// Start and finish times follow from attemptno: number 2 starts at 1749990002 and finishes 300
// seconds later. The marks are sent as text, 42.5 as "42.500000".
Json Attempt(const std::string& token, int volume, int level, int attemptno, double credits,
             const char* status) {
  return {{"volume", volume},
          {"volumeScore", 0},
          {"noofquestioncorrect", 3},
          {"attemptno", attemptno},
          {"timestart", 1749990000.0 + attemptno},
          {"timefinish", 1749990300.0 + attemptno},
          {"quizstate", "finished"},
          {"quizid", "1003"},
          {"userid", ""},
          {"tokenid", token},
          {"totalmarks", std::to_string(credits)},
          {"quizstatus", status},
          {"courseid", "103"},
          {"level", level},
          {"bonus_credits", 4.5},
          {"userPlayReqdForQuiz", false},
          {"resetcourse", true},
          {"version", "1.0.0"},
          {"questions", Json::array()}};
}

TEST_F(ServerTest, SignInGivesSessionProfileAndVolumesAtOurAddress) {
  Answer answer = Login("cadet", "keelmark");
  ASSERT_EQ(answer.status, 200) << answer.body;
  EXPECT_EQ(answer.json["token"].get<std::string>().size(), 48u);
  EXPECT_EQ(answer.json["userDetail"]["username"], "cadet");
  EXPECT_EQ(answer.json["isFirstAccess"], "true");
  // A reference into answer, which therefore has to outlive it. Volumes are keyed by number as
  // text, while levels is an array from zero, so index 2 below is level 3, as in V1L3.
  const Json& config = answer.json["volume_config"];
  EXPECT_EQ(config["1"]["levels"].size(), 5u);
  EXPECT_EQ(config["2"]["levels"].size(), 5u);
  EXPECT_EQ(config["3"]["levels"].size(), 10u);
  EXPECT_EQ(config["1"]["levels"][2]["levelAssetUrl"],
            server_->BaseAddress() + "content/AssetBundles/V1L3AssetBundle.zip");
  // The first sign-in used the mark up, so a second one within the same data folder reports
  // "false".
  EXPECT_EQ(Login("cadet", "keelmark").json["isFirstAccess"], "false");
}

TEST_F(ServerTest, SignInRefusals) {
  // Refusals differ in form as well as in text: an unknown user is answered with status 200 and an
  // "errorcode", a wrong password with 601 and a "message". Each row therefore names the field to
  // look in.
  struct Case {
    const char* what;
    Json body;
    int status;
    const char* key;
    const char* text;
  };
  Json badKey = LoginBody("cadet", "keelmark");
  badKey["h_kg"] = "Zz8vLm2xWc9RaZ3kPe7nHs4uYb6dJf5g";
  // The body claims a successful single sign-on but carries no ticket and no password, and has to
  // end like any wrong password.
  Json forged = LoginBody("cadet", "");
  forged["login_method"] = "sso";
  forged["authenticationStatus"] = "success";
  const Case cases[] = {
      {"unknown user", LoginBody("nobody", "x"), 200, "errorcode", "User does not exist"},
      {"wrong password", LoginBody("cadet", "nope"), 601, "message", "Incorrect password"},
      {"wrong app key", badKey, 401, "errorcode", "not allowed"},
      {"a bare sign-on claim", forged, 601, "message", "Incorrect password"},
  };
  for (const Case& c : cases) {
    Answer answer = Post("/v1/vrls-login", c.body);
    EXPECT_EQ(answer.status, c.status) << c.what;
    EXPECT_NE(JsonText(answer.json, c.key).find(c.text), std::string::npos) << c.what << ": " << answer.body;
  }
  // Sent through client_ directly, because Post serialises a Json value and could not produce this
  // cut-off text.
  EXPECT_EQ(Send(client_->Post("/v1/vrls-login", "{\"username\":", "application/json")).status, 400);
}

TEST_F(ServerTest, WrongPasswordsLockTheAccountForAWhile) {
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Login("cadet", "nope").status, 601);
  // The fifth wrong password in a row brings the lock; the four before it get the ordinary
  // refusal.
  Answer locked = Login("cadet", "nope");
  EXPECT_NE(JsonText(locked.json, "message").find("Maximum limit of wrong"), std::string::npos);
  // While the lock holds, even the right password is refused.
  EXPECT_EQ(Login("cadet", "keelmark").status, 601);
  // Moves the server's clock on by 960 seconds without waiting; the lock must have run out after
  // these 16 minutes.
  now_ += std::int64_t{16} * 60;
  EXPECT_EQ(Login("cadet", "keelmark").status, 200);
}

TEST_F(ServerTest, AnotherDeviceIsRefusedUntilItSignsTheOthersOut) {
  ASSERT_EQ(Login("cadet", "keelmark").status, 200);
  Json other = LoginBody("cadet", "keelmark", "tablet-2");
  // The password is right, so the refusal comes from tablet-1 still being signed in. The same body
  // passes once the flag is added.
  EXPECT_EQ(Post("/v1/vrls-login", other).status, 601);
  other["signoutOtherDevices"] = true;
  EXPECT_EQ(Post("/v1/vrls-login", other).status, 200);
}

TEST_F(ServerTest, AttemptSentTwiceCountsOnceAndSurvivesARestart) {
  std::string token = Login("cadet", "keelmark").json["token"];
  // Two attempts at one level: 30 credits failed, then 42.5 completed. Posting the pair twice must
  // leave 2 attempts, not 4, with the better result as the level's score.
  Json queue = {
      {"attempts", {Attempt(token, 1, 3, 1, 30, "failed"), Attempt(token, 1, 3, 2, 42.5, "completed")}}};
  Answer first = Post(kQuiz, queue);
  ASSERT_EQ(first.json["status"], "success") << first.body;
  // The answer was lost; the game sends the same queue again.
  Answer again = Post(kQuiz, queue);
  const Json& level = again.json["scorecard_all"]["1"][0];
  EXPECT_EQ(level["level"], 3);
  EXPECT_EQ(level["attempts"], 2);
  EXPECT_EQ(level["credits_earned"], 42.5);
  EXPECT_EQ(level["status"], "Finished");
  // The best score is reported rounded to a whole number, 42.5 as 43, whereas the scorecard keeps
  // the fraction.
  EXPECT_EQ(again.json["bestScore"]["credits_earned"], 43);
  EXPECT_EQ(again.json["bestScore"]["levelCode"], "3");

  Restart();
  // The token dates from before the restart, so success here means that the sessions are stored as
  // well as the scores.
  Answer later = Post(kQuiz, {{"attempts", {Attempt(token, 2, 1, 1, 20, "completed")}}});
  ASSERT_EQ(later.json["status"], "success") << later.body;
  EXPECT_EQ(later.json["scorecard_all"]["1"][0]["attempts"], 2);
  EXPECT_EQ(later.json["scorecard_all"]["2"].size(), 1u);
}

TEST_F(ServerTest, AttemptsNeedALiveSignIn) {
  std::string token = Login("cadet", "keelmark").json["token"];
  // One record has a live token and the other an unknown one. The document is refused as a whole,
  // including the record that would have passed alone.
  Answer ghost = Post(
      kQuiz,
      {{"attempts", {Attempt(token, 1, 3, 1, 30, "completed"), Attempt("f00", 1, 4, 1, 9, "completed")}}});
  EXPECT_EQ(ghost.json["status"], "fail");
  // A body without an "attempts" list is a malformed request and gets 400, unlike a refused one,
  // which is answered with status "fail".
  EXPECT_EQ(Post(kQuiz, {{"nothing", 1}}).status, 400);

  EXPECT_EQ(
      Get("/login/logoutser.php?token=" + token + "&userid=1&serialnumber=tablet-1&service=moodle_mobile_app")
          .json["status"],
      "success");
  EXPECT_EQ(Post(kQuiz, {{"attempts", {Attempt(token, 1, 3, 1, 30, "completed")}}}).json["status"], "fail");
  // Nothing of the refused documents was kept.
  std::string fresh = Login("cadet", "keelmark").json["token"];
  // An empty scorecard shows that the valid record of the mixed document was not stored before the
  // other was refused.
  EXPECT_TRUE(Login("cadet", "keelmark").json["scorecard_all"].empty()) << fresh;
}

TEST_F(ServerTest, ContentIsServedAtTheRewrittenAddressAndNeverOutsideItsFolder) {
  QDir().mkpath(server_->ContentDir() + "/AssetBundles");
  QFile archive(server_->ContentDir() + "/AssetBundles/V1L3AssetBundle.zip");
  ASSERT_TRUE(archive.open(QIODevice::WriteOnly));
  archive.write(QByteArray(1536, 'z'));
  archive.close();

  // The address carries a version suffix that the folder on disk lacks, so the server has to map
  // AssetBundles_1_0_0 to AssetBundles. HEAD gives the size, 1536, without the body.
  auto head = client_->Head("/content/AssetBundles_1_0_0/V1L3AssetBundle.zip");
  ASSERT_TRUE(head);
  EXPECT_EQ(head->status, 200);
  EXPECT_EQ(head->get_header_value("Content-Length"), "1536");
  EXPECT_EQ(Get("//content/AssetBundles_1_0_0/V1L3AssetBundle.zip").body.size(), 1536u);
  EXPECT_EQ(Get("/").status, 200);
  // The same step upwards in three spellings: plain dots, encoded dots and encoded slashes. They
  // aim at config.json, a name the fixture really wrote in the data folder, and must be refused
  // with 400 rather than looked up.
  for (const char* path : {"/content/../config.json", "/content/%2e%2e/config.json",
                           "/content/AssetBundles/..%2f..%2fconfig.json"})
    EXPECT_EQ(Get(path).status, 400) << path;
  EXPECT_EQ(Get("/content/AssetBundles/V9L9AssetBundle.zip").status, 404);
}

TEST_F(ServerTest, AGivenContentFolderIsServedAndUploadsStayInTheDataFolder) {
  QTemporaryDir content;
  contentDir_ = content.path() + "/missing";
  // The fixture's server is stopped first, since the next one is given the same data folder.
  server_->Stop();
  ServerOptions options;
  options.port = 0;
  options.dataDir = dir_.path();
  options.contentDir = contentDir_;
  // Built by hand because StartServer asserts a successful start, while here the error text is
  // wanted.
  PracticeServer missing(options);
  auto problem = missing.Start();
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find("no content folder"), std::string::npos);

  contentDir_ = content.path();
  StartServer();
  // The folder is filled only after the start, so files are found when they are asked for.
  QDir().mkpath(contentDir_ + "/covers");
  QFile cover(contentDir_ + "/covers/volume1.png");
  ASSERT_TRUE(cover.open(QIODevice::WriteOnly));
  cover.write("\x89PNG\r\n\x1A\n");
  cover.close();
  EXPECT_EQ(Get("/content/covers/volume1.png").status, 200);

  const std::string id = Login("cadet", "keelmark").json["userDetail"]["id"];
  // The content begins with the JPEG marker bytes although the part is labelled text/plain, and
  // the upload is still accepted.
  httplib::MultipartFormDataItems form = {{"avatar", "\xFF\xD8\xFF\xE0jpeg", "me.jpg", "text/plain"},
                                          {"userid", id, "", ""}};
  Answer uploaded = Send(client_->Post("/tesswebservice/qdr_uploadavatarpic.php", form));
  ASSERT_EQ(uploaded.status, 200) << uploaded.body;
  std::string url = uploaded.json["avatarURL"];
  // The base address ends with a slash, so cutting one character less than its length keeps that
  // slash as the start of the path.
  EXPECT_EQ(Get(url.substr(server_->BaseAddress().size() - 1)).status, 200);
  EXPECT_FALSE(QDir(contentDir_ + "/avatars").exists());
}

TEST_F(ServerTest, FaultsMakeAnEndpointFailTalkNonsenseOrWait) {
  // Faults are set per path, and a later Set for the same path takes the place of the earlier one.
  server_->faults().Set("/v1/vrls-login", {.status = 503});
  EXPECT_EQ(Login("cadet", "keelmark").status, 503);
  server_->faults().Set("/v1/vrls-login", {.nonsense = true});
  Answer nonsense = Login("cadet", "keelmark");
  EXPECT_EQ(nonsense.status, 200);
  EXPECT_FALSE(ParseJson(nonsense.body));
  server_->faults().Set("/", {.hold = true});
  // The held request blocks its caller, so it runs on another thread with a client of its own and
  // leaves client_ free.
  httplib::Client other("127.0.0.1", server_->Port());
  auto waiting = std::async(std::launch::async, [&] { return other.Get("/"); });
  while (server_->faults().Held() == 0) std::this_thread::yield();
  // The loop above has seen the request held, so a zero wait is enough: a timeout means that no
  // answer has come yet.
  EXPECT_EQ(waiting.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  // The release must come before get(), which would otherwise wait forever.
  server_->faults().Release();
  EXPECT_EQ(waiting.get()->status, 200);
  server_->faults().ClearAll();
  EXPECT_EQ(Login("cadet", "keelmark").status, 200);
  // The count takes in all three sign-ins: the 503, the nonsense and the normal one. ClearAll
  // removes the faults but not the counts.
  EXPECT_EQ(server_->faults().Count("/v1/vrls-login"), 3);
}

TEST_F(ServerTest, APortInUseIsAClearError) {
  ServerOptions options;
  options.port = server_->Port();
  options.dataDir = dir_.path() + "/second";
  PracticeServer second(options);
  auto problem = second.Start();
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find("in use"), std::string::npos);
  // A failed start leaves nothing behind: the data folder must not even have been created.
  EXPECT_FALSE(QDir(options.dataDir).exists());
}

TEST_F(ServerTest, SignOnPageTicketSignsInAndAWrongPasswordStaysOnThePage) {
  // The page takes an ordinary HTML form, not JSON, so the request bypasses Post.
  Answer page = Send(client_->Post("/tesswebservice/sso.php", "username=cadet&password=wrong",
                                   "application/x-www-form-urlencoded"));
  EXPECT_NE(page.body.find("Incorrect user name or password"), std::string::npos);
  EXPECT_EQ(page.body.find("keelmark://sso?status=success"), std::string::npos);

  Answer signedOn = Send(client_->Post("/tesswebservice/sso.php", "username=cadet&password=keelmark",
                                       "application/x-www-form-urlencoded"));
  std::smatch match;
  // The match points into signedOn.body, so that string has to stay alive and unchanged until the
  // ticket is copied out.
  ASSERT_TRUE(
      std::regex_search(signedOn.body, match,
                        std::regex(R"(keelmark://sso\?status=(success\.[0-9a-f]+)&error=&username=cadet)")))
      << signedOn.body;
  Json body = LoginBody("cadet", "");
  body["login_method"] = "sso";
  body["sso_system"] = "microsoft";
  // The ticket, "success." followed by hex digits, stands in for the password, which is empty in
  // this body.
  body["authenticationStatus"] = match[1].str();
  EXPECT_EQ(Post("/v1/vrls-login", body).status, 200);
  // A reply that names nobody signs in its ticket's holder; a made-up ticket signs in nobody.
  body["username"] = "";
  Answer named = Post("/v1/vrls-login", body);
  EXPECT_EQ(named.status, 200);
  EXPECT_NE(named.body.find("\"username\":\"cadet\""), std::string::npos);
  // This has the shape of a ticket but was never issued, so the answer must not contain a token.
  body["authenticationStatus"] = "success.0000";
  EXPECT_EQ(Post("/v1/vrls-login", body).body.find("\"token\""), std::string::npos);
}

}  // namespace
}  // namespace km::server
