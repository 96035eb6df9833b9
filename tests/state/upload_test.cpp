#include <gtest/gtest.h>

#include <QFileInfo>

#include "online_fixture.h"
#include "server/faults.h"

namespace km {
namespace {

const char* const kQuiz = "/tesswebservice/games/v2/qdr_quizcomplete.php";

TEST_F(Online, ALevelsEndIsAcceptedOnceAndMergedIntoTheProgress) {
  SignIn("cadet", "keelmark");
  const std::string user = game().session.userId.toStdString();
  Start(1, 2);
  EXPECT_TRUE(game().progress.tobesynced_Vol1[1]);
  End(true, 40);
  ASSERT_TRUE(Settle());

  EXPECT_EQ(OnServer(user).size(), 1u);
  EXPECT_TRUE(Queued().empty());
  EXPECT_FALSE(p->disk.Exists(game().queue().CurrentPath()));
  EXPECT_EQ(store().GetInt("firstquecount"), 0);
  EXPECT_EQ(store().GetInt("savingofflinedatacount"), 0);
  EXPECT_FALSE(game().progress.tobesynced_Vol1[1]);
  // The server's score card is now the progress; the level's credits came back from it.
  EXPECT_EQ(game().progress.ClearLevelScores.value(1), 40.f);
  EXPECT_EQ(StoreArrays::GetStringArray(store(), "LevStatusVol1").value(1), "Finished");
  EXPECT_TRUE(game().upload()->DisableSync->visible());
  EXPECT_TRUE(QFileInfo::exists(gameDir.path() + "/quizcompleteResponse.txt"));
  EXPECT_FALSE(store().GetString("AppVersion").isEmpty());
  EXPECT_EQ(game().usernameHome->text(),
            game().session.userFirstName.toUpper() + " " + game().session.userSecondName.toUpper());
}

// Each way an upload can go wrong leaves the attempt queued and marked; once the server is well again
// the next level's end sends both, each once.
TEST_F(Online, AFailedOrRefusedUploadKeepsTheAttemptForTheNextOne) {
  struct Case {
    const char* what = nullptr;
    server::Fault fault;
    bool expire = false;  // the sign-in runs out on the server instead
    bool networkPath = false, saveError = false;
  };
  const Case cases[] = {
      {"error status", {.status = 500}, false, true, false},
      {"not an answer", {.nonsense = true}, false, false, false},
      {"sign-in expired", {}, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SignIn("cadet", "keelmark");
    const std::string user = game().session.userId.toStdString();
    const auto before = OnServer(user).size();
    QString message;
    QObject::connect(game().upload(), &AttemptUpload::attemptErrorMessage,
                     [&](const QString& text) { message = text; });
    if (c.expire)
      now += std::int64_t{31} * 86400;
    else
      server->faults().Set(kQuiz, c.fault);
    Start(2, 1);
    End(false, 5);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Queued().size(), 1u);
    EXPECT_EQ(OnServer(user).size(), before);
    EXPECT_TRUE(game().progress.tobesynced_Vol2[0]);
    EXPECT_EQ(game().upload()->IsAttempSaveError, c.saveError);
    if (c.networkPath) {
      // The poll finds the server again and ends, sending nothing by itself.
      const int sent = server->faults().Count(kQuiz);
      ASSERT_TRUE(Run([&] { return game().connectivity().isConnectedToInternet; }));
      for (int i = 0; i < 6 * 60; ++i) p->engine.Step(1.0 / 60);
      EXPECT_EQ(server->faults().Count(kQuiz), sent);
    }
    if (c.saveError) {
      EXPECT_TRUE(message.startsWith("Your session has timed out")) << message.toStdString();
    }
    // An answer that says nothing changes nothing; the others show that attempts wait.
    EXPECT_EQ(game().upload()->EnableSync->visible(), c.networkPath || c.saveError);

    server->faults().ClearAll();
    if (c.expire) SignIn("cadet", "keelmark");  // the new sign-in re-stamps the queue
    Start(2, 2);
    End(true, 30);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(OnServer(user).size(), before + 2);
    for (auto [key, n] : recorder->Accepted()) EXPECT_EQ(n, 1);
  }
}

// The upload waits for its answer while another level starts and ends: the answer removes only what
// it sent, and what was queued meanwhile follows in the same run.
TEST_F(Online, RecordsQueuedDuringASlowUploadStayAndFollow) {
  SignIn("cadet", "keelmark");
  const std::string user = game().session.userId.toStdString();
  server->faults().Set(kQuiz, {.hold = true});
  Start(1, 1);
  End(false, 10);
  ASSERT_TRUE(Run([&] { return server->faults().Held() == 1; }));
  Start(1, 3);
  End(true, 45);
  Start(1, 4);  // still being played when the answers come
  server->faults().ClearAll();
  server->faults().Release();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(server->faults().Count(kQuiz), 2);
  EXPECT_EQ(OnServer(user).size(), 2u);
  const auto queued = Queued();
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(std::get<1>(queued.begin()->first), 4);
  EXPECT_GE(store().GetInt("firstquecount"), 1);
  EXPECT_TRUE(game().progress.tobesynced_Vol1[3]);
  EXPECT_FALSE(game().progress.tobesynced_Vol1[0]);
  EXPECT_FALSE(game().progress.tobesynced_Vol1[2]);
  End(false, 0);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(OnServer(user).size(), 3u);
  for (auto [key, n] : recorder->Accepted()) EXPECT_EQ(n, 1);
}

// Attempts that could not be sent before a sign-out go with the new sign-in's token once the player
// confirms; a second confirmation while the first runs sends nothing more.
TEST_F(Online, ASignInReStampsTheQueueAndSendsItOnConfirmation) {
  SignIn("cadet", "keelmark");
  const std::string user = game().session.userId.toStdString();
  const QString oldToken = game().session.token;
  server->faults().Set(kQuiz, {.status = 503});
  Start(1, 3);
  End(false, 10);
  Start(1, 5);
  End(true, 50);
  ASSERT_TRUE(Settle());
  server->faults().ClearAll();
  game().record().Makefileofplayerprefs();

  int asked = 0, confirmed = 0;
  QObject::connect(game().upload(), &AttemptUpload::confirmSyncShown, [&] { ++asked; });
  QObject::connect(game().upload(), &AttemptUpload::confirmRegisterShown, [&] { ++confirmed; });
  SignIn("cadet", "keelmark");
  ASSERT_NE(game().session.token, oldToken);
  for (const Json& r : game().queue().Records(game().queue().CurrentPath()))
    EXPECT_EQ(r["tokenid"], game().session.token.toStdString());
  const QList<bool> marks = game().progress.tobesynced_Vol1;
  EXPECT_EQ(marks.mid(0, 5), (QList<bool>{false, false, true, false, true}));
  ASSERT_TRUE(Run([&] { return asked == 1; }));
  EXPECT_EQ(game().upload()->ConfirmSyncText->text(),
            "Some of your earlier attempts have not been submitted to cloud. Approx. " +
                game().upload()->filesize + " of data will be uploaded. Please confirm to submit.");
  EXPECT_TRUE(game().upload()->filesize.endsWith(" KB"));

  game().upload()->SyncProfileDtata();
  game().upload()->SyncProfileDtata();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(server->faults().Count(kQuiz), 2);  // the refused one and the confirmed one
  EXPECT_EQ(OnServer(user).size(), 2u);
  EXPECT_TRUE(Queued().empty());
  EXPECT_FALSE(game().upload()->IsHAndlingFromLogin);
  EXPECT_EQ(game().upload()->RegContratsText->text(),
            "All attempts have been submitted to cloud successfully.");
  ASSERT_TRUE(Run([&] { return confirmed == 1; }));
  // The progress the device kept for the unsent levels came back over the server's empty card.
  EXPECT_EQ(game().progress.ClearLevelScores.value(4), 50.f);
}

// A server that accepts without a score card says nothing about the progress: it stays as booked.
TEST_F(Online, ASuccessWithoutAScoreCardKeepsTheProgress) {
  test::LoopbackServer bare([](httplib::Server& s) {
    s.Post(R"(/.*)", [](const httplib::Request&, httplib::Response& a) {
      a.set_content(R"({"status":"success","userDetail":{"firstname":"Jos\u00e9","lastname":"Reyes"}})",
                    "application/json");
    });
  });
  p.reset();
  p = std::make_unique<GameProcess>(gameDir.path(), bare.Url("/"));
  SignIn("cadet", "keelmark");
  Start(1, 1);
  End(true, 40);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Queued().empty());
  EXPECT_EQ(game().progress.ClearLevelScores.value(0), 40.f);
  EXPECT_EQ(StoreArrays::GetFloatArray(store(), "LevelScores").value(0), 40.f);
  EXPECT_EQ(game().usernameHome->text(), QString::fromUtf8("JOSÉ REYES"));
}

}  // namespace
}  // namespace km
