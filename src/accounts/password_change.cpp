/*
 * Takes the player from the change form to a confirmation panel. ChangePasswordApI checks the
 * three fields, sends the request and leaves two steps to run on the answer: success closes the
 * form, opens the confirmation and updates session and store, failure keeps the form open with a
 * message. Every local refusal goes through Refuse, so nothing is sent until all checks pass.
 * Closing the form, by hand or after success, empties the fields.
 */
#include "accounts/password_change.h"

#include "accounts/user_management_controller.h"
#include "home/shell.h"
#include "platform/store.h"
#include "state/credential_cipher.h"
#include "state/game_data.h"
#include "state/sound_manager.h"

namespace km {
namespace {

void Click() {
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySeButton2();
}

}  // namespace

// Writes the fields as they stand; enciphering is the caller's job and must be done before the
// struct is filled.
QString ChangePasswordJSONAPI::ToJson() const {
  Json body = Json::object();
  body["username"] = username.toStdString();
  body["token"] = token.toStdString();
  body["old_password"] = old_password.toStdString();
  body["new_password"] = new_password.toStdString();
  body["version"] = version.toStdString();
  return QString::fromStdString(DumpJson(body));
}

// The lift is declared before umc_ and so is built first; that is why it takes the parameter umc
// and not the member, which is not bound yet.
PasswordChange::PasswordChange(UserManagementController& umc, QObject* parent)
    : QObject(parent),
      lift(new KeyboardLift(umc.device(), 200,
                            {currentPasswordInputBox, newPasswordInputBox, changePasswordInputBox}, this)),
      umc_(umc) {
  for (Field* f : {currentPasswordInputBox, newPasswordInputBox, changePasswordInputBox})
    f->SetKind(QStringLiteral("password"));
  ChngPassmessage->SetVisible(false);
  for (Picture* p : {OldPassIcon, NewPassIcon, ChngPassIcon}) p->SetVisible(false);
}

void PasswordChange::ClearSecrets() {
  for (Field* f : {currentPasswordInputBox, newPasswordInputBox, changePasswordInputBox})
    f->SetText(QString());
}

// Message and marks from an earlier try are hidden here, but the fields are not touched: they were
// emptied when the form was last closed.
void PasswordChange::ShowChangePasswordPanel() {
  Click();
  ChngPassmessage->SetVisible(false);
  for (Picture* p : {OldPassIcon, NewPassIcon, ChngPassIcon}) p->SetVisible(false);
  changePasswordPanel->Show();
}

void PasswordChange::OnClickChangepasswordPanel() {
  Click();
  changePasswordPanel->Hide();
  ClearSecrets();
}

void PasswordChange::OnClickConfirmpasswordPanel() {
  Click();
  confirmChangePanel->Hide();
}

// Only switches marks on, so the caller must have hidden the old ones. It returns void, which lets
// each check refuse and leave in one statement.
void PasswordChange::Refuse(const QString& message, std::initializer_list<Picture*> marks) {
  ChngPassmessage->SetText(message);
  ChngPassmessage->SetVisible(true);
  for (Picture* p : marks) p->SetVisible(true);
}

void PasswordChange::ChangePasswordApI() {
  for (Picture* p : {OldPassIcon, NewPassIcon, ChngPassIcon}) p->SetVisible(false);
  const QString current = currentPasswordInputBox->text(), next = newPasswordInputBox->text(),
                again = changePasswordInputBox->text();
  // The checks run from the top field down and stop at the first that fails, so the player sees
  // one message at a time.
  if (current.isEmpty()) return Refuse(QStringLiteral("Please enter current password."), {OldPassIcon});
  if (next.isEmpty()) return Refuse(QStringLiteral("Please enter new password."), {NewPassIcon});
  // The empty case was caught above and has its own message; here "abc" (3) is refused and "abcd"
  // (4) passes.
  if (next.size() < 4)
    return Refuse(QStringLiteral("New password must be at least 4 characters long."), {NewPassIcon});
  if (again.isEmpty()) return Refuse(QStringLiteral("Please confirm new password."), {ChngPassIcon});
  if (next != again)
    return Refuse(QStringLiteral("New password and confirm password does not match."),
                  {NewPassIcon, ChngPassIcon});
  const EncryptionDecryption& cipher = umc_.cipher();
  // The lambda holds a reference to the cipher, and the success step keeps a copy of the lambda,
  // so the cipher must outlive the request.
  auto enciphered = [&cipher](const QString& plain) {
    return QString::fromStdString(cipher.AESEncryption(plain.toStdString()));
  };
  const Session& s = umc_.gd().session;
  // The values are matched to the struct by position and all are QStrings, so a swapped pair would
  // still compile.
  const ChangePasswordJSONAPI body{enciphered(umc_.store().GetString("username")), s.token,
                                   enciphered(current), enciphered(next), s.ApplicationVersion};
  umc_.shell().ActivateLoadingBar();
  AnswerSteps steps;
  // next is captured by value: closing the form empties the input box before the new password is
  // used below.
  steps.success = [this, next, enciphered](const Json&) {
    ChngPassIcon->SetVisible(false);
    ChngPassmessage->SetVisible(false);
    OldPassIcon->SetVisible(false);
    OnClickChangepasswordPanel();
    Click();
    confirmChangePanel->Show();
    umc_.gd().session.Password = enciphered(next);
    umc_.store().SetString("password", next);
  };
  // Whatever the server objects to, the mark goes to the current password; the fields keep their
  // text for another try.
  steps.failure = [this](const Json&, const QString& message) {
    OldPassIcon->SetVisible(true);
    ChngPassIcon->SetVisible(false);
    ChngPassmessage->SetText(message);
    ChngPassmessage->SetVisible(true);
  };
  Endpoint endpoint{QStringLiteral("/login/qdr_change_password.php"), 120};
  endpoint.reminder = true;
  umc_.StartRoutine(umc_.request().Post(endpoint, body.ToJson(), steps));
}

}  // namespace km
