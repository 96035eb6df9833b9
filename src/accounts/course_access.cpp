#include "accounts/course_access.h"

#include "accounts/user_management_controller.h"
#include "home/shell.h"
#include "state/game_data.h"

namespace km {

CourseAccess::CourseAccess(UserManagementController& umc, QObject* parent) : QObject(parent), umc_(umc) {
  ErrorOfInvalidPanel->SetVisible(false);
  // Each refusal opens the pop-up without the last request's error.
  connect(umc_.popups()->InvalidUserPopUp, &Panel::fired, this, [this](const QString& trigger) {
    if (trigger == QLatin1String("Show")) ErrorOfInvalidPanel->SetVisible(false);
  });
}

void CourseAccess::ReqForAccess() {
  umc_.shell().ActivateLoadingBar();
  Json body = Json::object();
  body["username"] = umc_.gd().session.userName.toStdString();
  AnswerSteps steps;
  steps.success = [this](const Json& answer) {
    umc_.popups()->HideInvalidUserPopUp();
    umc_.shell().RegContratsText->SetText(AnswerText(answer, "message"));
    umc_.shell().ShowConfirmRegisterPanel();
  };
  steps.failure = [this](const Json&, const QString& message) {
    ErrorOfInvalidPanel->SetText(message);
    ErrorOfInvalidPanel->SetVisible(true);
  };
  umc_.StartRoutine(
      umc_.request().Post({QStringLiteral("/tesswebservice/qdr_subscribe_user_to_courses.php"), 120},
                          QString::fromStdString(DumpJson(body)), steps));
}

}  // namespace km
