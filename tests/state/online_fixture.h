#pragma once
// The whole game state with its engine and HTTP, speaking to a practice server on loopback. The
// requests pass a recorder that keeps which attempts every accepted upload carried, so a test can
// tell an attempt accepted twice from one accepted once.

#include <gtest/gtest.h>
#include <httplib.h>

#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <tuple>

#include "platform/device.h"
#include "platform/engine.h"
#include "platform/http.h"
#include "platform/reachability.h"
#include "platform/store.h"
#include "server/database.h"
#include "server/practice_server.h"
#include "state/credential_cipher.h"
#include "state/file_cipher.h"
#include "state/game_data.h"
#include "state/store_arrays.h"
#include "state_fixture.h"
#include "support/login_body.h"
#include "support/loopback_server.h"

namespace km {

/// One attempt, as the server tells attempts apart.
using AttemptKey = std::tuple<int, int, int, double>;  // volume, level, attempt number, start

inline AttemptKey KeyOfRecord(const Json& r) {
  return {r.value("volume", 1), r.value("level", 0), r.value("attemptno", 0), r.value("timestart", 0.0)};
}

/// Forwards every request to the practice server and counts the records of each accepted upload.
class Recorder {
 public:
  explicit Recorder(int upstream)
      : upstream_(upstream), proxy_([this](httplib::Server& s) {
          s.Post(R"(/.*)", [this](const httplib::Request& q, httplib::Response& a) { Forward(q, a); });
          s.Get(R"(/.*)", [this](const httplib::Request& q, httplib::Response& a) { Forward(q, a); });
        }) {}

  QString Base() const { return proxy_.Url("/"); }
  std::map<AttemptKey, int> Accepted() {
    std::lock_guard lock(mutex_);
    return accepted_;
  }

 private:
  void Forward(const httplib::Request& q, httplib::Response& a) {
    httplib::Client client("127.0.0.1", upstream_);
    client.set_read_timeout(60, 0);
    std::string target = q.path;
    if (!q.params.empty()) target += "?" + httplib::detail::params_to_query_str(q.params);
    auto result = q.method == "GET" ? client.Get(target)
                                    : client.Post(target, q.body, q.get_header_value("Content-Type"));
    if (!result) {
      a.status = 502;
      return;
    }
    a.status = result->status;
    a.set_content(result->body, result->get_header_value("Content-Type"));
    if (q.path.find("qdr_quizcomplete") == std::string::npos || result->status != 200) return;
    auto answer = ParseJson(result->body), sent = ParseJson(q.body);
    if (!answer || !sent || answer->value("status", std::string()) != "success") return;
    std::lock_guard lock(mutex_);
    for (const Json& record : (*sent)["attempts"]) ++accepted_[KeyOfRecord(record)];
  }

  int upstream_;
  std::mutex mutex_;
  std::map<AttemptKey, int> accepted_;
  test::LoopbackServer proxy_;
};

/// One run of the game: the state and everything it stands on. Dropping it is the app being killed.
struct GameProcess {
  GameProcess(const QString& folder, const QString& base)
      : store(folder + "/store"),
        disk(Disk::Through(encryption)),
        http(new Http(engine, reachability, &root)),
        game(new GameData(engine, store, *http, disk,
                          {folder, base, QStringLiteral("Tq8vLm2xWc9RaZ3kPe7nHs4uYb6dJf5g"),
                           QStringLiteral("1.0.0"), PlayerRecord::CredentialPlain(credentials)},
                          &root)) {
    engine.Awaken();
    engine.Step(1.0 / 60);
  }
  ~GameProcess() { delete game; }

  Engine engine;
  Device device;
  Reachability reachability{device};
  Encryption encryption{cipher_defaults::kFileKeyText, cipher_defaults::kFileSaltHex};
  EncryptionDecryption credentials{cipher_defaults::kCredentialKey, cipher_defaults::kCredentialIv};
  KeyValueStore store;
  FailingDisk disk;
  QObject root;
  Http* http;
  GameData* game;
};

class Online : public testing::Test {
 protected:
  void SetUp() override {
    QFile config(serverDir.path() + "/config.json");
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(R"({"password_iterations": 1000})");
    config.close();
    server::ServerOptions options;
    options.port = 0;
    options.dataDir = serverDir.path();
    options.now = [this] { return now.load(); };
    options.deliver = [](const std::string&) {};
    server = std::make_unique<server::PracticeServer>(options);
    auto problem = server->Start();
    ASSERT_FALSE(problem) << *problem;
    recorder = std::make_unique<Recorder>(server->Port());
    Boot();
  }
  void TearDown() override {
    p.reset();
    server->Stop();
  }

