#include <gtest/gtest.h>

#include <QUrlQuery>

#include "online_fixture.h"
#include "server/faults.h"

namespace km {
namespace {

const char* const kQuiz = "/tesswebservice/games/v2/qdr_quizcomplete.php";
const char* const kLogout = "/login/logoutser.php";

// Sign out, then sign in again offline: the player record brings the session and progress back as
// they were, whatever the texts hold.
TEST_F(Online, ThePlayerRecordSurvivesASignOutAndAnOfflineSignIn) {
  SignIn("cadet", "keelmark");
  GameData& g = game();
  const QString tricky = R"(Jo"s{é}, \n "x":1)";
  g.session.Password = QString::fromStdString(p->credentials.AESEncryption("keelmark"));  // cipher form
  g.tuning.Vol1_Lev_Name = QStringList{tricky, "Voyage 2"};
  g.tuning.Wrong_attempt_penalty_Vol2 = {3, 4};
  store().SetInt("IsSound", 0);
  Start(1, 2);
  End(true, 40);
  ASSERT_TRUE(Settle());
  g.session.userFirstName = tricky;
  Start(1, 3);
  g.progress.TimeTakeninlevel = QList<int>(5, 0);  // a level's start clears the times in memory
  g.record().Makefileofplayerprefs();
  EXPECT_EQ(store().GetInt("IsSound"), 0);
  EXPECT_FALSE(store().HasKey("LevelScores"));

  g.session.SignedIn();
  g.record().GetPasswordToken();
  g.record().GetDataOfPlayerPrefs();
  EXPECT_EQ(store().GetString("password"), "keelmark");
  EXPECT_EQ(store().GetString("Fname"), tricky);
  EXPECT_EQ(StoreArrays::GetStringArray(store(), "Vol1_Lev_Name").value(0), tricky);
  EXPECT_EQ(StoreArrays::GetIntArray(store(), "Wrong_attempt_penalty_Vol2"), (QList<int>{3, 4}));
  EXPECT_EQ(StoreArrays::GetIntArray(store(), "comtimelevel").value(1), 60);
  EXPECT_EQ(StoreArrays::GetFloatArray(store(), "LevelScores").value(1), 40.f);
  EXPECT_EQ(StoreArrays::GetIntArray(store(), "LevelAttemps").value(2), 1);
  EXPECT_EQ(store().GetString("CurrentAppVersion"), "1.0.0");
  EXPECT_EQ(store().GetInt("IsSound"), 0);
  EXPECT_GE(store().GetInt("firstquecount"), 1);  // the abandoned level is still queued
  EXPECT_TRUE(p->disk.Exists(g.record().Path())) << "an offline sign-in leaves the record";

  // An online sign-in with the queue on the device: the record's progress goes over the server's,
  // the running version stays, and the record is gone.
  store().SetString("CurrentAppVersion", "1.0.0");
  SignIn("cadet", "keelmark");
  EXPECT_EQ(store().GetString("CurrentAppVersion"), "1.0.0");
  EXPECT_EQ(StoreArrays::GetIntArray(store(), "LevelAttemps").value(2), 1);
  EXPECT_FALSE(p->disk.Exists(g.record().Path()));

  // A damaged record counts as absent.
  ASSERT_TRUE(p->disk.Write(g.record().Path(), "{not a record"));
  store().SetString("password", "other");
  g.record().GetPasswordToken();
  g.record().GetDataOfPlayerPrefs();
  EXPECT_EQ(store().GetString("password"), "other");
}

QStringList* logged = nullptr;

// The record read back is logged without the player's contact details.
TEST_F(Online, TheLoggedRecordLeavesOutContactDetails) {
  SignIn("cadet", "keelmark");
  GameData& g = game();
  g.session.userEmailAddress = "cadet@example.org";
  g.session.userPhoneNumber = "+44 7700 900123";
  g.record().Makefileofplayerprefs();
  QStringList lines;
  logged = &lines;
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& line) { logged->append(line); });
  g.record().GetDataOfPlayerPrefs();
  qInstallMessageHandler(previous);
  logged = nullptr;
  const QString line = lines.filter("filedata==").value(0);
  ASSERT_FALSE(line.isEmpty());
  EXPECT_TRUE(line.contains("cadet")) << "the record is still logged";
  EXPECT_FALSE(line.contains("cadet@example.org"));
  EXPECT_FALSE(line.contains("7700 900123"));
}

