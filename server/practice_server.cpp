#include "practice_server.h"

#include <httplib.h>

#include <QStandardPaths>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/log.h"
#include "service.h"

namespace km::server {

struct Listener {
  httplib::Server http;
  std::thread thread;
  // Atomic because the listening thread sets it while Start reads it.
  std::atomic<bool> ended{false};
  int port = 0;
};

QString DefaultDataDir() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/keelmark-server";
}

PracticeServer::PracticeServer(ServerOptions options) : options_(std::move(options)) {}

PracticeServer::~PracticeServer() { Stop(); }

std::optional<std::string> PracticeServer::Start() {
  if (listener_) return "already running";
  service_ = std::make_unique<Service>(options_, faults_);
  auto listener = std::make_unique<Listener>();
  // The handler keeps a bare pointer, which holds because Stop joins the listening thread before
  // it destroys the service.
  Service* service = service_.get();
  auto handle = [service](const httplib::Request& request, httplib::Response& response) {
    Reply reply = service->Dispatch(request.method, request);
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (reply.dropped) {
      // Half the body, then the connection closes: the client sees the answer cut off mid-way.
      auto body = std::make_shared<std::string>(std::move(reply.body));
      // The announced length is one byte more than the body, so the answer can't be complete: for
      // 100 bytes the client is promised 101 and gets 50. The shared pointer keeps the body alive
      // after this handler returns.
      response.set_content_provider(body->size() + 1, reply.type,
                                    [body](size_t offset, size_t, httplib::DataSink& sink) {
                                      if (offset == 0) sink.write(body->data(), body->size() / 2);
                                      return false;
                                    });
    } else {
      response.set_content(reply.body, reply.type);
    }
    LogInfo("keelmark-server " + request.method + " " + request.path + " " + std::to_string(reply.status));
  };
  listener->http.Get(".*", handle);
  listener->http.Post(".*", handle);
  // An exception out of Dispatch, such as one thrown by a database query, becomes a JSON answer
  // with status 500 and skips the log line above.
  listener->http.set_exception_handler(
      [](const httplib::Request&, httplib::Response& response, const std::exception_ptr&) {
        response.status = 500;
        response.set_content(R"({"status":"fail","message":"The server could not handle this request."})",
                             "application/json");
      });
  // Only SO_REUSEADDR: with the library's SO_REUSEPORT a second server would share a port in use.
  listener->http.set_socket_options([](socket_t socket) {
    int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  const char* host = "127.0.0.1";
  if (options_.port == 0) {
    listener->port = listener->http.bind_to_any_port(host);
  } else if (listener->http.bind_to_port(host, options_.port)) {
    listener->port = options_.port;
  }
  // Covers both ways of binding: a failed search for a free port gives a negative number, and a
  // failed fixed port leaves the initial 0.
  if (listener->port <= 0) {
    service_.reset();
    if (options_.port == 0) return "cannot listen on 127.0.0.1";
    return "port " + std::to_string(options_.port) + " on 127.0.0.1 is in use; choose another with --port";
  }
  // The port first, so that a server that can't listen leaves no data folder behind.
  if (auto problem = service->Open()) {
    service_.reset();
    return problem;
  }
  listener->http.set_payload_max_length(static_cast<size_t>(service->settings.Int("max_body_bytes")));
  // Uses the port actually bound, so with port 0 the address carries the one the system chose.
  service->base = "http://127.0.0.1:" + std::to_string(listener->port);
  // The routes are in place before the thread starts, so no request meets a half-filled set.
  AddSessionRoutes(*service);
  AddGameRoutes(*service);
  AddAccountRoutes(*service);
  AddFileRoutes(*service);
  Listener* raw = listener.get();
  listener->thread = std::thread([raw] {
    raw->http.listen_after_bind();
    // Also ends the wait below when listening fails at once; otherwise Start would loop forever.
    raw->ended = true;
  });
  // A stop that comes before the thread listens would be missed and leave the thread running.
  while (!raw->http.is_running() && !raw->ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  listener_ = std::move(listener);
  return std::nullopt;
}

void PracticeServer::Stop() {
  if (!listener_) {
    service_.reset();
    return;
  }
  // Emptying listener_ first makes a second Stop, such as the destructor's, take the short way
  // above.
  std::unique_ptr<Listener> listener = std::move(listener_);
  faults_.ClearAll();  // a held answer must not keep the server from stopping
  listener->http.stop();
  if (listener->thread.joinable()) listener->thread.join();
  service_.reset();
}

int PracticeServer::Port() const { return listener_ ? listener_->port : 0; }

std::string PracticeServer::BaseAddress() const { return service_ ? service_->base + "/" : std::string(); }

QString PracticeServer::DataDir() const {
  return options_.dataDir.isEmpty() ? DefaultDataDir() : options_.dataDir;
}

// Follows the data folder unless set: data in /srv/km puts the content in /srv/km/content.
QString PracticeServer::ContentDir() const {
  return options_.contentDir.isEmpty() ? DataDir() + "/content" : options_.contentDir;
}

QString PracticeServer::OutboxPath() const { return DataDir() + "/outbox.txt"; }

}  // namespace km::server
