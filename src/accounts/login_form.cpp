#include "accounts/login_form.h"

#include "accounts/account_popups.h"
#include "accounts/login_request.h"
#include "accounts/user_management_controller.h"
#include "accounts/web_sign_on.h"
#include "home/shell.h"
#include "platform/device_info.h"
#include "platform/log.h"
#include "platform/store.h"
#include "state/credential_cipher.h"
#include "state/game_data.h"
#include "state/store_arrays.h"

namespace km {

LoginForm::LoginForm(UserManagementController& umc, QObject* parent)
    : QObject(parent),
      lift(new KeyboardLift(umc.device(), 300, {usernameInputBox, passwordInputBox}, this)),
      umc_(umc) {
  usernameInputBox->SetPlaceholder(QStringLiteral("User name"));
  passwordInputBox->SetPlaceholder(QStringLiteral("Password"));
  passwordInputBox->SetKind(QStringLiteral("password"));
  ErrorMessageText->SetVisible(false);
}

void LoginForm::ShowError(const QString& text) {
  ErrorMessageText->SetText(text);
  ErrorMessageText->SetVisible(true);
}

void LoginForm::Clear() {
  ErrorMessageText->SetText(QString());
  passwordInputBox->SetText(QString());
  usernameInputBox->SetText(QString());
}

void LoginForm::FillCommon(LoginJSONAPI& body) const {
  GameData& gd = umc_.gd();
  gd.session.serial = umc_.DeviceId();
  body.deviceId = gd.session.serial;
  body.deviceModel = device_info::Model();
  body.operatingSystem = device_info::OperatingSystem();
  body.serialnumber = gd.session.serial;
  body.version = gd.session.ApplicationVersion;
  body.appid = device_info::AppIdentifier();
  body.signoutOtherDevices = gd.session.signoutOtherDevices;
  body.h_kg = gd.LoginH_KGKey();
}

void LoginForm::FillReactivation(LoginJSONAPI& body) const {
  const KeyValueStore& store = umc_.store();
  body.cancel_account_deletion =
      store.GetString("cancel_account_deletion").toLower() == QLatin1String("true");
  body.cancel_account_deletion_otp = store.GetString("cancel_account_deletion_otp");
}

void LoginForm::loginUser() {
  LogInfo("login using normal");
  KeyValueStore& store = umc_.store();
  LoginWithSSOButton = LoginWithApple = LoginWithGoogle = LoginFromAnotherApp = false;
  umc_.gd().session.isUserSSO = false;
  for (const char* key : {"LoginWithSSOButton", "LoginWithApple", "LoginWithGoogle", "isUserSSO"})
    StoreArrays::SetBool(store, key, false);
  umc_.shell().ActivateLoadingBar();
  const QString name = usernameInputBox->text();
  const QString password = passwordInputBox->text();
  if (name.isEmpty() || password.isEmpty()) {
    umc_.shell().DeactivateLoadingBar();
    ShowError(name.isEmpty() ? QStringLiteral("Please enter username.")
                             : QStringLiteral("Please enter password."));
    return;
  }
  ErrorMessageText->SetVisible(false);
  const EncryptionDecryption& cipher = umc_.cipher();
  LoginJSONAPI body;
  FillCommon(body);
  umc_.gd().session.userName = name;
  umc_.gd().session.Password = QString::fromStdString(cipher.AESEncryption(password.toStdString()));
  body.username = QString::fromStdString(cipher.AESEncryption(name.toStdString()));
  body.password = umc_.gd().session.Password;
  body.login_method = QStringLiteral("manual");
  FillReactivation(body);
  store.SetString("login_method", QStringLiteral("manual"));
  store.SetString("sso_system", QString(""));
  umc_.StartLogin(body, {LoginAttempt::Path::Form, name, password, {}});
}

void LoginForm::loginUserFromPlayerPref() {
  KeyValueStore& store = umc_.store();
  umc_.shell().ActivateLoadingBar();
  const QString name = store.GetString("username");
  const QString password = store.GetString("password");
  const EncryptionDecryption& cipher = umc_.cipher();
  umc_.gd().session.userName = name;
  LoginJSONAPI body;
  FillCommon(body);
  body.username = QString::fromStdString(cipher.AESEncryption(name.toStdString()));
  body.password = QString::fromStdString(cipher.AESEncryption(password.toStdString()));
  // The name and address of a web sign-on belong to the player only while that is how they signed in.
  if (LoginWithSSOButton) {
    body.name = QString::fromStdString(cipher.AESEncryption(umc_.webSignOn()->MS_username.toStdString()));
    body.email = QString::fromStdString(cipher.AESEncryption(umc_.webSignOn()->MS_emailId.toStdString()));
  }
  if (store.HasKey("authenticationStatus"))
    body.authenticationStatus = store.GetString("authenticationStatus");
  body.login_method = QStringLiteral("sso");
  body.sso_system = QStringLiteral("microsoft");
  FillReactivation(body);
  store.SetString("login_method", body.login_method);
  store.SetString("sso_system", body.sso_system);
  umc_.StartLogin(body, {LoginAttempt::Path::Relogin, name, password, {}});
}

void LoginForm::SignOutFromAllTheDevices() {
  umc_.gd().session.signoutOtherDevices = true;
  if (!umc_.RepeatSignIn()) loginUser();
  umc_.popups()->HideLockUserPopUp();
}

}  // namespace km
