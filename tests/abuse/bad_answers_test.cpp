// Every request the player can send, answered badly: nothing at all, a web page, half an answer, an
// answer whose values have the wrong types, a connection that drops midway. The loading bar must go, the
// player must be told or left on the form as it was, and nothing stored may change.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <functional>
#include <map>
#include <mutex>

#include "accounts/user_management_controller.h"
#include "home/shell.h"
#include "journeys/level_one.h"
#include "platform/engine.h"
#include "platform/store.h"
#include "state/game_data.h"
#include "support/game.h"
#include "support/practice_journey.h"

namespace km::testing {
namespace {

using Files = std::map<QString, QByteArray>;

/// Every file of the data folder and its bytes; the store's sealed values as the store reads them, since
/// each save seals them afresh.
Files Snapshot(Game& game, const QString& skip = {}) {
  KeyValueStore& store = game.app().accounts()->store();
  store.Save();
  Files files;
  QDirIterator it(game.dataDir(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString name = path.mid(game.dataDir().size());
    if (!skip.isEmpty() && name.endsWith(skip)) continue;
    QFile file(path);
    QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
    if (name == QLatin1String("/store/store.json"))
      if (auto document = ParseJson(bytes.toStdString()); document && document->is_object()) {
        for (auto& [key, value] : document->items()) {
          const QString k = QString::fromStdString(key);
          if (KeyValueStore::IsProtected(k)) value = store.GetString(k).toStdString();
          if (skip.isEmpty() || !(name + ':' + k).endsWith(skip))
            files[name + ':' + k] = QByteArray::fromStdString(DumpJson(value));
        }
        continue;
      }
    files[name] = bytes;
  }
  return files;
}

std::vector<std::string> Changed(const Files& before, const Files& after) {
  std::vector<std::string> changed;
  for (const auto& [name, bytes] : before) {
    auto it = after.find(name);
    if (it == after.end() || it->second != bytes) changed.push_back(name.toStdString());
  }
  for (const auto& [name, bytes] : after)
    if (!before.count(name)) changed.push_back(name.toStdString());
  return changed;
}

// An exception that a step of the game caught and logged: a bad answer reached code that trusted it.
std::mutex gMutex;
std::vector<std::string> gCaught;
QtMessageHandler gPrevious = nullptr;
void Watch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtCriticalMsg &&
      (text.contains("json.exception") || text.startsWith("routine") || text.startsWith("delayed call"))) {
    std::lock_guard lock(gMutex);
    gCaught.push_back(text.toStdString());
  }
  if (gPrevious) gPrevious(type, context, text);
}
std::vector<std::string> TakeCaught() {
  std::lock_guard lock(gMutex);
  return std::exchange(gCaught, {});
}

struct BadAnswer {
  const char* what = nullptr;
  server::Fault fault;
  bool changesNothing = false;  // wrong types pass for a success: the step may then store what it was given
};

const BadAnswer kBadAnswers[] = {
    {"an empty body", {.spoil = server::Spoil::kEmpty}, true},
    {"an HTML page", {.nonsense = true}, true},
    {"an error status", {.status = 503}, true},
    {"cut-off JSON", {.spoil = server::Spoil::kCutOff}, true},
    {"a dropped connection", {.spoil = server::Spoil::kDropped}, true},
    {"wrong types", {.spoil = server::Spoil::kWrongTypes}, false},
};

/// One request the game sends: how its form is reached and filled, how it is sent, and what stays
/// on screen when the answer says nothing.
struct Endpoint {
  const char* name;
  const char* path;
  bool signedIn;
  std::function<void(Game&)> open;
  std::function<void(Game&)> send;
  const char* stays;
  std::function<void(Game&)> reset = [](Game&) {};
  /// What such an answer rightly changes.
  const char* changes = "";
};

void PrintTo(const Endpoint& endpoint, std::ostream* out) { *out << endpoint.name; }

void Fill(Game& game, const QString& field, const QString& text) {
  ASSERT_TRUE(game.Tap(field)) << field.toStdString();
  game.Type(text);
}

auto TapOn(const char* name) {
  return [name](Game& game) { ASSERT_TRUE(game.Tap(name)); };
}

void Setting(Game& game, const char* name) {
  ASSERT_TRUE(game.Tap("headerSettings"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows(name); }));
  ASSERT_TRUE(game.Tap(name));
}

