/*
 * Posts one login body and turns its answer into the next screen. loginUserAPI, a coroutine,
 * writes the built-in tuning, sends the request and waits; it then sorts the outcome into server
 * out of reach, failed request, body that is no JSON object, or an object for FetchDataFromApi to
 * dispatch by status. Only a 200 with a token goes on to LoginSuccess::Process. The true or false
 * from there, or from the offline path, says whether the player is signed in, and a re-login of a
 * signed-in user that ends in false gets its earlier tuning back.
 */
#include "accounts/login_request.h"

#include "accounts/account_popups.h"
#include "accounts/login_form.h"
#include "accounts/login_success.h"
#include "accounts/remembered_sign_in.h"
#include "accounts/server_request.h"
#include "accounts/user_management_controller.h"
#include "accounts/volume_config.h"
#include "home/shell.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/reachability.h"
#include "platform/store.h"
#include "state/game_data.h"
#include "state/store_arrays.h"

namespace km {

// Empty members are written too, so each request carries the same keys. The two flags go out as
// JSON booleans, the rest as text.
QString LoginJSONAPI::ToJson() const {
  Json body = Json::object();
  auto text = [&body](const char* key, const QString& value) { body[key] = value.toStdString(); };
  text("username", username);
  text("password", password);
  text("deviceId", deviceId);
  text("deviceModel", deviceModel);
  text("operatingSystem", operatingSystem);
  text("service", service);
  text("deviceName", deviceName);
  text("domain", domain);
  text("serialnumber", serialnumber);
  text("version", version);
  text("appid", appid);
  text("token", token);
  text("authenticationStatus", authenticationStatus);
  text("name", name);
  text("email", email);
  body["signoutOtherDevices"] = signoutOtherDevices;
  text("login_method", login_method);
  text("sso_system", sso_system);
  text("user_profile_id", user_profile_id);
  text("h_kg", h_kg);
  body["cancel_account_deletion"] = cancel_account_deletion;
  text("cancel_account_deletion_otp", cancel_account_deletion_otp);
  return QString::fromStdString(DumpJson(body));
}

// QList<int>(n, v) holds n copies of v: PassingPercentage becomes ten entries of 70,
// question_timer twenty of 15. State and store are both overwritten, so a caller that needs the
// old values must copy them first.
void LoginRequest::SetLevels() {
  Tuning& t = umc_.gd().tuning;
  KeyValueStore& store = umc_.store();
  t.PassingPercentage = QList<int>(10, 70);
  t.bonus_percentage = QList<int>(10, 25);
  t.no_of_pause_allowed = QList<int>(10, 3);
  t.question_timer = QList<int>(20, 15);
  t.max_question_timer = QList<int>(20, 20);
  t.bonus_time = QList<int>(20, 10);
  t.max_mark_question = QList<int>(20, 5);
  VolumeConfig::StoreTuning(store, t);
}

// Both parameters are taken by value because the routine suspends: its frame has to own them, as
// the caller's objects may be gone when the answer arrives.
Routine LoginRequest::loginUserAPI(QString body, LoginAttempt attempt) {
  // A session that goes on keeps the server's tuning: a re-login that fails puts it back.
  const bool signedIn = attempt.path == LoginAttempt::Path::Relogin &&
                        umc_.store().GetString("IsLogIn") == QLatin1String("true");
  const Tuning kept = umc_.gd().tuning;
  SetLevels();
  const Endpoint endpoint{QStringLiteral("v1/vrls-login"), 120, true};
  // The body can carry the password and token, so it passes through Redact before it is logged.
  LogInfo("login request: " + Redact(body.toStdString()));
  auto call = umc_.http().Send(umc_.request().Build(endpoint, body));
  const Until arrived{[call] { return call->Done(); }};
  // Other code runs during this wait, so signedIn and kept describe the moment before the request.
  co_await arrived;
  const HttpResult& result = call->Result();
  bool signedInNow = false;
  // Asked before the result is looked at, so a server out of reach leads to the offline path
  // whatever the call returned. The networkError branch is left with requests that failed although
  // the server can be reached.
  if (!umc_.reachability().CanReach(QUrl(umc_.request().Base()))) {
    signedInNow = umc_.remembered().SetdataInCaseOfNoNet(attempt);
  } else if (result.networkError) {
    umc_.shell().DeactivateLoadingBar();
    umc_.shell().noInternet()->ShowRetitled(QStringLiteral("Something went wrong!"),
                                            QStringLiteral("Please wait a few minutes before you try again."),
                                            38);
  } else if (const auto answer = ParseJson(result.body.toStdString()); answer && answer->is_object()) {
    // An array or a bare number also parses as JSON but has no members to read, so it ends in the
    // unexpected-result message instead.
    signedInNow = FetchDataFromApi(result.status, result.body, *answer, attempt);
  } else {
    LogWarning("Invalid json");
    ShowUnexpected();
  }
  // A failed form sign-in keeps the built-in tuning, since signedIn is true for the Relogin path
  // only. State and store are put back together because SetLevels changed both.
  if (signedIn && !signedInNow) {
    umc_.gd().tuning = kept;
    VolumeConfig::StoreTuning(umc_.store(), kept);
  }
}

void LoginRequest::ShowUnexpected() {
  startscript& sc = umc_.shell();
  sc.DeactivateLoadingBar();
  sc.noInternet()->ShowRetitled(
      QStringLiteral("Something went wrong!"),
      QStringLiteral("We have received unexpected result. Please verify your account "
                     "details and try again after a few minutes."),
      34);
}

// True comes only from a 200 answer that Process accepted; the other branches show their message
// and leave the result false.
bool LoginRequest::FetchDataFromApi(int status, const QByteArray& text, const Json& answer,
                                    const LoginAttempt& attempt) {
  startscript& sc = umc_.shell();
  umc_.gd().connectivity().isConnectedToInternet = true;
  KeyValueStore& store = umc_.store();
  LoginForm& form = *umc_.form();
  AccountPopups& popups = *umc_.popups();
  // A login needs a token: the word alone somewhere in the answer is not one.
  const bool hasToken = !AnswerText(answer, "token").isEmpty();
  bool done = false;
  if (status == 200 && hasToken) {
    done = umc_.success().Process(text, answer, attempt);
    if (!done) ShowUnexpected();
  } else if (status == 200) {
    sc.DeactivateLoadingBar();
    umc_.ShowLoginPage();
    // A 200 without a token is a refusal explained in errorcode: an unknown user is told on the
    // form's own line, other texts open the general panel.
    const QString error = AnswerText(answer, "errorcode");
    if (error.contains(QLatin1String("User does not exist")))
      form.ShowError(error);
    else
      popups.ShowServerLoginErrorPanel();
  } else if (status == 600) {
    sc.DeactivateLoadingBar();
    popups.InvalidUserText->SetText(AnswerText(answer, "message"));
    popups.ShowInvalidUserpopUp();
  } else if (status == 601) {
    sc.DeactivateLoadingBar();
    const QString message = AnswerText(answer, "message");
    LogInfo("the account is locked: " + message);
    popups.LockUserText->SetText(message);
    // Status 601 covers more than one kind of lock, so the wording tells them apart. The match is
    // case-sensitive: "incorrect password" in small letters would leave the flag false.
    popups.Wrongpassword = message.contains(QLatin1String("Incorrect password")) ||
                           message.contains(QLatin1String("Maximum limit of wrong"));
    popups.ShowLockUserpopUp();
  } else if (status == 603) {
    // An account awaiting deletion keeps its reactivation keys for the next attempt.
    sc.DeactivateLoadingBar();
    umc_.gd().session.userName = AnswerText(answer, "username");
    umc_.gd().session.userEmailAddress = AnswerText(answer, "email");
    Q_EMIT umc_.accountDeletionPending(AnswerText(answer, "deletion_message"));
    return false;
  } else if (status == 604) {
    sc.DeactivateLoadingBar();
    Q_EMIT umc_.accountDeleted(AnswerText(answer, "message"));
  } else {
    LogWarning("login error");
    sc.DeactivateLoadingBar();
    umc_.ShowLoginPage();
    form.ShowError(AnswerText(answer, "errorcode"));
  }
  // Status 603 has returned by now. After any other status the reactivation request is spent, so a
  // 601, for example, does not carry it into the next attempt.
  store.SetString("cancel_account_deletion", QStringLiteral("false"));
  store.SetString("cancel_account_deletion_otp", QString(""));
  return done;
}

}  // namespace km
