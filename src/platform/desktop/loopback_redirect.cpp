#include "platform/desktop/loopback_redirect.h"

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

}  // namespace

struct LoopbackRedirect::Listener {
  httplib::Server server;
  std::thread thread;
  int port = -1;
  mutable std::mutex mutex;
  std::optional<QMap<QString, QString>> answer;
};

LoopbackRedirect::LoopbackRedirect() : listener_(std::make_unique<Listener>()) {
  Listener& l = *listener_;
  l.server.Get("/", [&l](const httplib::Request& request, httplib::Response& response) {
    {
      std::lock_guard lock(l.mutex);
      if (!l.answer) {
        QMap<QString, QString> query;
        // The first of a repeated name counts: params is ordered by name, then as sent.
        for (const auto& [name, value] : request.params) {
          const QString key = QString::fromStdString(name);
          if (!query.contains(key)) query.insert(key, QString::fromStdString(value));
        }
        l.answer = std::move(query);
      }
    }
    response.set_header("Cache-Control", "no-store");
    response.set_content(kPage, "text/html; charset=utf-8");
  });
  // One answer per connection, so that stopping never waits on a tab that keeps its connection.
  l.server.set_keep_alive_max_count(1);
  l.port = l.server.bind_to_any_port("127.0.0.1");
  if (l.port <= 0) return;
  l.thread = std::thread([&l] { l.server.listen_after_bind(); });
  // A stop before the loop runs would be missed and the join would wait for ever.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!l.server.is_running() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
}

LoopbackRedirect::~LoopbackRedirect() {
  listener_->server.stop();
  if (listener_->thread.joinable()) listener_->thread.join();
}

bool LoopbackRedirect::Listening() const { return listener_->port > 0; }

QString LoopbackRedirect::Address() const {
  return QStringLiteral("http://127.0.0.1:%1/").arg(listener_->port);
}

std::optional<QMap<QString, QString>> LoopbackRedirect::Answer() const {
  std::lock_guard lock(listener_->mutex);
  return listener_->answer;
}

}  // namespace km
