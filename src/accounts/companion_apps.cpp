/*
 * Passes a sign-in between this app and its companions as JSON in the launch extra "arg1".
 * Outgoing, Arg1 builds it from the store for the app being opened. Incoming, ReadLaunchExtra
 * parses it into held_, LoginUserFromOtherApp sends it as a login, and Store runs only from the
 * attempt's accepted step, so this class writes nothing to the store for a refused hand-over.
 * held_ stays filled afterwards, which lets LoginUserFromOtherApp be called again.
 */
#include "accounts/companion_apps.h"

#include "accounts/login_form.h"
#include "accounts/login_request.h"
#include "accounts/server_request.h"
#include "accounts/user_management_controller.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/store.h"
#include "state/credential_cipher.h"
#include "state/game_data.h"
#include "state/sound_manager.h"
#include "state/store_arrays.h"

namespace km {

QString LoginUserwithToken::ToJson() const {
  Json out = Json::object();
  out["username"] = username.toStdString();
  out["token"] = token.toStdString();
  out["sso"] = sso.toStdString();
  out["sso_system"] = sso_system.toStdString();
  out["password"] = password.toStdString();
  return QString::fromStdString(DumpJson(out));
}

CompanionApps::CompanionApps(UserManagementController& umc, AppLauncher& launcher, Targets targets,
                             QObject* parent)
    : QObject(parent), umc_(umc), launcher_(launcher), targets_(std::move(targets)) {}

void CompanionApps::OpenReelhavenApp() {
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySeButton1();
  OpenApp(targets_.video.package, targets_.video.storePage);
}

void CompanionApps::OpenGuidewellApp() {
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySeButton1();
  OpenApp(targets_.mentoring.package, targets_.mentoring.storePage);
}

QString CompanionApps::Arg1(const QString& package) const {
  const KeyValueStore& store = umc_.store();
  // Both keys are required; if either is missing the result is empty, and OpenApp still passes
  // "arg1" with that empty text.
  if (!store.HasKey("username") || !store.HasKey("token")) return {};
  LoginUserwithToken out;
  out.username = store.GetString("username");
  // The mentoring app gets the token kept for it; any other package gets the main one.
  out.token =
      package == targets_.mentoring.package ? store.GetString("tokenMentors") : store.GetString("token");
  out.sso = StoreArrays::GetBool(store, "isUserSSO") ? QStringLiteral("True") : QStringLiteral("False");
  // An empty sso_system stands for a manual sign-in, the form in which Store saves it.
  out.sso_system =
      store.GetString("sso_system").isEmpty() ? QStringLiteral("manual") : store.GetString("sso_system");
  if (!umc_.gd().session.isUserSSO) out.password = store.GetString("password");
  return out.ToJson();
}

void CompanionApps::OpenApp(const QString& package, const QUrl& storePage) {
  launcher_.Open(package, storePage, {{QStringLiteral("arg1"), Arg1(package)}});
}

bool CompanionApps::ReadLaunchExtra(const LaunchExtras& extras) {
  const auto it = std::find_if(extras.begin(), extras.end(),
                               [](const auto& extra) { return extra.first == QLatin1String("arg1"); });
  if (it == extras.end()) return false;
  const auto json = ParseJson(it->second.toStdString());
  // Text that is not JSON, or JSON that is not an object, such as "[1]", is turned down before
  // held_ or the form change.
  if (!json || !json->is_object()) {
    LogWarning("the sign-in handed over at the start could not be read");
    return false;
  }
  LoginUserwithToken handed{AnswerText(*json, "username"), AnswerText(*json, "token"),
                            AnswerText(*json, "sso"), AnswerText(*json, "sso_system"),
                            AnswerText(*json, "password")};
  LogInfo("handed over: " + handed.username + " sso " + handed.sso + " " + handed.sso_system);
  held_ = std::move(handed);
  // Set before LoginUserFromOtherApp, so the form already has the mark when it fills the body.
  umc_.form()->LoginFromAnotherApp = true;
  LoginUserFromOtherApp();
  return true;
}

void CompanionApps::LoginUserFromOtherApp() {
  LogInfo("LoginUserFromOtherApp");
  if (!held_) return;
  // A copy, because the accepted step runs later and must store the sign-in that was sent, even if
  // held_ has been replaced by then.
  const LoginUserwithToken handed = *held_;
  const KeyValueStore& store = umc_.store();
  // A hand-over without "sso" takes the current session's kind; otherwise "True" and "true" both
  // count as single sign-on and other text does not.
  const bool sso =
      handed.sso.isEmpty() ? umc_.gd().session.isUserSSO : handed.sso.toLower() == QLatin1String("true");
  umc_.gd().session.userName = handed.username;
  LoginJSONAPI body;
  umc_.form()->FillCommon(body);
  body.username = QString::fromStdString(umc_.cipher().AESEncryption(handed.username.toStdString()));
  body.token = handed.token;
  if (sso && store.HasKey("authenticationStatus"))
    body.authenticationStatus = store.GetString("authenticationStatus");
  body.login_method = QStringLiteral("manual");
  LoginAttempt attempt{LoginAttempt::Path::HandOver, handed.username, handed.password, handed.token};
  attempt.accepted = [this, handed] { Store(handed); };
  umc_.StartLogin(body, std::move(attempt));
}

void CompanionApps::Store(const LoginUserwithToken& handed) const {
  KeyValueStore& store = umc_.store();
  LoginForm& form = *umc_.form();
  store.SetString("password", handed.password);
  store.SetString("username", handed.username);
  store.SetString("token", handed.token);
  store.SetString("login_method", QStringLiteral("manual"));
  // Without "sso" the session's and the stored kind stay as they are.
  if (!handed.sso.isEmpty()) {
    umc_.gd().session.isUserSSO = handed.sso.toLower() == QLatin1String("true");
    StoreArrays::SetBool(store, "isUserSSO", umc_.gd().session.isUserSSO);
  }
  if (handed.sso_system == QLatin1String("manual")) {
    // Arg1 turns the empty value back into "manual" when this sign-in is handed on.
    store.SetString("sso_system", QString(""));
    return;
  }
  store.SetString("sso_system", handed.sso_system);
  struct PathMark {
    const char* system;
    const char* key;
    bool* flag;
  };
  const PathMark marks[] = {{"apple", "LoginWithApple", &form.LoginWithApple},
                            {"google", "LoginWithGoogle", &form.LoginWithGoogle},
                            {"microsoft", "LoginWithSSOButton", &form.LoginWithSSOButton}};
  // For "google" this sets the form's LoginWithGoogle and the stored key of the same name; a
  // system not listed sets no mark.
  for (const PathMark& mark : marks) {
    if (handed.sso_system != QLatin1String(mark.system)) continue;
    *mark.flag = true;
    StoreArrays::SetBool(store, mark.key, true);
  }
  // For these two systems the handed username is also kept as the provider's identifier.
  if (handed.sso_system == QLatin1String("apple")) store.SetString("AppleUserId", handed.username);
  if (handed.sso_system == QLatin1String("google")) store.SetString("GoogleUserId", handed.username);
}

}  // namespace km
