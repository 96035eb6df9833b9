#include "app/scenes.h"

#include <QCoreApplication>

#include "accounts/account_popups.h"
#include "accounts/login_form.h"
#include "accounts/user_management_controller.h"
#include "app/app.h"
#include "home/home_scene.h"
#include "home/loading_panel.h"
#include "home/shell.h"
#include "platform/device_info.h"
#include "platform/http.h"
#include "platform/reachability.h"
#include "platform/store.h"
#include "state/attempt_upload.h"
#include "state/credential_cipher.h"
#include "state/disk.h"
#include "state/file_cipher.h"
#include "state/game_data.h"

namespace km {
namespace {

/// What outlives every scene: the store, the network, the state, the shell and the accounts.
class Services : public QObject {
 public:
  Services(Engine& engine, App& app, QObject* parent)
      : QObject(parent),
        store(app.options().dataDir + QStringLiteral("/store"), this),
        reachability(*app.device(), this),
        files(app.settings().Text(QStringLiteral("file_key")).toStdString(),
              app.settings().Text(QStringLiteral("file_salt")).toStdString()),
        credentials(app.settings().Text(QStringLiteral("credential_key")).toStdString(),
                    app.settings().Text(QStringLiteral("credential_iv")).toStdString()),
        http(new Http(engine, reachability, this)),
        disk(Disk::Through(files)),
        gd(new GameData(engine, store, *http, disk,
                        {app.options().dataDir, app.settings().Text(QStringLiteral("server")),
                         app.settings().Text(QStringLiteral("app_key")), device_info::AppVersion(),
                         PlayerRecord::CredentialPlain(credentials)},
                        this)),
        shell(new startscript(engine, store, *gd, *app.device(), this)),
        umc(new UserManagementController(engine,
                                         {*gd, store, *http, reachability, disk, credentials, *shell,
                                          device_info::DeviceId(app.options().dataDir)},
                                         this)) {
    engine.KeepAcrossScenes(this);
    Wire(app);
  }

