/*
 * Collects a star rating and a comment and posts them as JSON. Opening clears the texts and the
 * lit stars, and closing resets the rating. A "success" answer closes the form and shows a short
 * thanks; any other status shows the server's message and leaves the form open.
 */
#include "home/feedback.h"

#include "home/shell.h"
#include "home/update_prompts.h"
#include "platform/http.h"
#include "platform/json.h"
#include "state/game_data.h"
#include "state/sound_manager.h"

namespace km {

Feedback::Feedback(Engine& engine, GameData& gd, Http& http, startscript& shell, UpdatePrompts& prompts,
                   QObject* parent)
    : Behaviour(engine, parent), gd_(gd), http_(http), shell_(shell), prompts_(prompts) {}

void Feedback::ShowFeedBackPanel() {
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySeButton2();
  FeedBackMsg->SetText({});
  ErrorMsgOfFeedback->SetText({});
  SetStarsOn(0);
  feedbackPanel->Show();
}

void Feedback::onclkfeedbackstar(int starnum) {
  if (starnum >= 1 && starnum <= 5) SetStarsOn(starnum);
  SetStarVal(starnum);
}

void Feedback::OncliCkFeedBackPanel() {
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySeButton2();
  feedbackPanel->Hide();
  SetStarVal(0);
}

void Feedback::SendFeedBack() {
  const QString comment = FeedBackMsg->text();
  // A rating of 3 or less, including 0 for no star chosen, needs a comment; 4 or 5 may go without
  // one.
  if (StarVal() <= 3 && comment.isEmpty()) {
    ErrorMsgOfFeedback->SetText(QStringLiteral("Feedback field required"));
    return;
  }
  Json body = Json::object();
  body["username"] = gd_.session.userName.toStdString();
  body["comment"] = comment.toStdString();
  body["rating"] = std::to_string(StarVal());
  StartRoutine(FeedbackAPI(QByteArray::fromStdString(DumpJson(body))));
}

// Takes the data by value, so the coroutine owns it whatever the caller does.
Routine Feedback::FeedbackAPI(QByteArray data) {
  prompts_.ShowNewAppUpdateReminderPanel();
  HttpRequest request;
  request.url = gd_.IPServer() + QStringLiteral("/tesswebservice/qdr_user_feedback.php");
  request.body = std::move(data);
  request.timeout = 120;
  auto call = http_.Send(std::move(request));
  co_await Until{[&call] { return call->Done(); }};
  const HttpResult& result = call->Result();
  if (result.networkError || result.status >= 400) {
    // The form stays open, so the retry sends the same feedback again.
    shell_.ShowNoInternetPanel();
    co_return;
  }
  if (!result.body.contains("status")) co_return;
  const auto answer = ParseJson(result.body.toStdString());
  if (!answer || !answer->is_object()) co_return;
  if (JsonText(*answer, "status") == "success") {
    // Closing also resets StarVal, so the next form starts unrated.
    OncliCkFeedBackPanel();
    showThanksfeedbackPanel();
  } else {
    ErrorMsgOfFeedback->SetText(QString::fromStdString(JsonText(*answer, "message")));
  }
}

void Feedback::showThanksfeedbackPanel() {
  thanksfeedbackpanel->StartAnimation(QStringLiteral("Show"), 1);
  // The cast drops the fraction: opacity 0.9 becomes 0, so a panel that is partly faded is left
  // alone by this delayed call.
  Invoke(QStringLiteral("StartTimerToHidethanksfeedbackPanel"), 2, [this] {
    if (thanksfeedbackpanel->active() && int(thanksfeedbackpanel->opacity()) == 1)
      thanksfeedbackpanel->Hide();
  });
}

}  // namespace km
