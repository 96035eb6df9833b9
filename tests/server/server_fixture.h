/*
 * Starts a real server inside the test process and speaks to it over HTTP, so that tests see what
 * a client would see. SetUp writes the configuration and then starts the server; requests pass
 * through Send, which turns every outcome into an Answer. The server calls back into the fixture
 * for the time and for delivering codes, and tests steer or read it there through now_ and
 * CodeFor. Restart keeps the data folder, so what was stored can be checked across a stop.
 */
#pragma once
// A practice server on a free loopback port with a data folder of its own and a clock the test moves.

#include <gtest/gtest.h>
#include <httplib.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <future>
#include <mutex>
#include <regex>
#include <thread>
#include <vector>

#include "platform/json.h"
#include "server/database.h"
#include "server/practice_server.h"
#include "state/credential_cipher.h"
#include "support/login_body.h"

namespace km::server {

// Status 0 means that no HTTP response came at all; json is null when the body does not parse,
// while body keeps the raw text.
struct Answer {
  int status = 0;
  Json json;
  std::string body;
};

class ServerTest : public testing::Test {
 protected:
  void SetUp() override {
    // Fewer hashing rounds than a real data folder, so that the many sign-ins of the tests stay quick.
    QFile config(dir_.path() + "/config.json");
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(R"({"password_iterations": 1000})");
    // Closing flushes the file, which must be on disk before the server starts.
    config.close();
    StartServer();
  }
  void TearDown() override { server_->Stop(); }

  void StartServer() {
    ServerOptions options;
    // Port 0 lets the system pick a free one, so the port may change with each start and the
    // client is made anew below.
    options.port = 0;
    options.dataDir = dir_.path();
    options.contentDir = contentDir_;
    options.now = [this] { return now_.load(); };
    options.deliver = [this](const std::string& line) {
      // Deliveries may arrive on a server thread while the test reads the list in CodeFor, so both
      // take the lock.
      std::lock_guard lock(mutex_);
      delivered_.push_back(line);
    };
    server_ = std::make_unique<PracticeServer>(options);
    auto problem = server_->Start();
    ASSERT_FALSE(problem) << *problem;
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->Port());
  }

  void Restart() {
    server_->Stop();
    StartServer();
  }

  Answer Post(const std::string& path, const Json& body) {
    return Send(client_->Post(path, DumpJson(body), "application/json"));
  }
  Answer Get(const std::string& path) { return Send(client_->Get(path)); }

  static Answer Send(const httplib::Result& result) {
    Answer answer;
    if (!result) return answer;
    answer.status = result->status;
    answer.body = result->body;
    answer.json = ParseJson(result->body).value_or(Json());
    return answer;
  }

  static std::string E(const std::string& text) {
    return EncryptionDecryption(cipher_defaults::kCredentialKey, cipher_defaults::kCredentialIv)
        .AESEncryption(text);
  }

  // The default device stays the same, so repeated sign-ins are not refused as coming from another
  // device.
  Json LoginBody(const std::string& user, const std::string& password,
                 const std::string& device = "tablet-1") {
    const EncryptionDecryption cipher(cipher_defaults::kCredentialKey, cipher_defaults::kCredentialIv);
    return test::ManualLoginBody(cipher, user, password, device);
  }
  Answer Login(const std::string& user, const std::string& password) {
    return Post("/v1/vrls-login", LoginBody(user, password));
  }

  /// The last code delivered to `to`; empty when none was.
  std::string CodeFor(const std::string& to) {
    std::lock_guard lock(mutex_);
    static const std::regex line(R"(^code (\d{6}) for .* to (.*)$)");
    // Searches from the newest line back, so a code asked for again hides the earlier one for the
    // same recipient.
    for (auto it = delivered_.rbegin(); it != delivered_.rend(); ++it) {
      std::smatch match;
      if (std::regex_match(*it, match, line) && match[2] == to) return match[1];
    }
    return {};
  }

  /// How many notes of a kind (feedback, analytics, download) the server has kept.
  int Notes(const std::string& kind) {
    Database db;
    EXPECT_FALSE(db.Open((dir_.path() + "/keelmark-server.sqlite").toStdString()));
    // COUNT(*) yields one row even when nothing matches, so at(0) holds for a kind without notes.
    return static_cast<int>(db.Query("SELECT COUNT(*) FROM notes WHERE kind = ?", {kind}).at(0).Int(0));
  }

  QTemporaryDir dir_;
  QString contentDir_;
  std::atomic<std::int64_t> now_{1'750'000'000};
  std::mutex mutex_;
  std::vector<std::string> delivered_;
  // Declared after the clock, lock and list that its callbacks use, so it is destroyed before
  // them.
  std::unique_ptr<PracticeServer> server_;
  std::unique_ptr<httplib::Client> client_;
};

}  // namespace km::server
