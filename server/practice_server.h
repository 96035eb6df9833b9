#pragma once
// keelmark-server: the least learning server that lets the game be played whole on one machine.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "faults.h"

namespace km::server {

struct ServerOptions {
  int port = 8470;  // 0 takes a free port
  QString dataDir;  // empty: the user's data location + "/keelmark-server"
  /// What is served under /content/ (level archives, covers, question pictures, the default avatar);
  /// empty: the data folder + "/content". Uploaded avatars stay in the data folder either way.
  QString contentDir;
  QString seedDir;  // empty: the seed folder of the source tree
  /// Unix seconds; the system clock when unset. Tests move it to make codes and sign-ins expire.
  std::function<std::int64_t()> now;
  /// Receives each line that delivers a one-time code; it is printed when unset. The outbox file
  /// gets it either way.
  std::function<void(const std::string&)> deliver;
};

class Service;
struct Listener;

class PracticeServer {
 public:
  explicit PracticeServer(ServerOptions options);
  ~PracticeServer();

  /// Opens the data folder and listens on 127.0.0.1 in a thread of its own. An error line when the
  /// data folder can't be used or the port is taken.
  std::optional<std::string> Start();
  void Stop();

  int Port() const;
  /// "http://127.0.0.1:<port>/", the base address the game is given.
  std::string BaseAddress() const;
  QString DataDir() const;
  /// Where level archives, covers, avatars and question pictures are served from.
  QString ContentDir() const;
  QString OutboxPath() const;
  Faults& faults() { return faults_; }

 private:
  ServerOptions options_;
  Faults faults_;
  std::unique_ptr<Service> service_;
  std::unique_ptr<Listener> listener_;
};

/// The data folder used when none is given.
QString DefaultDataDir();

}  // namespace km::server
