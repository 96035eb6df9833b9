/*
 * Sends one event to the learning server when the app loses focus. OnFocus has OfftrayData gather
 * the course, quiz and question on screen, ToJson turns them into text, and a routine sends that
 * text and waits without acting on the outcome.
 */
#include "voyage/analytics.h"

#include "platform/http.h"
#include "platform/json.h"
#include "state/level_play.h"
#include "state/session.h"
#include "state/tuning.h"

namespace km {

std::string Analytics_JSONAPI::ToJson() const {
  Json body = Json::object();
  body["course_ref"] = course_ref.toStdString();
  body["quiz_ref"] = quiz_ref.toStdString();
  body["question_ref"] = question_ref.toStdString();
  body["event_action"] = event_action.toStdString();
  body["event_category"] = event_category.toStdString();
  body["event_label"] = event_label.toStdString();
  body["tokenid"] = tokenid.toStdString();
  return DumpJson(body);
}

Analytics::Analytics(Engine& engine, QObject* parent, Needs needs)
    : Behaviour(engine, parent), needs_(std::move(needs)) {}

Analytics_JSONAPI Analytics::OfftrayData() const {
  const int g = needs_.tuning.GlobalIndex(needs_.level.selectedVol, needs_.level.selectedLev);
  const QString event = QStringLiteral("APP_OFFTRAY");
  // Filled by position, so this order must match the declaration of the fields; the one event name
  // serves as action, category and label.
  return {needs_.tuning.LevelCourseIdArray.value(g),
          needs_.tuning.LevelQuizIdArray.value(g),
          needs_.question ? needs_.question() : QString(),
          event,
          event,
          event,
          needs_.session.token};
}

void Analytics::OnFocus(bool focused) {
  if (!focused) StartRoutine(Analytics_API(OfftrayData().ToJson()));
}

// The body comes by value because the caller's string is a temporary; the routine's own copy
// outlives the call to StartRoutine.
Routine Analytics::Analytics_API(std::string body) {
  HttpRequest request;
  request.url = needs_.server + QStringLiteral("/tesswebservice/qdr_analytics.php");
  request.body = QByteArray::fromStdString(body);
  request.timeout = kTimeout;
  auto call = needs_.http.Send(std::move(request));
  // The answer, and any failure, change nothing.
  co_await Until{[&call] { return call->Done(); }};
}

}  // namespace km