// A sign-out inside a level waits for the upload; its answer, come after another player signed in,
// ends only the sign-in that sent it and leaves the new player's data and the record alone.
TEST_F(Online, ASignOutInsideALevelEndsOnlyItsOwnSignIn) {
  SignIn("cadet", "keelmark");
  const std::string cadet = game().session.userId.toStdString();
  server->faults().Set(kQuiz, {.hold = true});
  Start(1, 1);
  game().upload()->iSsignoufromlevel = true;
  game().level.IsOnGAmeQuit = true;
  End(false, 5);
  game().record().Makefileofplayerprefs();
  ASSERT_TRUE(Run([&] { return server->faults().Held() == 1; }));
  const auto record = p->disk.Read(game().record().Path());

  SignIn("mholt", "caldmoor");
  const QString version = store().GetString("AppVersion");
  store().SetString("Fname", "Maren");
  server->faults().ClearAll();
  server->faults().Release();
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(Run([&] { return server->faults().Count(kLogout) == 1; }));
  EXPECT_EQ(OnServer(cadet).size(), 1u);
  EXPECT_EQ(p->disk.Read(game().record().Path().replace("mholt", "cadet")), record);
  EXPECT_EQ(store().GetString("Fname"), "Maren");
  EXPECT_EQ(store().GetString("AppVersion"), version);
  EXPECT_FALSE(game().upload()->iSsignoufromlevel);

  // The new sign-in still works: its own level is accepted.
  const std::string mholt = game().session.userId.toStdString();
  const size_t before = OnServer(mholt).size();  // the seed gives this player earlier results
  Start(2, 1);
  End(true, 30);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(OnServer(mholt).size(), before + 1);
  EXPECT_EQ(server->faults().Count(kLogout), 1);
}

// When the upload before a sign-out gets no answer, the notice is not sent, not even by the next
// player's upload, which would end that player's sign-in.
TEST_F(Online, ASignOutWhoseUploadFailedSendsNoNoticeLater) {
  SignIn("cadet", "keelmark");
  server->faults().Set(kQuiz, {.status = 502});
  Start(1, 1);
  game().upload()->iSsignoufromlevel = true;
  End(false, 5);
  game().record().Makefileofplayerprefs();
  ASSERT_TRUE(Settle());
  server->faults().ClearAll();

  SignIn("mholt", "caldmoor");
  const std::string mholt = game().session.userId.toStdString();
  const size_t before = OnServer(mholt).size();
  for (int level = 1; level <= 2; ++level) {
    Start(2, level);
    End(true, 30);
    ASSERT_TRUE(Settle());
  }
  EXPECT_EQ(OnServer(mholt).size(), before + 2) << "the second upload still had a live sign-in";
  EXPECT_EQ(server->faults().Count(kLogout), 0);
}

TEST_F(Online, TheProbeTellsAnErrorStatusFromAnAnswer) {
  struct Case {
    QString base;
    bool reachable;
  };
  const Case cases[] = {
      {recorder->Base(), true}, {recorder->Base() + "missing/", false}, {"http://127.0.0.1:1/", false}};
  for (const Case& c : cases) {
    Connectivity probe(p->engine, *p->http, c.base, nullptr);
    std::optional<bool> answer;
    probe.StartRoutine(probe.checkInternetConnectionforAllCases([&](bool ok) { answer = ok; }));
    ASSERT_TRUE(Run([&] { return answer.has_value(); })) << c.base.toStdString();
    EXPECT_EQ(*answer, c.reachable) << c.base.toStdString();
  }
}

TEST_F(Online, TheSignOutNoticeCarriesItsValuesUnchanged) {
  std::map<std::string, std::string> seen;
  test::LoopbackServer notices([&](httplib::Server& s) {
    s.Get(R"(/.*)", [&](const httplib::Request& q, httplib::Response& a) {
      seen = {{"path", q.path}};
      for (const auto& [k, v] : q.params) seen[k] = v;
      a.set_content(R"({"status":"success"})", "application/json");
    });
  });
  Connectivity connectivity(p->engine, *p->http, notices.Url("/"), nullptr);
  connectivity.SendSignOutNotice("a&b=c d+e", "7 8", "tab/1?");
  ASSERT_TRUE(Run([&] { return !seen.empty(); }));
  EXPECT_EQ(seen, (std::map<std::string, std::string>{{"path", "//login/logoutser.php"},
                                                      {"token", "a&b=c d+e"},
                                                      {"userid", "7 8"},
                                                      {"serialnumber", "tab/1?"},
                                                      {"service", "moodle_mobile_app"}}));
}

}  // namespace
}  // namespace km
