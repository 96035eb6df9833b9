#pragma once
// A real HTTP server on a free loopback port, answering on its own thread for the length of a test.

#include <httplib.h>

#include <QString>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace km::test {

class LoopbackServer {
 public:
  /// `routes` registers the handlers before the server starts listening.
  explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes) {
    routes(server_);
    // One answer per connection, so that stopping never waits on a connection the client keeps open.
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~LoopbackServer() {
    Release();
    server_.stop();
    thread_.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int Port() const { return port_; }
  /// The address of `path` on this server, joined as given ("//x" stays "//x").
  QString Url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1").arg(port_) + path; }

  /// Called from a handler: holds the answer until the test releases it (or ten seconds pass).
  void Hold() {
    std::unique_lock lock(mutex_);
    released_.wait_for(lock, std::chrono::seconds(10), [this] { return open_; });
  }
  void Release() {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    released_.notify_all();
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool open_ = false;
};

}  // namespace km::test