  void Boot() { p = std::make_unique<GameProcess>(gameDir.path(), recorder->Base()); }
  /// The app is killed and started again on the same folder; a stored sign-in is restored.
  void Restart() {
    p->store.Save();
    p.reset();
    Boot();
    GameData& g = *p->game;
    g.session.userName = p->store.GetString("username");
    g.session.token = p->store.GetString("token");
    g.session.userId = p->store.GetString("uID");
    g.tuning.LevelCountFromSerevr = {5, 5, 10};
    g.progress.Reload(p->store);
    g.upload()->IsHAndlingFromLogin = true;
    g.upload()->HandlingFromLogIn();
  }

  GameData& game() { return *p->game; }
  KeyValueStore& store() { return p->store; }

  /// Steps frames until `done`, each with a short pause so that the server's threads can answer.
  bool Run(const std::function<bool()>& done, int frames = 20000) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      p->engine.Step(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
  }
  bool Settle() {
    return Run([this] { return !game().upload()->Uploading(); });
  }

  /// Signs in as the sign-in paths do: the login request, then what a good answer stores. With a
  /// queue on the device the score card is merged and the player record restored over it; the home
  /// page then examines the queue.
  Json SignIn(const std::string& user, const std::string& password) {
    const Json body = test::ManualLoginBody(p->credentials, user, password);
    httplib::Client client("127.0.0.1", server->Port());
    auto result = client.Post("/v1/vrls-login", DumpJson(body), "application/json");
    EXPECT_TRUE(result && result->status == 200);
    if (!result) return Json();
    Json answer = ParseJson(result->body).value_or(Json());
    GameData& g = game();
    Session& s = g.session;
    s.SignedIn();
    s.userName = QString::fromStdString(user);
    s.token = QString::fromStdString(answer.value("token", std::string()));
    s.userId = QString::fromStdString(answer.at("userDetail").value("id", std::string()));
    s.serial = "tablet-1";
    store().SetString("username", s.userName);
    store().SetString("token", s.token);
    store().SetString("uID", s.userId);
    store().SetString("password", QString::fromStdString(password));
    store().SetString("IsLogIn", "true");
    g.tuning.LevelCountFromSerevr = {5, 5, 10};
    if (p->disk.Exists(g.queue().CurrentPath())) {
      g.scores().IntegrateScoreCardAll(QByteArray::fromStdString(result->body), answer);
      g.record().GetDataAfterlogin();
    }
    g.progress.Reload(store());
    g.upload()->IsHAndlingFromLogin = true;
    g.upload()->HandlingFromLogIn();
    return answer;
  }

  /// Starts a level as the level map and the gameplay do.
  void Start(int volume, int level) {
    GameData& g = game();
    g.level.selectedVol = volume;
    g.level.selectedLev = level;
    auto view = g.progress.View(volume);
    Reach(view->attempts, level - 1);
    ++view->attempts[level - 1];
    StoreArrays::SetIntArray(store(), view->keys.attempts, view->attempts);
    clock += 100;
    p->engine.clock().SetDate(QDateTime::fromSecsSinceEpoch(clock, Qt::UTC));
    g.level.startTime = double(clock);
    g.level.score = 0;
    g.level.TempCollectBonus = 0;
    g.level.IsGameStarted = true;
    g.queue().FirstAteemptFile();
  }
  /// Ends the running level as the voyage's result does.
  void End(bool cleared, int score) {
    GameData& g = game();
    g.level.quizstate = "finished";
    g.level.score = score;
    g.level.CompTimeinLevel = 60;
    p->engine.clock().SetDate(QDateTime::fromSecsSinceEpoch(clock + 60, Qt::UTC));
    g.level.IsGameStarted = false;
    if (cleared)
      g.results().SaveGameClearData();
    else
      g.results().SaveFaileLevelData();
  }

  /// What the server keeps of the user's attempts, by key.
  std::map<AttemptKey, int> OnServer(const std::string& userId) {
    server::Database db;
    EXPECT_FALSE(db.Open((serverDir.path() + "/keelmark-server.sqlite").toStdString()));
    std::map<AttemptKey, int> kept;
    for (const server::Row& row :
         db.Query("SELECT volume, level, attemptno, timestart FROM attempts WHERE user_id = ?",
                  {std::int64_t(std::stoll(userId))}))
      ++kept[{int(row.Int(0)), int(row.Int(1)), int(row.Int(2)), row.Number(3)}];
    return kept;
  }
  /// The records queued for the signed-in user, by key.
  std::map<AttemptKey, int> Queued() {
    std::map<AttemptKey, int> queued;
    for (const QString& path : {game().queue().OlderPath(), game().queue().CurrentPath()})
      for (const Json& record : game().queue().Records(path)) ++queued[KeyOfRecord(record)];
    return queued;
  }

  QTemporaryDir serverDir, gameDir;
  std::atomic<std::int64_t> now{1'750'000'000};
  std::unique_ptr<server::PracticeServer> server;
  std::unique_ptr<Recorder> recorder;
  std::unique_ptr<GameProcess> p;
  std::int64_t clock = 1'749'000'000;
};

}  // namespace km
