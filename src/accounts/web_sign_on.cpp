#include "accounts/web_sign_on.h"

#include "accounts/login_form.h"
#include "accounts/login_request.h"
#include "accounts/registration.h"
#include "accounts/user_management_controller.h"
#include "home/shell.h"
#include "platform/log.h"
#include "platform/store.h"
#include "state/credential_cipher.h"
#include "state/game_data.h"
#include "state/store_arrays.h"

namespace km {
namespace {

const QString kReplyScheme = QStringLiteral("keelmark");

/// The values of a reply by position: the part between its first and second "?", split at "&",
/// and of each pair the part between its first and second "=". Nothing when the reply is malformed.
std::optional<QStringList> ReplyValues(const QString& message) {
  const QStringList parts = message.split(u'?');
  if (message.isEmpty() || parts.size() < 2) return std::nullopt;
  QStringList values;
  for (const QString& pair : parts[1].split(u'&')) {
    const QStringList sides = pair.split(u'=');
    if (sides.size() < 2) return std::nullopt;
    values.append(sides[1]);
  }
  if (values.size() < 3) return std::nullopt;
  return values;
}

int DefaultPort(const QUrl& url) { return url.port(url.scheme() == QLatin1String("https") ? 443 : 80); }

}  // namespace

WebSignOn::WebSignOn(UserManagementController& umc, QObject* parent) : QObject(parent), umc_(umc) {}

bool WebSignOn::SameOrigin(const QUrl& url) const {
  const QUrl server(umc_.request().Base());
  return url.isValid() && url.scheme() == server.scheme() &&
         url.host().compare(server.host(), Qt::CaseInsensitive) == 0 &&
         DefaultPort(url) == DefaultPort(server);
}

void WebSignOn::LoginwithMSAccount(const QString& panel) {
  LoginForm& form = *umc_.form();
  form.LoginWithApple = form.LoginWithGoogle = form.LoginWithSSOButton = false;
  MSActivePanel = panel;
  startscript& shell = umc_.shell();
  shell.ActivateLoadingBar();
  const QUrl address(umc_.request().Base() + QStringLiteral("/tesswebservice/sso.php?client=mobile"));
  LogInfo("loginurl: " + address.toString());
  SetPage(address);
  MSLoginPanel->Show();
  if (panel == QLatin1String("LogInPannel"))
    shell.Loginpanel->SetActive(false);
  else if (panel == QLatin1String("SignUpPanel"))
    umc_.registration()->MoblieNoPanel->SetActive(false);
  shell.DeactivateLoadingBar();
  form.LoginWithSSOButton = true;
}

void WebSignOn::DisableMSaccountPanel() {
  LogInfo("Disbale SSO Panel");
  MSLoginPanel->Hide();
  if (MSActivePanel == QLatin1String("SignUpPanel"))
    umc_.registration()->MoblieNoPanel->SetActive(true);
  else
    umc_.shell().Loginpanel->SetActive(true);
  SetPage({});
  LogInfo("SSO Panel disabled");
}

bool WebSignOn::OnNavigation(const QUrl& from, const QUrl& target, bool mainFrame) {
  if (target.scheme() != kReplyScheme) return false;
  // Any page, or a frame inside one, can navigate to the game's scheme: only the server's own page
  // speaks for the player.
  if (!mainFrame || !SameOrigin(from)) {
    LogWarning("a sign-on reply from a page of another origin was ignored");
    return true;
  }
  // Taken after the web view's own signal has returned: the reply lets the web view go.
  QMetaObject::invokeMethod(
      this, [this, message = target.toString(QUrl::FullyEncoded)] { HandleReply(message); },
      Qt::QueuedConnection);
  return true;
}

void WebSignOn::HandleReply(const QString& message) {
  if (page().isEmpty()) return;  // the web view is gone: this reply was taken already
  const auto values = ReplyValues(message);
  // The reply names the player and carries the sign-on's ticket: only its shape is logged.
  LogInfo(QStringLiteral("webview mesage: %1 values").arg(values ? values->size() : 0));
  DisableMSaccountPanel();
  if (!values) return;
  const QString status = values->at(0);
  if (!status.contains(QLatin1String("success"))) {
    LogWarning("Something went wrong with MS account");
    umc_.ShowSignInError(values->at(1));
    return;
  }
  held_ = true;
  status_ = status;
  userName_ = values->size() == 3 ? values->at(2) : QString();
  if (values->size() >= 4) {
    MS_username = values->at(2);
    MS_emailId = values->at(3);
  }
  SignIn();
}

bool WebSignOn::Resend() {
  if (!held_) return false;
  SignIn();
  return true;
}

void WebSignOn::SignIn() {
  LoginForm& form = *umc_.form();
  const EncryptionDecryption& cipher = umc_.cipher();
  auto encrypt = [&cipher](const QString& text) {
    return QString::fromStdString(cipher.AESEncryption(text.toStdString()));
  };
  umc_.gd().session.userName = userName_;
  LoginJSONAPI body;
  form.FillCommon(body);
  form.FillReactivation(body);
  body.username = encrypt(userName_);
  body.authenticationStatus = status_;
  body.name = encrypt(MS_username);
  body.email = encrypt(MS_emailId);
  body.login_method = QStringLiteral("sso");
  body.sso_system = QStringLiteral("microsoft");
  LoginAttempt attempt{LoginAttempt::Path::Provider, userName_, {}, {}};
  attempt.accepted = [this, status = status_] {
    KeyValueStore& store = umc_.store();
    store.SetString("authenticationStatus", status);
    store.SetString("login_method", QStringLiteral("sso"));
    store.SetString("sso_system", QStringLiteral("microsoft"));
    umc_.gd().session.isUserSSO = true;
    StoreArrays::SetBool(store, "isUserSSO", true);
  };
  umc_.StartLogin(body, std::move(attempt));
}

}  // namespace km