void OpenDeletion(Game& game) {
  Setting(game, "settingDeleteAccount");
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("deletePassword") && !game.Shows("settingPanel"); }));
  Fill(game, "deletePassword", "keelmark");
}

const Endpoint kEndpoints[] = {
    {"login", "/v1/vrls-login", false,
     [](Game& game) {
       Fill(game, "loginUserName", "cadet");
       game.Key(Qt::Key_Tab);
       game.Type("keelmark");
     },
     TapOn("loginSignIn"), "loginSignIn"},
    {"signUpCode", "/tesswebservice/qdr_send_otp.php", false,
     [](Game& game) {
       ASSERT_TRUE(game.Tap("loginSignUp"));
       Fill(game, "signUpUserName", "abcd9");
       game.Key(Qt::Key_Tab);
       game.Type("deck@fleet.example");
     },
     TapOn("signUpSendCode"), "signUpSendCode"},
    {"forgottenPassword", "/tesswebservice/qdr_forgot_password.php", false,
     [](Game& game) {
       ASSERT_TRUE(game.Tap("loginForgot"));
       ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("forgotSend"); }));
       game.Type("cadet");
     },
     TapOn("forgotSend"), "forgotSend"},
    {"passwordChange", "/login/qdr_change_password.php", true,
     [](Game& game) {
       Setting(game, "settingChangePassword");
       ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("changeSave"); }));
       game.Type("keelmark");
       game.Key(Qt::Key_Tab);
       game.Type("abcd");
       game.Key(Qt::Key_Tab);
       game.Type("abcd");
     },
     TapOn("changeSave"), "changeSave"},
    {"profileEdit", "/tesswebservice/qdr_update_profile.php", true,
     [](Game& game) {
       Setting(game, "settingEditProfile");
       ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("editSave") && !game.Shows("settingPanel"); }));
       ASSERT_TRUE(game.Tap("editFullName"));
       game.Key(Qt::Key_End);
       game.Type("s");
     },
     TapOn("editSave"), "editSave"},
    {"feedback", "/tesswebservice/qdr_user_feedback.php", true,
     [](Game& game) {
       ASSERT_TRUE(game.Tap("homeFeedback"));
       ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("feedbackSend"); }));
       ASSERT_TRUE(game.Tap("feedbackStar4"));
       Fill(game, "feedbackComment", "Good drills.");
     },
     TapOn("feedbackSend"), "feedbackSend"},
    {"leaderboard", "/tesswebservice/games/v2/qdr_getleaderboard.php", true, [](Game&) {},
     TapOn("homeLeaderboard"), "leaderboardPage",
     [](Game& game) {
       if (game.Shows("leaderboardPageBack")) {
         ASSERT_TRUE(game.Tap("leaderboardPageBack"));
       }
       game.Advance(1);
     },
     // Every answer of 200 tells the newest version of the game, an empty one when it names none.
     ":AppVersion"},
    {"accountDeletion", "/user/v1/delete-account", true, OpenDeletion, TapOn("deleteConfirm"),
     "serverResponse",
     [](Game& game) {
       if (game.Shows("serverResponseOk")) {
         ASSERT_TRUE(game.Tap("serverResponseOk"));
       }
       game.Advance(1);
       OpenDeletion(game);
     }},
};

class BadAnswers : public PracticeJourney, public ::testing::WithParamInterface<Endpoint> {
 protected:
  void SetUp() override {
    PracticeJourney::SetUp();
    gPrevious = qInstallMessageHandler(Watch);
  }
  void TearDown() override { qInstallMessageHandler(gPrevious); }

