/*
 * Probes the server with plain GETs and reports an ended sign-in to it, in routines that suspend
 * until the HTTP call is done. The poll gets no result back from a probe: the answer lands in
 * isConnectedToInternet, and the poll reads that flag on its next turn.
 */
#include "state/connectivity.h"

#include <QUrlQuery>

#include "platform/engine.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/scheduler.h"

namespace km {

Connectivity::Connectivity(Engine& engine, Http& http, QString server, QObject* parent)
    : Behaviour(engine, parent), http_(http), server_(std::move(server)) {}

Routine Connectivity::checkInternetConnectionforAllCases(std::function<void(bool)> done) {
  HttpRequest request;
  request.method = QStringLiteral("GET");
  request.url = server_;
  auto call = http_.Send(request);
  // The lambda's reference to call stays valid while suspended, because call lives in the
  // coroutine's frame.
  co_await Until{[&call] { return call->Done(); }};
  done(call->Result().Ok());
}

void Connectivity::IsInternetConnection() {
  StartRoutine(checkInternetConnectionforAllCases([this](bool ok) { isConnectedToInternet = ok; }));
}

void Connectivity::CheckForNet() {
  // poll_ keeps the id of a finished poll, so the scheduler is asked whether it still runs; 0
  // means none was started yet.
  if (poll_ && engine().scheduler().Running(poll_)) return;
  poll_ = StartRoutine(Poll());
}

Routine Connectivity::Poll() {
  while (!isConnectedToInternet) {
    IsInternetConnection();
    co_await Wait{5};
  }
}

void Connectivity::SendSignOutNotice(const QString& token, const QString& userId, const QString& serial) {
  // Encoding keeps a "&" or "+" inside a value from being read as query syntax.
  auto encode = [](const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); };
  QString url = server_ + QStringLiteral("/login/logoutser.php?token=") + encode(token) +
                QStringLiteral("&userid=") + encode(userId) + QStringLiteral("&serialnumber=") +
                encode(serial) + QStringLiteral("&service=moodle_mobile_app");
  StartRoutine(Notice(std::move(url)));
}

Routine Connectivity::Notice(QString url) {
  HttpRequest request;
  request.method = QStringLiteral("GET");
  request.url = std::move(url);
  auto call = http_.Send(request);
  co_await Until{[&call] { return call->Done(); }};
  // Nothing depends on the answer; it is read only to see that it parses.
  if (call->Result().body.contains("status")) (void)ParseJson(call->Result().body.toStdString());
}

}  // namespace km
