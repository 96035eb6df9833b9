#include "platform/desktop/loopback_listener.h"

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace km {
namespace {

// Shown in the browser tab; fixed text, nothing of the answer is echoed back.
constexpr const char* kPage =
    "<!doctype html><html><head><meta charset=\"utf-8\"><title>Keelmark</title></head>"
    "<body style=\"font-family:sans-serif;background:#021C39;color:#F4F7FA;text-align:center;"
    "padding-top:20vh\"><h1>Keelmark</h1><p>You can close this tab and go back to the game.</p>"
    "</body></html>";

class HttpListener final : public LoopbackListener {
 public:
  HttpListener() {
    server_.Get("/", [this](const httplib::Request& request, httplib::Response& response) {
      {
        std::lock_guard lock(mutex_);
        if (!answer_) {
          QMap<QString, QString> query;
          // The first of a repeated name counts: params is ordered by name, then as sent.
          for (const auto& [name, value] : request.params) {
            const QString key = QString::fromStdString(name);
            if (!query.contains(key)) query.insert(key, QString::fromStdString(value));
          }
          answer_ = std::move(query);
        }
      }
      response.set_header("Cache-Control", "no-store");
      response.set_content(kPage, "text/html; charset=utf-8");
    });
    // One answer per connection, so that stopping never waits on a tab that keeps its connection.
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the loop runs would be missed and the join would wait for ever.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!server_.is_running() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
  }

  ~HttpListener() override {
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }

  HttpListener(const HttpListener&) = delete;
  HttpListener& operator=(const HttpListener&) = delete;

  int Port() const override { return port_; }

  std::optional<QMap<QString, QString>> Answer() const override {
    std::lock_guard lock(mutex_);
    return answer_;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = -1;
  mutable std::mutex mutex_;
  std::optional<QMap<QString, QString>> answer_;
};

}  // namespace
}  // namespace km

extern "C" __attribute__((visibility("default"))) km::LoopbackListener* km_open_loopback() {
  return new km::HttpListener();
}
