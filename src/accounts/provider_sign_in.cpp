/*
 * Turns a credential from Apple or Google into a login request. Both handlers go through Begin,
 * which resets the login-method flags, then store what the provider gave and finish in Send, which
 * builds the common request body and starts the login. The provider's user id travels through the
 * store: the handler writes it and Send reads it back by its key. A missing credential ends the
 * attempt after Begin.
 */
#include "accounts/provider_sign_in.h"

#include "accounts/login_form.h"
#include "accounts/login_request.h"
#include "accounts/user_management_controller.h"
#include "home/shell.h"
#include "platform/log.h"
#include "platform/store.h"
#include "state/credential_cipher.h"
#include "state/game_data.h"
#include "state/store_arrays.h"

namespace km {

// Clears all three method flags so that the handler can set its own and leave just that one on.
// This happens even without a credential; the result tells the handler whether to go on.
bool ProviderSignIn::Begin(bool present) {
  umc_.gd().session.isUserSSO = true;
  StoreArrays::SetBool(umc_.store(), "isUserSSO", true);
  LoginForm& form = *umc_.form();
  form.LoginWithApple = form.LoginWithGoogle = form.LoginWithSSOButton = false;
  return present;
}

void ProviderSignIn::HandleForSuccessAppleLogin(const std::optional<AppleIdCredential>& credential) {
  if (!Begin(credential.has_value())) return;
  KeyValueStore& store = umc_.store();
  Session& s = umc_.gd().session;
  umc_.form()->LoginWithApple = true;
  StoreArrays::SetBool(store, "LoginWithApple", true);
  umc_.shell().ActivateLoadingBar();
  store.SetString("AppleUserId", credential->userId);
  // Apple passes on address and name only at the first authorisation. On later logins they are
  // empty, and the values already stored must not be overwritten.
  if (!credential->email.isEmpty()) {
    store.SetString("email", credential->email);
    s.userEmailAddress = credential->email;
  }
  QString name;
  if (credential->fullName) {
    if (!credential->fullName->givenName.isEmpty()) {
      store.SetString("Fname", credential->fullName->givenName);
      s.userFirstName = credential->fullName->givenName;
    }
    if (!credential->fullName->familyName.isEmpty()) {
      store.SetString("Lname", credential->fullName->familyName);
      s.userSecondName = credential->fullName->familyName;
    }
    // Built from the session, so a missing part is filled by the known one: given name "Ann" with
    // "Reed" already in the session yields "Ann Reed". Without a fullName the name is sent empty.
    name = s.userFirstName + QLatin1Char(' ') + s.userSecondName;
  }
  // Passes the store key, not the id itself, so the id must have been stored before this call.
  Send(QStringLiteral("apple"), name, credential->email, "AppleUserId");
}

void ProviderSignIn::HandleForSuccessGoogleLogin(const std::optional<GoogleCredentials>& credentials) {
  if (!Begin(credentials.has_value())) return;
  KeyValueStore& store = umc_.store();
  umc_.form()->LoginWithGoogle = true;
  StoreArrays::SetBool(store, "LoginWithGoogle", true);
  umc_.shell().ActivateLoadingBar();
  store.SetString("GoogleUserId", credentials->UserId);
  if (!credentials->Email.isEmpty()) {
    store.SetString("email", credentials->Email);
    umc_.gd().session.userEmailAddress = credentials->Email;
  }
  // The display name is sent whole; first and last name in store and session are not touched.
  Send(QStringLiteral("google"), credentials->DisplayName, credentials->Email, "GoogleUserId");
}

void ProviderSignIn::Send(const QString& system, const QString& name, const QString& email,
                          const char* idKey) {
  KeyValueStore& store = umc_.store();
  LoginForm& form = *umc_.form();
  // No user name from an earlier login stays in the session during this attempt.
  umc_.gd().session.userName = QString();
  store.SetString("authenticationStatus", QStringLiteral("success"));
  store.SetString("login_method", QStringLiteral("sso"));
  store.SetString("sso_system", system);
  LoginJSONAPI body;
  // The shared values go in first, so the provider's own fields set below have the last word.
  form.FillCommon(body);
  form.FillReactivation(body);
  body.authenticationStatus = QStringLiteral("success");
  body.name = name;
  // A missing address is sent as an empty string, not as the enciphered form of one.
  body.email =
      email.isEmpty() ? QString() : QString::fromStdString(umc_.cipher().AESEncryption(email.toStdString()));
  body.login_method = QStringLiteral("sso");
  body.sso_system = system;
  body.user_profile_id = store.GetString(idKey);
  umc_.StartLogin(body, {LoginAttempt::Path::Provider, {}, {}, {}});
}

// Only logs and shows the error; flags and stored values stay as they are.
void ProviderSignIn::ShowFailure(const QString& error) {
  LogWarning("login failed " + error);
  umc_.ShowSignInError(error);
}

}  // namespace km
