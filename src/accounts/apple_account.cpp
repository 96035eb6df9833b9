/*
 * Runs the Apple sign-in client and passes its results to the ProviderSignIn. Start checks a
 * stored identifier with Apple, the button starts a new sign-in, and Update lets the client
 * deliver its answers, so the callbacks depend on this component staying alive. Without a client
 * none of the three does any sign-in work.
 */
#include "accounts/apple_account.h"

#include "accounts/provider_sign_in.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/store.h"

namespace km {

MainMenu::MainMenu(Engine& engine, std::unique_ptr<AppleSignInClient> client, KeyValueStore& store,
                   ProviderSignIn& um, QObject* parent)
    : Behaviour(engine, parent), client_(std::move(client)), store_(store), um_(um) {
  // The callbacks hold this object, and a sign-in may outlast the scene that began it.
  engine.KeepAcrossScenes(this);
}

MainMenu::~MainMenu() = default;

void MainMenu::Start() {
  if (!client_) {
    LogInfo("auth manager is null");
    return;
  }
  client_->SetRevokedCallback([this](const QString& result) {
    LogInfo("Received revoked callback " + result);
    store_.DeleteKey("AppleUserId");
  });
  // No stored identifier means there is nobody to ask Apple about.
  if (!store_.HasKey("AppleUserId")) return;
  client_->GetCredentialState(
      store_.GetString("AppleUserId"),
      [this](AppleCredentialState state) {
        // Other states leave the identifier stored, and so does a failed query below.
        if (state == AppleCredentialState::Revoked || state == AppleCredentialState::NotFound)
          store_.DeleteKey("AppleUserId");
      },
      [this](const AppleSignInError& error) {
        LogWarning("Error while trying to get credential state " + error.CodeName() + " " + error.message);
        um_.HandleForFailedAppleLogin("Error while trying to get credential state " + error.CodeName());
      });
}

void MainMenu::Update() {
  if (client_) client_->Update();
}

void MainMenu::SignInWithAppleButtonPressed() {
  LogInfo("apple button pressed");
  if (!client_) return;
  client_->SignIn(
      true, true,
      [this](const AppleIdCredential& credential) {
        // Kept for the check at the next Start.
        store_.SetString("AppleUserId", credential.userId);
        um_.AppleUserCrentials = credential;
        um_.HandleForSuccessAppleLogin(credential);
      },
      [this](const AppleSignInError& error) {
        LogWarning("Sign in with Apple failed " + error.CodeName() + " " + error.message);
        um_.HandleForFailedAppleLogin("Sign in with Apple failed " + error.CodeName());
      });
}

}  // namespace km
