/*
 * Checks whether cloud sign-in is configured and posts a Google ID token to the configured
 * address. CheckDependencies judges the address alone and sends nothing. SignInWithGoogleIdToken
 * starts the Exchange routine, which waits a frame, sends the token, waits for the answer and
 * calls `done` once on whichever path it ends.
 */
#include "platform/desktop/desktop_cloud_auth.h"

#include "platform/desktop/google_endpoints.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/log.h"

namespace km {

DesktopCloudAuth::DesktopCloudAuth(Engine& engine, Http& http, QUrl address, QObject* parent)
    : Behaviour(engine, parent), http_(http), address_(std::move(address)) {}

void DesktopCloudAuth::CheckDependencies(std::function<void(const CloudDependencies&)> done) {
  CloudDependencies dependencies{.checked = true};
  if (address_.isEmpty())
    dependencies.status = QStringLiteral("UnavailableMissing");
  else if (!SafeEndpoint(address_))
    dependencies.status = QStringLiteral("UnavailableInvalid");
  else
    dependencies.status = QStringLiteral("Available");
  // Handed over through Invoke, so `done` does not run inside the caller's own call.
  Invoke(QStringLiteral("cloud_dependencies"), 0,
         [done = std::move(done), dependencies] { done(dependencies); });
}

void DesktopCloudAuth::SignInWithGoogleIdToken(const QString& idToken,
                                               std::function<void(const CloudSignInResult&)> done) {
  StartRoutine(Exchange(idToken, std::move(done)));
}

// Both parameters are taken by value: the routine goes on after the caller's arguments are gone.
Routine DesktopCloudAuth::Exchange(QString idToken, std::function<void(const CloudSignInResult&)> done) {
  // Always at a frame, never from inside the call that asked.
  co_await NextFrame{};
  if (!SafeEndpoint(address_) || idToken.isEmpty()) {
    done({.code = 0, .message = QStringLiteral("Cloud sign-in is not available")});
    co_return;
  }
  const Json body = {{"idToken", idToken.toStdString()}, {"provider", "google"}};
  auto call = http_.Send({.url = address_.toString(),
                          .body = QByteArray::fromStdString(DumpJson(body)),
                          .contentType = QStringLiteral("application/json"),
                          .timeout = 60});
  // `call` lives in the routine's own frame, so the reference stays valid while the routine is
  // suspended.
  co_await Until{[&call] { return call->Done(); }};
  const HttpResult& result = call->Result();
  if (result.networkError) {
    done({.code = kNoAnswer, .message = QStringLiteral("No answer from the sign-in service")});
    co_return;
  }
  if (result.Ok()) {
    LogInfo("cloud sign-in accepted the Google account");
    done({.ok = true});
    co_return;
  }
  // The HTTP status is the fallback. A 400 whose body holds {"error": {"code": 7}} reports code 7
  // with the general message; a 400 with an unreadable body reports 400.
  CloudSignInResult failed{
      .code = result.status,
      .message = QStringLiteral("The sign-in service refused the account (HTTP %1)").arg(result.status)};
  const auto json = ParseJson(result.body.toStdString());
  if (json && json->is_object() && json->contains("error") && (*json)["error"].is_object()) {
    const Json& error = (*json)["error"];
    if (error.contains("code") && error["code"].is_number_integer()) failed.code = error["code"].get<int>();
    if (error.contains("message") && error["message"].is_string())
      failed.message = QString::fromStdString(error["message"].get<std::string>());
  }
  LogWarning(QStringLiteral("cloud sign-in refused: %1 %2").arg(failed.code).arg(failed.message));
  done(failed);
}

}  // namespace km
