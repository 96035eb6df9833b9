#include "accounts/server_request.h"

#include "home/player_panels.h"
#include "home/shell.h"
#include "platform/log.h"

namespace km {

QString AnswerText(const Json& object, std::string_view key) {
  return QString::fromStdString(JsonText(object, key));
}

ServerRequest::ServerRequest(Http& http, startscript& shell, QString base)
    : http_(http), shell_(shell), base_(std::move(base)) {}

HttpRequest ServerRequest::Build(const Endpoint& endpoint, const QString& text) const {
  HttpRequest request;
  request.method = QStringLiteral("POST");
  request.url = base_ + endpoint.path;
  request.body = text.toUtf8();
  request.timeout = endpoint.timeout;
  if (endpoint.jsonContentType) request.contentType = QStringLiteral("application/json");
  if (endpoint.acceptJson)
    request.headers.append(qMakePair(QByteArray("Accept"), QByteArray("application/json")));
  return request;
}

Routine ServerRequest::Post(Endpoint endpoint, QString text, AnswerSteps steps) {
  // The request goes out whatever the reminder did.
  if (endpoint.reminder && shell_.player) shell_.player->updates->ShowNewAppUpdateReminderPanel();
  auto call = http_.Send(Build(endpoint, text));
  const Until arrived{[call] { return call->Done(); }};
  co_await arrived;
  const HttpResult& result = call->Result();
  shell_.DeactivateLoadingBar();
  if (result.networkError || result.status >= 400) {
    LogWarning("request to " + endpoint.path.toStdString() + " failed: " + result.error.toStdString());
    shell_.ShowNoInternetPanel();
    co_return;
  }
  const auto answer = result.body.contains("status") ? ParseJson(result.body.toStdString()) : std::nullopt;
  if (!answer) {
    if (steps.noStatus) steps.noStatus();
    co_return;
  }
  if (AnswerText(*answer, "status") == QLatin1String("success")) {
    if (steps.success) steps.success(*answer);
  } else if (steps.failure) {
    steps.failure(*answer, AnswerText(*answer, "message"));
  }
}

}  // namespace km
