#pragma once
// The one pattern of every exchange with the learning server: build the request, wait for it without
// holding up the frame loop, and react to the answer.

#include <QString>
#include <functional>

#include "platform/http.h"
#include "platform/json.h"
#include "platform/routine.h"

namespace km {

class startscript;

/// Where a request goes and how it is sent.
struct Endpoint {
  QString path;          // appended to the base address exactly as written
  double timeout = 120;  // seconds; 0 for none
  bool jsonContentType = false;
  bool acceptJson = false;
  bool reminder = false;  // the update reminder runs first; it may sign the player out
};

/// What a routine does with the answer. "status" and "message" are read with quotes removed.
struct AnswerSteps {
  std::function<void(const Json& answer)> success;
  std::function<void(const Json& answer, const QString& message)> failure;
  std::function<void()> noStatus;
};

/// A value of a server answer as text: strings decoded, every double quote removed, empty when missing.
QString AnswerText(const Json& object, std::string_view key);

class ServerRequest {
 public:
  ServerRequest(Http& http, startscript& shell, QString base);

  const QString& Base() const { return base_; }
  HttpRequest Build(const Endpoint& endpoint, const QString& text) const;
  /// Posts `text` and runs the steps; a failure or an error status shows the no-internet panel. The
  /// loading bar is hidden in every case.
  Routine Post(Endpoint endpoint, QString text, AnswerSteps steps);

 private:
  Http& http_;
  startscript& shell_;
  QString base_;
};

}  // namespace km