  void Wire(App& app) {
    (void)app;
    LoginForm* form = umc->form();
    AccountPopups* popups = umc->popups();
    // The attempt upload speaks through the shell's bar and panels.
    AttemptUpload* upload = gd->upload();
    QObject::connect(upload, &AttemptUpload::loadingBarShown, shell, &startscript::ActivateLoadingBar);
    QObject::connect(upload, &AttemptUpload::loadingBarHidden, shell, &startscript::DeactivateLoadingBar);
    QObject::connect(upload, &AttemptUpload::noInternetPanelShown, shell, &startscript::ShowNoInternetPanel);
    QObject::connect(upload, &AttemptUpload::confirmSyncShown, shell, [this, upload] {
      shell->CinfirmSyncProfileText->SetText(upload->ConfirmSyncText->text());
      shell->CinfirmSyncProfile->Show();
    });
    QObject::connect(upload, &AttemptUpload::confirmSyncHidden, shell, &startscript::HideCinfirmSyncProfile);
    QObject::connect(upload, &AttemptUpload::noNetForSyncShown, shell, [this, upload] {
      shell->NoNetForSyncText->SetText(upload->NoNetForSyncText->text());
      shell->NoNetForSyncPanel->Show();
    });
    QObject::connect(upload, &AttemptUpload::confirmRegisterShown, shell, [this, upload] {
      shell->RegContratsText->SetText(upload->RegContratsText->text());
      shell->confirmRegisterPanel->Show();
      shell->Invoke(QStringLiteral("HideShowConfirmRegisterPanel"), 3,
                    [this] { shell->confirmRegisterPanel->Hide(); });
    });
    QObject::connect(upload, &AttemptUpload::attemptErrorMessage, shell, [this](const QString& message) {
      shell->QuizAttemptErrorPopupMessage->SetText(message);
    });
    QObject::connect(upload, &AttemptUpload::attemptErrorShown, shell,
                     &startscript::ShowQuizAttemptErrorPopup);
    QObject::connect(shell, &startscript::syncConfirmed, upload, [this, upload] {
      shell->HideCinfirmSyncProfile();
      upload->SyncProfileDtata();
    });
    // The retry button re-runs what is open, in the order of its rows.
    shell->noInternet()->AddRetryRow(
        {[this] { return shell->CinfirmSyncProfile->active(); }, [upload] { upload->SyncProfileDtata(); }});
    shell->noInternet()->AddRetryRow({[popups] { return popups->InvalidUserPopUp->active(); },
                                      [this] { umc->courseAccess()->ReqForAccess(); }});
    ProfileEdit* profile = umc->profile();
    QObject::connect(shell, &startscript::editProfileRequested, profile, &ProfileEdit::ShowEditProfilerPanel);
    shell->noInternet()->AddRetryRow({[profile] { return profile->EditUserDetailPanel->active(); },
                                      [profile] { profile->EditProfile(); }});
    shell->AddBackRow({[profile] { return profile->confirmprofiledataupdationpanel->active(); },
                       [profile] { profile->onclickconfirmprofilaupdationpanel(); }});
    shell->AddBackRow({[profile] { return profile->EditUserDetailPanel->active(); },
                       [profile] { profile->HideEditProfilerPanel(); }});
    PasswordChange* change = umc->passwordChange();
    QObject::connect(shell, &startscript::changePasswordRequested, change,
                     &PasswordChange::ShowChangePasswordPanel);
    shell->noInternet()->AddRetryRow({[change] { return change->changePasswordPanel->active(); },
                                      [change] { change->ChangePasswordApI(); }});
    shell->AddBackRow({[change] { return change->confirmChangePanel->active(); },
                       [change] { change->OnClickConfirmpasswordPanel(); }});
    shell->AddBackRow({[change] { return change->changePasswordPanel->active(); },
                       [change] { change->OnClickChangepasswordPanel(); }});
    DeleteAccount* deletion = umc->deletion();
    QObject::connect(shell, &startscript::deleteAccountRequested, deletion,
                     &DeleteAccount::ShowDeleteaccountPopup);
    shell->AddBackRow({[deletion] { return deletion->serverResponsePopUp->active(); },
                       [deletion] { deletion->HideServerResponsePopup(); }});
    shell->AddBackRow({[deletion] { return deletion->accountDeletionPopUp->active(); },
                       [deletion] { deletion->HideDeleteaccountPopup(); }});
    shell->AddBackRow({[deletion] { return deletion->SSO_accountDeletionPopUp->active(); },
                       [deletion] { deletion->HideSSO_accountDeletionPopUpPopup(); }});
    // The verification pop-up is left only by its own buttons.
    OrganisationVerification* organisation = umc->organisation();
    shell->AddBackBlocker([organisation] { return organisation->verifyOrganisationPanel->active(); });
    PasswordRecovery* recovery = umc->recovery();
    shell->noInternet()->AddRetryRow({[recovery] { return recovery->forgotPasswordPanel->active(); },
                                      [recovery] { recovery->recoverOTP(); }});
    shell->noInternet()->AddRetryRow({[recovery] { return recovery->resetPasswordPanel->active(); },
                                      [recovery] { recovery->ResetPasswordAPI(); }});
    shell->noInternet()->AddRetryRow(
        {[this] { return shell->Loginpanel->active(); }, [form] { form->loginUser(); }});
    shell->noInternet()->AddRetryRow(
        {[popups] { return popups->noRankPanel->active(); }, [this] { umc->updateRank(); }});
    shell->AddBackBlocker([this] { return shell->Loginpanel->active(); });
    // Signing up goes back by its own back buttons only.
    Registration* registration = umc->registration();
    shell->AddBackBlocker([registration] { return registration->AnyOpen(); });
    shell->noInternet()->AddRetryRow({[registration] { return registration->MoblieNoPanel->active(); },
                                      [registration] { registration->GetOTP(); }});
    shell->noInternet()->AddRetryRow({[registration] { return registration->RegistrationPanel->active(); },
                                      [registration] { registration->RegisterUser(); }});
    // The rank is asked for until it is given; the back key does not close that panel.
    shell->AddBackBlocker([popups] { return popups->noRankPanel->active(); });
    shell->AddBackRow({[popups] { return popups->InvalidUserPopUp->active(); },
                       [popups] { popups->HideInvalidUserPopUp(); }});
    shell->AddBackRow(
        {[popups] { return popups->LockUserPopUp->active(); }, [popups] { popups->HideLockUserPopUp(); }});
    shell->AddBackRow({[popups] { return popups->ServerLoginErrorPopup->active(); },
                       [popups] { popups->HideServerLoginErrorPanel(); }});
    QObject::connect(shell, &startscript::quitRequested, &app, [] { QCoreApplication::quit(); });
  }

  KeyValueStore store;
  Reachability reachability;
  Encryption files;
  EncryptionDecryption credentials;
  Http* http;
  Disk disk;
  GameData* gd;
  startscript* shell;
  UserManagementController* umc;
};

}  // namespace

void AddScenes(Engine& engine, App& app) {
  auto* services = new Services(engine, app, engine.Persistent());
  app.SetShell(services->shell, services->umc);
  engine.AddScene({QStringLiteral("Home"), 0,
                   QUrl(QStringLiteral("qrc:/qt/qml/Keelmark/Home/qml/HomeScene.qml")), [&engine, services] {
                     auto* scene = new HomeScene(engine, *services->shell, *services->gd, services->store);
                     QObject::connect(scene->panel(), &LoadingPanel::signOutConfirmed, services->umc,
                                      &UserManagementController::signOutClickYes);
                     return scene;
                   }});
}

}  // namespace km