  /// Sends the request answered as `bad` says and checks what the player is left with.
  void Answer(Game& game, const BadAnswer& bad, const char* path, const std::function<void()>& send,
              const char* stays, const QString& skip = {}) {
    SCOPED_TRACE(bad.what);
    // The answer waits until what the sending itself stored has been taken down.
    server::Fault fault = bad.fault;
    fault.hold = true;
    server_->faults().Set(path, fault);
    ASSERT_NO_FATAL_FAILURE(send());
    ASSERT_TRUE(game.AdvanceUntil([&] { return server_->faults().Held() > 0; }, 10)) << "nothing sent";
    const Files before = Snapshot(game, skip);
    const bool wasSignedIn = !GameData::Instance()->session.token.isEmpty();
    server_->faults().Clear(path);
    startscript& shell = *game.app().shell();
    EXPECT_TRUE(game.AdvanceUntil([&] { return !shell.LoadingBar->active(); }, 130))
        << "the loading bar stays";
    game.Advance(1);
    EXPECT_EQ(TakeCaught(), std::vector<std::string>{});
    if (bad.changesNothing) {
      EXPECT_TRUE(game.Shows("noInternetPanel") || game.Shows(stays)) << "the player is left with nothing";
      EXPECT_EQ(Changed(before, Snapshot(game, skip)), std::vector<std::string>{});
      EXPECT_EQ(!GameData::Instance()->session.token.isEmpty(), wasSignedIn);
    }
    if (game.Shows("noInternetClose")) {
      ASSERT_TRUE(game.Tap("noInternetClose"));
      game.Advance(1);
    }
  }
};

TEST_P(BadAnswers, LeaveTheFormAndTheStoredDataAsTheyWere) {
  const Endpoint& e = GetParam();
  Game game(Setup());
  if (e.signedIn) {
    ASSERT_NO_FATAL_FAILURE(SignInToHome(game));
  } else {
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginUserName"); }));
  }
  ASSERT_NO_FATAL_FAILURE(e.open(game));
  game.Advance(1);
  for (const BadAnswer& bad : kBadAnswers) {
    ASSERT_NO_FATAL_FAILURE(Answer(
        game, bad, e.path, [&] { e.send(game); }, e.stays, QString::fromLatin1(e.changes)));
    ASSERT_NO_FATAL_FAILURE(e.reset(game));
  }
}

INSTANTIATE_TEST_SUITE_P(Endpoints, BadAnswers, ::testing::ValuesIn(kEndpoints),
                         [](const auto& info) { return std::string(info.param.name); });

// The attempts the player confirms sending after a sign-in: each bad answer keeps them queued and
// lets the player go on; the last answer that gets through sends them.
TEST_F(BadAnswers, TheConfirmedUploadKeepsTheAttemptsAndLetsThePlayerGoOn) {
  const char* const quiz = "/tesswebservice/games/v2/qdr_quizcomplete.php";
  Game game(Setup());
  ASSERT_NO_FATAL_FAILURE(SignInToHome(game));
  game.SetFlightMode(true);
  ASSERT_NO_FATAL_FAILURE(StartLevelOne(game));
  ASSERT_NO_FATAL_FAILURE(PlayLevel(game, false));
  ASSERT_TRUE(game.Tap("failHome"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("homeSignOut"); }, 60));
  game.SetFlightMode(false);
  AttemptQueue& queue = GameData::Instance()->queue();
  const QString current = queue.CurrentPath();
  ASSERT_EQ(queue.Records(current).size(), 1u);
  for (const BadAnswer& bad : kBadAnswers) {
    // Signing in again offers the upload.
    ASSERT_TRUE(game.Tap("homeSignOut"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("signOutYes"); }));
    ASSERT_TRUE(game.Tap("signOutYes"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginUserName"); }, 30));
    Fill(game, "loginUserName", "cadet");
    game.Key(Qt::Key_Tab);
    game.Type("keelmark");
    game.Key(Qt::Key_Return);
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("confirmSyncSend"); }, 60));
    game.Advance(1);
    ASSERT_NO_FATAL_FAILURE(Answer(
        game, bad, quiz, [&] { ASSERT_TRUE(game.Tap("confirmSyncSend")); }, "homeSignOut",
        QStringLiteral("/quizcompleteResponse.txt")));
    if (bad.changesNothing) {
      EXPECT_EQ(queue.Records(current).size(), 1u);
    }
    for (const char* name : {"confirmSyncLater", "quizAttemptErrorOk"})
      if (game.Shows(name)) {
        ASSERT_TRUE(game.Tap(name));
      }
    ASSERT_TRUE(
        game.AdvanceUntil([&] { return game.Shows("homeSignOut") && !game.Shows("loadingBar"); }, 30));
  }
}

}  // namespace
}  // namespace km::testing
