/*
 * Builds the game's long-lived objects once and gives the engine a factory for each scene.
 * AddScenes makes one Services, which joins the store, network, accounts, shell and player panels
 * by signals and callbacks. A level factory then borrows Services, makes a fresh scene and
 * connects the shell's panels and answers to it with the scene as context, so those connections
 * end with the scene. Content reaches a level through hooks given to its AssetDownloader, which
 * place it and reveal it. Retry and back-key rows are added in an order that matters.
 */
#include "app/scenes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQuickWindow>
#include <map>
#include <stdexcept>
#include <utility>

#include "accounts/account_popups.h"
#include "accounts/login_form.h"
#include "accounts/user_management_controller.h"
#include "app/app.h"
#include "content/asset_downloader.h"
#include "content/level_pictures.h"
#include "content/level_set_up.h"
#include "hatchcover/hatch_cover_scene.h"
#include "home/home_scene.h"
#include "home/loading_panel.h"
#include "home/outside_links.h"
#include "home/player_panels.h"
#include "home/screenshot_bar.h"
#include "home/shell.h"
#include "platform/apple_sign_in.h"
#include "platform/audio.h"
#include "platform/desktop/desktop_app_launcher.h"
#include "platform/desktop/desktop_camera.h"
#include "platform/desktop/desktop_cloud_auth.h"
#include "platform/desktop/desktop_cropper.h"
#include "platform/desktop/desktop_downloads.h"
#include "platform/desktop/desktop_gallery.h"
#include "platform/desktop/desktop_google_sign_in.h"
#include "platform/desktop/desktop_share.h"
#include "platform/desktop/desktop_vibrator.h"
#include "platform/desktop/google_endpoints.h"
#include "platform/device_info.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/reachability.h"
#include "platform/store.h"
#include "state/attempt_upload.h"
#include "state/connectivity.h"
#include "state/credential_cipher.h"
#include "state/disk.h"
#include "state/file_cipher.h"
#include "state/game_data.h"
#include "state/music_controller.h"
#include "state/player_record.h"
#include "state/screenshots.h"
#include "state/sound_manager.h"
#include "voyage/analytics.h"
#include "voyage/built_in_levels.h"
#include "voyage/detainable_def.h"
#include "voyage/level_scene.h"
#include "voyage/timer_controller.h"

namespace km {
namespace {

/// What outlives every scene: the store, the network, the state, the shell and the accounts.
class Services : public QObject {
 public:
  // Wiring that needs several finished members is left to the body. Pointers made with this as
  // parent are Qt children of Services and need no delete. Both Google clients stay null unless
  // the endpoints are configured, and the screen grab gives a null image while there is no window.
  // The lambdas passed on here read their target when they are called, not now.
  Services(Engine& engine, App& app, QObject* parent)
      : QObject(parent),
        store(app.options().dataDir + QStringLiteral("/store"), this),
        reachability(*app.device(), this),
        files(app.settings().Text(QStringLiteral("file_key")).toStdString(),
              app.settings().Text(QStringLiteral("file_salt")).toStdString()),
        credentials(app.settings().Text(QStringLiteral("credential_key")).toStdString(),
                    app.settings().Text(QStringLiteral("credential_iv")).toStdString()),
        http(new Http(engine, reachability, this)),
        downloads(*http, app.options().dataDir),
        disk(Disk::Through(files)),
        launcher(app.settings().Text(QStringLiteral("companion_programs")), device_info::OpenUrl),
        google(GoogleEndpoints::From(app.settings())),
        googleClient(google.Configured()
                         ? new DesktopGoogleSignIn(engine, *http, google, device_info::OpenUrl, this)
                         : nullptr),
        cloudAuth(google.Configured() ? new DesktopCloudAuth(engine, *http, google.cloudAuth, this)
                                      : nullptr),
        gd(new GameData(engine, store, *http, disk,
                        {app.options().dataDir, app.settings().Text(QStringLiteral("server")),
                         app.settings().Text(QStringLiteral("app_key")), device_info::AppVersion(),
                         PlayerRecord::CredentialPlain(credentials)},
                        this)),
        shell(new startscript(engine, store, *gd, *app.device(), this)),
        umc(new UserManagementController(
            engine,
            {.gd = *gd,
             .store = store,
             .http = *http,
             .reachability = reachability,
             .device = *app.device(),
             .disk = disk,
             .cipher = credentials,
             .shell = *shell,
             .deviceId = device_info::DeviceId(app.options().dataDir),
             .launcher = launcher,
             .companionApps = {{app.settings().Text(QStringLiteral("companion_video_app")),
                                QUrl(app.settings().Text(QStringLiteral("companion_video_store")))},
                               {app.settings().Text(QStringLiteral("companion_mentoring_app")),
                                QUrl(app.settings().Text(QStringLiteral("companion_mentoring_store")))}},
             .launchExtras = app.options().launchExtras,
             .google = googleClient,
             .cloud = cloudAuth,
             .googleClientId = google.clientId,
             .apple = CreateAppleSignInClient()},
            this)),
        sounds(new SoundManager(engine, &audio, SoundManager::DefaultFolder(), this)),
        music(new MusicController(engine, &audio,
                                  SoundManager::DefaultFolder() + QStringLiteral("/music.ogg"), this)),
        gallery(new DesktopGallery(app.settings().Text(QStringLiteral("gallery_folder")), this)),
        camera(new DesktopCamera(app.options().dataDir + QStringLiteral("/Camera"), this)),
        cropper(new DesktopCropper(app.options().dataDir + QStringLiteral("/Crop"), this)),
        mail(new DesktopShare(app.settings().Text(QStringLiteral("mail_composer")), this)),
        capture(new ScreenCapture(
            engine, *gallery, [&app] { return app.window() ? app.window()->grabWindow() : QImage(); }, this)),
        share(
            new NativeScreenshotShareUsingFileProvider(engine,
                                                       {gd->level, *capture, *mail, app.options().dataDir,
                                                        app.settings().Text(QStringLiteral("download_page"))},
                                                       this)),
        player(new PlayerPanels(
            {engine,
             *gd,
             store,
             *http,
             disk,
             *shell,
             *app.device(),
             {[this] { return reachability.Online(); }, [&engine] { return engine.clock().Date(); },
              QUrl(app.settings().Text(QStringLiteral("download_page")))},
             *gallery,
             *camera,
             *cropper,
             [this] { return umc->pictures()->IsProfileUploaded; }})) {
    engine.KeepAcrossScenes(this);
    // The switches borrow the address of a member held by value; they do not own it.
    gd->switches()->vibrator = &vibrator;
    // The network's backend loads after the first frame, or at an earlier first question.
    QObject::connect(&app, &App::firstFrameShown, this, [this] { reachability.Watch(); });
    // Made here because the shell is built before the capture and the player panels, and the bar
    // needs both.
    shell->screenshots = new ScreenshotBar(
        engine, *gd, *app.device(), *capture, [this] { return player->board->leaderboardPanel->active(); },
        shell);
    shell->links = new OutsideLinks({QUrl(app.settings().Text(QStringLiteral("firm_site"))),
                                     QUrl(app.settings().Text(QStringLiteral("firm_offshore_site"))),
                                     QUrl(app.settings().Text(QStringLiteral("maker_site"))),
                                     app.settings().Text(QStringLiteral("support_mailbox"))},
                                    device_info::OpenUrl, shell);
    app.SetPictureServices({gallery, camera, cropper, share});
    Wire(app);
    WirePlayer(engine);
  }

  // Connects the accounts, the upload and the app to the shell. A row pairs a question, such as
  // whether a panel is open, with the action to take, and a blocker has a question alone. Running
  // this twice would double each connection and row, so it is called once, from the constructor.
  void Wire(App& app) {
    password = app.settings().Text(QStringLiteral("content_password"));
    LoginForm* form = umc->form();
    AccountPopups* popups = umc->popups();
    // The attempt upload speaks through the shell's bar and panels.
    AttemptUpload* upload = gd->upload();
    // A merged score card shows in the header at once.
    QObject::connect(&gd->scores(), &ScoreCard::levelDataChanged, shell, &startscript::UpdateLevelData);
    QObject::connect(upload, &AttemptUpload::loadingBarShown, shell, &startscript::ActivateLoadingBar);
    QObject::connect(upload, &AttemptUpload::loadingBarHidden, shell, &startscript::DeactivateLoadingBar);
    QObject::connect(upload, &AttemptUpload::noInternetPanelShown, shell, &startscript::ShowNoInternetPanel);
    // The text is read when the signal fires, so the panel shows the wording of that moment.
    QObject::connect(upload, &AttemptUpload::confirmSyncShown, shell,
                     [this, upload] { shell->ShowCinfirmSyncProfile(upload->ConfirmSyncText->text()); });
    QObject::connect(upload, &AttemptUpload::confirmSyncHidden, shell, &startscript::HideCinfirmSyncProfile);
    QObject::connect(upload, &AttemptUpload::noNetForSyncShown, shell,
                     [this, upload] { shell->ShowNoNetForSyncProfile(upload->NoNetForSyncText->text()); });
    // The wording is copied over before the panel opens, so it opens with the current text.
    QObject::connect(upload, &AttemptUpload::confirmRegisterShown, shell, [this, upload] {
      shell->RegContratsText->SetText(upload->RegContratsText->text());
      shell->ShowConfirmRegisterPanel();
    });
    // Message and display come as two signals: this one fills in the text, the next one opens the
    // pop-up.
    QObject::connect(upload, &AttemptUpload::attemptErrorMessage, shell, [this](const QString& message) {
      shell->QuizAttemptErrorPopupMessage->SetText(message);
    });
    QObject::connect(upload, &AttemptUpload::attemptErrorShown, shell,
                     &startscript::ShowQuizAttemptErrorPopup);
    // The question is taken down first, then the upload starts. The no-internet row for this panel
    // calls the same upload method.
    QObject::connect(shell, &startscript::syncConfirmed, upload, [this, upload] {
      shell->HideCinfirmSyncProfile();
      upload->SyncProfileDtata();
    });
    // The retry button re-runs what is open, in the order of its rows.
    shell->noInternet()->AddRetryRow({[this] { return player->board->leaderboardPanel->active(); },
                                      [this] { player->board->RefreshLeaderBoard(); }});
    // Each row asks its panel at the moment of the retry, so nothing has to be registered when a
    // panel opens or closes.
    shell->noInternet()->AddRetryRow({[this] { return player->feedback->feedbackPanel->active(); },
                                      [this] { player->feedback->SendFeedBack(); }});
    shell->noInternet()->AddRetryRow(
        {[this] { return shell->CinfirmSyncProfile->active(); }, [upload] { upload->SyncProfileDtata(); }});
    shell->noInternet()->AddRetryRow({[popups] { return popups->InvalidUserPopUp->active(); },
                                      [this] { umc->courseAccess()->ReqForAccess(); }});
    ProfileEdit* profile = umc->profile();
    QObject::connect(shell, &startscript::editProfileRequested, profile, &ProfileEdit::ShowEditProfilerPanel);
    // A code panel retries its check; an open code request is sent again; the form itself saves.
    ContactVerification* contacts = umc->contacts();
    OrganisationVerification* organisation = umc->organisation();
    // Stands ahead of the edit form's rows: if both are open, the code check is the one to repeat
    // first.
    shell->noInternet()->AddRetryRow({[contacts] { return contacts->EditGetOTPPanel->active(); },
                                      [contacts] { contacts->verifyEditOTP(); }});
    shell->noInternet()->AddRetryRow(
        {[organisation] { return organisation->verifyOrganisationPanel->active(); },
         [this] { shell->noInternet()->OnClickNoInternetPanel(); }});
    // Needs one condition from each pair. With the edit form open and only IsEditPhNumVerified set
    // it holds; with neither verified flag set it fails, and the form's own row further down saves
    // instead. When this row holds for the open form, that later row holds too, so their order
    // counts.
    shell->noInternet()->AddRetryRow(
        {[profile, contacts] {
           return (profile->EditUserDetailPanel->active() || contacts->IsFromVerCldmMail) &&
                  (contacts->IsEditMailVerified || contacts->IsEditPhNumVerified);
         },
         [contacts] { contacts->ResendEditOTP(); }});
    CompanionApps* companions = umc->companions();
    QObject::connect(shell, &startscript::videoAppRequested, companions, &CompanionApps::OpenReelhavenApp);
    QObject::connect(shell, &startscript::mentoringAppRequested, companions,
                     &CompanionApps::OpenGuidewellApp);
    shell->noInternet()->AddRetryRow({[profile] { return profile->EditUserDetailPanel->active(); },
                                      [profile] { profile->EditProfile(); }});
    // Confirmations and the code panel come before the form they lie over; with the form's row
    // first, one back press would close the form under an open question.
    shell->AddBackRow(profile->confirmprofiledataupdationpanel,
                      [profile] { profile->onclickconfirmprofilaupdationpanel(); });
    shell->AddBackRow(profile->GameplayConfirmEditPanel,
                      [profile] { profile->HideGameplayEditProfileConfirmPanel(); });
    shell->AddBackRow(contacts->EditGetOTPPanel, [contacts] { contacts->OnClickEditOTPPanel(); });
    // The greeting that asks for a proven address or number is left only by its own buttons.
    shell->AddBackBlocker([contacts] { return contacts->NoNumMailVerifyPanel->active(); });
    shell->AddBackRow(profile->EditUserDetailPanel, [profile] {
      profile->OnClickCloseBtnofEditProfile();
      profile->HideEditProfilerPanel();
    });
    PasswordChange* change = umc->passwordChange();
    QObject::connect(shell, &startscript::changePasswordRequested, change,
                     &PasswordChange::ShowChangePasswordPanel);
    shell->noInternet()->AddRetryRow({[change] { return change->changePasswordPanel->active(); },
                                      [change] { change->ChangePasswordApI(); }});
    shell->AddBackRow(change->confirmChangePanel, [change] { change->OnClickConfirmpasswordPanel(); });
    shell->AddBackRow(change->changePasswordPanel, [change] { change->OnClickChangepasswordPanel(); });
    DeleteAccount* deletion = umc->deletion();
    QObject::connect(shell, &startscript::deleteAccountRequested, deletion,
                     &DeleteAccount::ShowDeleteaccountPopup);
    // The server's answer comes before the deletion question, so a back press takes the answer
    // away first.
    shell->AddBackRow(deletion->serverResponsePopUp, [deletion] { deletion->HideServerResponsePopup(); });
    shell->AddBackRow(deletion->accountDeletionPopUp, [deletion] { deletion->HideDeleteaccountPopup(); });
    shell->AddBackRow(deletion->SSO_accountDeletionPopUp,
                      [deletion] { deletion->HideSSO_accountDeletionPopUpPopup(); });
    // The verification pop-up is left only by its own buttons.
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
    WebSignOn* signOn = umc->webSignOn();
    shell->AddBackRow(signOn->MSLoginPanel, [signOn] { signOn->DisableMSaccountPanel(); });
    // Signing up goes back by its own back buttons only.
    Registration* registration = umc->registration();
    shell->AddBackBlocker([registration] { return registration->AnyOpen(); });
    shell->noInternet()->AddRetryRow({[registration] { return registration->MoblieNoPanel->active(); },
                                      [registration] { registration->GetOTP(); }});
    shell->noInternet()->AddRetryRow({[registration] { return registration->RegistrationPanel->active(); },
                                      [registration] { registration->RegisterUser(); }});
    // The rank is asked for until it is given; the back key does not close that panel.
    shell->AddBackBlocker([popups] { return popups->noRankPanel->active(); });
    shell->AddBackRow(popups->InvalidUserPopUp, [popups] { popups->HideInvalidUserPopUp(); });
    shell->AddBackRow(popups->LockUserPopUp, [popups] { popups->HideLockUserPopUp(); });
    shell->AddBackRow(popups->ServerLoginErrorPopup, [popups] { popups->HideServerLoginErrorPanel(); });
    QObject::connect(shell, &startscript::quitRequested, &app, [] { QCoreApplication::quit(); });
    QObject::connect(shell, &startscript::quizDataFetchRequested, umc,
                     &UserManagementController::LoginToFetchdata);
    // One hide call serves both panels, so the row has no need to know which of them it was added
    // for.
    for (Panel* fetch : {shell->QuizFetchNoNetPanel, shell->QuizDataFetchPanel})
      shell->AddBackRow(fetch, [this] { shell->HideQuizDataFetchPanel(); });
  }

  /// The player's panels: the update prompts sign out, and a panel over a level holds its timer.
  void WirePlayer(Engine& engine) {
    // A new avatar shows at once wherever the player's picture does.
    Profileupload* avatar = player->avatar;
    // The flag is what PlayerPanels reads back through the callable given to it. The source is
    // emptied before the new address is set, because a picture saved again under the same file
    // name would otherwise look unchanged.
    QObject::connect(avatar, &Profileupload::uploaded, umc, [this](const QString& file) {
      ServerPictures* pictures = umc->pictures();
      pictures->IsProfileUploaded = true;
      pictures->avatar->SetSource(QString());
      pictures->avatar->SetSource(QUrl::fromLocalFile(file).toString());
    });
    gd->record().onScreenshotsHidden = [this] { shell->screenshots->ClickOnScreenShotHideButton(); };
    // The pickers and the cropper lie over the upload panels, so the back key closes them first.
    shell->AddBackRow(gallery->pickerPanel, [this] { gallery->Cancel(); });
    shell->AddBackRow(camera->cameraPanel, [this] { camera->Cancel(); });
    shell->AddBackRow(cropper->cropPanel, [this] { cropper->Cancel(); });
    shell->AddBackRow(avatar->NoAccessCameraPanel, [avatar] { avatar->OpenIosCameraSettings(); });
    shell->AddBackRow(avatar->uploadConfirmPanel, [avatar] { avatar->OnClickUploadConfirmPanel(); });
    shell->AddBackRow(avatar->uploadImgPanel, [avatar] { avatar->OnClickUploadImgPanel(); });
    shell->AddBackRow(avatar->SuggestedPicPanel, [avatar] { avatar->HideSuggestedUploadpnael(); });
    shell->AddBackRow(share->shareNotice, [this] { share->HideShareNotice(); });
    // The same slot serves the home scene's confirmed sign-out, so both ways end the session
    // alike.
    QObject::connect(player->updates, &UpdatePrompts::signOutRequested, umc,
                     &UserManagementController::signOutClickYes);
    // Reads the flag and clears it in one step: after a background login the first call gives true
    // and a second one false.
    player->updates->takeBackgroundLogin = [accounts = umc] {
      return std::exchange(accounts->IsBackgroundLogin, false);
    };
    // Does nothing at home or without a timer. Otherwise true stops the clock, and false asks the
    // voyage's GameController to start it if there is one, or else starts the timer directly.
    QObject::connect(player, &PlayerPanels::levelTimerHeld, this, [&engine](bool held) {
      TimerController* timer = TimerController::Instance();
      if (engine.SceneName() == QLatin1String("Home") || !timer) return;
      if (held) return timer->StopTimer();
      // A voyage restarts its clock only for a question in play and no longer covered.
      if (GameController* voyage = GameController::Instance()) return voyage->StartTimer();
      timer->StartTimer();
    });
    UserProfile* profile = player->profile;
    Leaderboard* board = player->board;
    ScorecardPanel* card = player->scorecard;
    EarlierScorecard* earlier = player->earlier;
    shell->AddBackRow(earlier->EarlierScoreCardPanel, [earlier] { earlier->HideEarlierScorePanel(); });
    shell->AddBackRow(board->leaderboardPanel, [board] { board->OnClickLeaderboardPanel(); });
    shell->AddBackRow(card->userDetailsPanel, [card] { card->HideUserDetailsPanel(); });
    shell->AddBackRow(profile->Profile, [profile] { profile->OffProfilePanel(); });
    // A shell panel over a level holds its music as well as its timer.
    Panel* settings = shell->settings()->settingPanel;
    Panel* quit = shell->quitConfirmPanel;
    Panel* signOut = shell->levelSignOutPanel;
    // Worked out at each question from what is open, so there is no held flag that a missed
    // closing could leave set.
    gd->switches()->musicHeld = [settings, quit, signOut, card, board] {
      return settings->active() || quit->active() || signOut->active() || card->userDetailsPanel->active() ||
             board->leaderboardPanel->active();
    };
  }

  // Declaration order is construction order, and the initialiser list relies on it: http takes
  // reachability, gd takes store, http and disk, umc takes gd and shell, and player comes last. A
  // member moved above one it uses would read it before it exists.
  KeyValueStore store;
  Reachability reachability;
  Encryption files;
  EncryptionDecryption credentials;
  Http* http;
  // Level downloads outlive the home scene, as the phone's own service does.
  DesktopDownloads downloads;
  Disk disk;
  DesktopAppLauncher launcher;
  GoogleEndpoints google;
  DesktopGoogleSignIn* googleClient;  // null when Google is not configured
  // Null under the same condition as googleClient.
  DesktopCloudAuth* cloudAuth;
  GameData* gd;
  startscript* shell;
  UserManagementController* umc;
  Audio audio;
  // Both keep themselves across scenes; their sources touch the audio only when asked to play.
  SoundManager* sounds;
  MusicController* music;
  QString password;  // the level archives'
  DesktopGallery* gallery;
  DesktopCamera* camera;
  DesktopCropper* cropper;
  DesktopShare* mail;
  DesktopVibrator vibrator;
  ScreenCapture* capture;
  NativeScreenshotShareUsingFileProvider* share;
  PlayerPanels* player;
};

/// The voyage's effects by name, played by the sound manager when one is alive.
void PlayVoyageSound(const QString& clip) {
  // Filled on the first call and kept after that. The values are pointers to member functions, so
  // each still needs a SoundManager to be called on.
  static const std::map<QString, void (SoundManager::*)()> kClips = {
      {QStringLiteral("button_1"), &SoundManager::PlaySeButton1},
      {QStringLiteral("button_2"), &SoundManager::PlaySeButton2},
      {QStringLiteral("correct"), &SoundManager::PlaySeCorrect},
      {QStringLiteral("magnify"), &SoundManager::PlayMagnifySound},
      {QStringLiteral("start"), &SoundManager::PlaySeStart},
      {QStringLiteral("wrong_click"), &SoundManager::PlayWrongClkSound},
      {QStringLiteral("wrong_answer"), &SoundManager::WrongAnsSound},
      {QStringLiteral("right_answer"), &SoundManager::RightAnsSound},
      {QStringLiteral("time_is_up"), &SoundManager::PlaySeTimeIsUp},
      {QStringLiteral("clock"), &SoundManager::ClockCoundownSound},
      {QStringLiteral("hint"), &SoundManager::PlaySeHint},
      {QStringLiteral("miss"), &SoundManager::PlaySeMis},
      {QStringLiteral("voyage_pass"), &SoundManager::VoyagePassSound},
      {QStringLiteral("voyage_fail"), &SoundManager::VoyageFailSound},
      {QStringLiteral("game_clear"), &SoundManager::PlaySeGameClear},
      {QStringLiteral("volume_clear"), &SoundManager::GameClearSound},
      {QStringLiteral("swipe"), &SoundManager::SwipeSound},
      {QStringLiteral("ins_5"), &SoundManager::PlayIns5Sound},
      {QStringLiteral("ins_6"), &SoundManager::PlayIns6Sound},
      {QStringLiteral("ins_7"), &SoundManager::PlayIns7Sound},
      {QStringLiteral("ins_8"), &SoundManager::PlayIns8Sound},
      {QStringLiteral("ins_9"), &SoundManager::PlayIns9Sound},
      {QStringLiteral("ins_v3_1"), &SoundManager::PlayInsSoundvoyage3_1},
      {QStringLiteral("ins_v3_2"), &SoundManager::PlayInsSoundvoyage3_2},
      {QStringLiteral("ins_v3_3"), &SoundManager::PlayInsSoundvoyage3_3},
      {QStringLiteral("ins_v9"), &SoundManager::PlayInsSoundVoyage9Instruction},
      {QStringLiteral("ins_mcq"), &SoundManager::PlayInsSoundMcqInstruction}};
  SoundManager* sounds = SoundManager::Instance();
  const auto it = kClips.find(clip);
  // A name that is not in the table, or a time with no sound manager, gives silence and no error:
  // "correct" calls PlaySeCorrect, "corect" nothing.
  if (sounds && it != kClips.end()) (sounds->*(it->second))();
}

/// A level's pulses of the vibrator, which the settings' switch lets through or keeps still.
std::function<void()> VibrateFor(GameData& gd) {
  return [switches = gd.switches()] { switches->Vibrate(); };
}

/// The report of the app going out of sight while the level scene `scene` is loaded.
void ReportOffTray(Engine& engine, Services& services, QObject* scene, std::function<QString()> question) {
  // The Analytics object is a child of the scene and goes with it, so it cannot report once the
  // level is gone. The question is passed as a function because the answer changes during play.
  GameData& gd = *services.gd;
  new Analytics(engine, scene,
                {*services.http, gd.IPServer(), gd.session, gd.tuning, gd.level, std::move(question)});
}

/// Signing out inside a level (a voyage or the course) books the attempt first, only if play began;
/// the logout notice then waits for its upload.
template <class Scene>
void SignOutInLevel(Services& services, Scene& scene, bool booking) {
  // A template because the voyage and the course scenes are different types that both offer
  // SignOut. booking is true when an attempt is open; the caller works that out at the moment of
  // confirming.
  GameData& gd = *services.gd;
  const Session& s = gd.session;
  // Copied before scene.SignOut runs, since signing out may empty the session that s refers to and
  // the notice below still needs the three values.
  const QString token = s.token, userId = s.userId, serial = s.serial;
  // Set before the scene signs out, so the flag is already up when the attempt is booked.
  if (booking) gd.upload()->iSsignoufromlevel = true;
  scene.SignOut([&gd] { gd.record().Makefileofplayerprefs(); });
  // With no attempt to book the logout notice is sent here at once; otherwise it is left to the
  // upload, so it is not sent twice.
  if (!booking) gd.connectivity().SendSignOutNotice(token, userId, serial);
  services.umc->form()->Clear();
  // The key goes with the user, so the next one to sign in does not find it.
  if (services.store.HasKey(QStringLiteral("tokenMentors")))
    services.store.DeleteKey(QStringLiteral("tokenMentors"));
}

/// A voyage scene: its parts over the central state, its content loader, and the shell's panels it
/// leans on.
LevelScene* BuildLevelScene(Engine& engine, App& app, Services& services) {
  GameData& gd = *services.gd;
  // Found relative to the program, not to the working directory, so the start folder does not
  // matter.
  const QString pictures =
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../assets/pictures"));
  const VoyageContext context{services.store, *app.device(), gd.level, gd.tuning,       gd.progress,
                              gd.queue(),     gd.results(),  pictures, PlayVoyageSound, VibrateFor(gd)};
  auto* scene = new LevelScene(engine, context);
  scene->questions()->diagnostic_flag = gd.session.diagnostic_flag;
  TargetObjectsController* questions = scene->questions();
  ReportOffTray(engine, services, scene, [questions] { return questions->quesImgNumber; });
  // The content loader puts the level in place, built in or from its downloaded package, and reveals it.
  AssetDownloader::Hooks hooks;
  // The result of LoadPrefab goes straight to Reveal, so a level that could not be placed is not
  // shown as ready. A package that integrates without throwing is revealed outright.
  hooks.LoadPrefab = [&gd, pictures, scene] {
    scene->Reveal(LoadPrefab(pictures, gd.level, gd.tuning, *scene->questions(), *scene->controller()));
  };
  hooks.IntegratVol2AssetBundle = [&gd, scene](LoadedLevel& loaded) {
    IntegratVol2AssetBundle(loaded, gd.level, gd.tuning, *scene->questions(), *scene->controller());
    scene->Reveal(true);
  };
  hooks.leave = [scene] { scene->BackToLevels(); };
  // The hooks are moved in, so all of them must be set above this line. As a child of the scene
  // the loader ends with it, which keeps the scene pointer in the hooks valid.
  auto* content = new AssetDownloader(
      engine, gd.level, services.files, app.options().dataDir,
      app.settings().Text(QStringLiteral("content_package_key")).toStdString(), std::move(hooks), scene);
  scene->content = content;
  scene->share = app.share();
  // Only the opening is acted on; closing the error leaves the level as it is until a later
  // Reveal.
  QObject::connect(content->ContentErrorPanel, &Panel::changed, scene, [scene, content] {
    if (content->ContentErrorPanel->active()) scene->Reveal(false);
  });
  startscript* shell = services.shell;
  // The level draws its own top bar with the level's name; the home scene shows the header again.
  shell->headerValues()->header->SetActive(false);
  Panel* settings = shell->settings()->settingPanel;
  Leaderboard* board = services.player->board;
  // The level is handed the quit panel and callables, not the shell itself, so each thing it can
  // ask for is listed here.
  scene->SetShell({shell->quitConfirmPanel, [shell] { shell->ShowQuitConfirmPanel(); },
                   [shell] { shell->OnClickQuitReady(); }, [shell] { shell->settings()->ShowSettingPanel(); },
                   [board] { board->ShowLeaderboardPanel(); }});
  GameController* gc = scene->controller();
  // The level's music button is the settings' switch, and its icon shows that switch.
  gc->onMusicClicked = [shell] { shell->settings()->OnClickMusicButton(); };
  // The icon is registered first, then ShowMusicIcons brings it in line with the setting; in the
  // other order the new button would keep its initial look.
  gd.switches()->BackOfMusic = gc->BackOfMusic;
  gd.switches()->ShowMusicIcons();
  // The back key with no level panel open offers to leave, unless a shell panel took the press; on
  // content that can't be used it goes back to the levels.
  Panel* editNotice = services.umc->profile()->GameplayConfirmEditPanel;
  const PlayerPanels* player = services.player;
  // Runs when the level has not used the back press itself. Unusable content is checked first and
  // goes straight back to the levels. An open quit confirmation is not tested here: the back row
  // at the end of AddScenes takes that press.
  gc->onBackUnhandled = [scene, shell, settings, content, editNotice, player] {
    if (content->ContentErrorPanel->active()) return content->OnClkBackToLevels();
    // A standing page over the level takes the press itself.
    const bool standing = player->board->leaderboardPanel->active() || player->profile->Profile->active() ||
                          player->scorecard->userDetailsPanel->active();
    // Each open panel named here stops the leaving, so a press meant for the settings does not
    // also raise the quit question.
    if (!settings->active() && !shell->noInternet()->NoInternetPanel->active() &&
        !shell->levelSignOutPanel->active() && !editNotice->active() && !standing)
      scene->Leave();
  };
  // A shell panel over the level holds its clock; closing it lets the level decide whether to restart.
  for (Panel* held : {settings, shell->levelSignOutPanel, editNotice}) {
    // The signal can fire for other reasons than opening, so the clock stops only when the panel
    // is open and its trigger is Show.
    QObject::connect(held, &Panel::changed, scene, [scene, held] {
      if (held->active() && held->trigger() == QStringLiteral("Show")) scene->timer()->StopTimer();
    });
    QObject::connect(held, &Panel::hidden, scene, [gc] { gc->StartTimer(); });
  }
  // Play that could not start offers to fetch the game data again, or to go back to the map.
  QObject::connect(gc, &GameController::playFailed, scene, [shell] { shell->QuizDataFetchPanel->Show(); });
  // Closing the fetch panel without data leaves nothing to play, so it leads back to the levels.
  QObject::connect(shell, &startscript::quizDataFetchClosed, scene, &LevelScene::BackToLevels);
  // The shell draws the quit confirmation; its answer is the level's to act on.
  QObject::connect(shell, &startscript::levelQuitConfirmed, scene, &LevelScene::QuitYes);
  // Here only the closing is handled: the level opens this panel itself, through the callables
  // given to SetShell.
  QObject::connect(shell->quitConfirmPanel, &Panel::hidden, scene, [gc] { gc->StartTimer(); });
  // AttemptOpen is asked when the sign-out is confirmed, so an attempt begun after the scene was
  // built counts.
  QObject::connect(shell, &startscript::levelSignOutConfirmed, scene,
                   [&services, scene, gc] { SignOutInLevel(services, *scene, gc->AttemptOpen()); });
  return scene;
}

/// The hatch-cover scene of every Volume 3 level: the course over the central state, its content
/// through the level loader, and the shell's panels it leans on.
HatchCoverScene* BuildHatchCoverScene(Engine& engine, App& app, Services& services) {
  // One scene type serves two kinds of level: voyage() gives a LevelScene for a tap level and null
  // for a course of its own, and the code below branches on that.
  GameData& gd = *services.gd;
  // The picture folder is left empty, as the course takes its pictures through the lookup passed
  // to the scene and from the loaded package.
  const VoyageContext context{services.store, *app.device(), gd.level, gd.tuning,       gd.progress,
                              gd.queue(),     gd.results(),  {},       PlayVoyageSound, VibrateFor(gd)};
  const QString dataDir = app.options().dataDir;
  MusicController* music = services.music;
  // The switches mute the music unless play runs; the course pauses it under its own panels.
  HatchCoverPanels::Sounds sounds{PlayVoyageSound,
                                  [] {
                                    if (SoundManager* s = SoundManager::Instance()) s->audioSource->Stop();
                                  },
                                  [music](bool on) {
                                    // Off pauses and keeps the place. On resumes a paused source
                                    // and otherwise plays it, so closing a panel carries the tune
                                    // on instead of starting it over.
                                    SoundSource* source = music->MusicaudioSource;
                                    if (!on) return source->Pause();
                                    if (source->Paused()) return source->UnPause();
                                    source->Play();
                                  }};
  // Question pictures sit in a folder per user, named after the signed-in user through SafePath.
  // The name is read now, so it stays that user's for the whole scene.
  const QString pictures = SafePath(gd.Persistentpath() + QStringLiteral("/UserInfo"), gd.session.userName) +
                           "/QuizDetail/QuizImages";
  auto* scene = new HatchCoverScene(engine, {context, sounds,
                                             [pictures](const QString& id) {
                                               // An id without a file gives an empty string, so the
                                               // caller can tell that there is no picture instead
                                               // of showing a broken address.
                                               const QString file = SafePath(pictures, id + ".png");
                                               return QFileInfo::exists(file) ? file : QString();
                                             },
                                             gd.session.diagnostic_flag});
  const Encryption& files = services.files;
  // The level number is copied now and captured by value, so content that finishes loading later
  // is read under the level it was asked for.
  const int lev = gd.level.selectedLev;
  auto* loader = new AssetDownloader(
      engine, gd.level, files, dataDir,
      app.settings().Text(QStringLiteral("content_package_key")).toStdString(),
      {.IntegrateVol3SameQueType =
           [scene, &gd](LoadedLevel& loaded) {
             // A tap level's questions need the voyage that only a tap level's scene has. Without
             // one the content does not fit the level, and the exception stops it before anything
             // is integrated.
             LevelScene* voyage = scene->voyage();
             if (!voyage) throw std::runtime_error("a tap level's content for a course level");
             voyage->questions()->diagnostic_flag = gd.session.diagnostic_flag;
             IntegrateVol3SameQueType(loaded, gd.level, gd.tuning, *voyage->questions(),
                                      *voyage->controller());
             scene->Reveal();
           },
       .IntegratVol3AssetBundle =
           [&engine, scene, &gd, &files, dataDir, lev](LoadedLevel& loaded) {
             // Each question's pictures are a list of their own, "QueImages_<question>".
             QList<QStringList> sets;
             // Numbers start at 1 and the first gap ends the search: with lists 1, 2 and 4, sets
             // has two entries and list 4 is not read.
             for (int i = 1; loaded.lists.count(QStringLiteral("QueImages_%1").arg(i)); ++i) {
               QStringList set;
               // The stored names become addresses of the image provider that AddScenes registers,
               // so QML can load them like other images.
               for (const QString& name : loaded.lists.at(QStringLiteral("QueImages_%1").arg(i)))
                 set.append(QStringLiteral("image://level/") + name);
               sets.append(set);
             }
             const ContentNames names(dataDir, 3, lev);
             const QString folder = QFileInfo(names.quizFile).absolutePath();
             const QString level = QStringLiteral("image://level/");
             // Takes the prefix off again to ask the package for a size: the address made from the
             // name "deck" is looked up as "deck". An address from elsewhere, or a package without
             // pictures, gives an invalid size. The lambda keeps its own copy of the pictures
             // pointer.
             auto measure = [pictures = loaded.pictures, level](const QString& address) {
               return pictures && address.startsWith(level)
                          ? QSizeF(pictures->Size(address.mid(level.size())))
                          : QSizeF();
             };
             // The level and arrow objects are moved out of loaded and must not be used from it
             // afterwards. The last argument captures locals by reference, so it may only be
             // called before this hook returns.
             scene->SetUpDragLevel(std::move(loaded.levelObject), std::move(loaded.arrowObject), sets,
                                   measure, [&](HatchCoverQueData& data) {
                                     // vol3Data counts from 0 and levels from 1, so level 4 uses
                                     // entry 3; value gives a default entry when the number is out
                                     // of range instead of failing.
                                     data.GetSetFile(folder, 3, lev, files, gd.tuning.vol3Data.value(lev - 1),
                                                     gd.session.diagnostic_flag, engine.random());
                                   });
             scene->Reveal();
           },
       .LoadMCQQuestionsData =
           [scene] {
             scene->LoadMCQQuestionsData();
             scene->Reveal();
           },
       .leave =
           [&engine, &services] {
             // Written before Home is loaded, so the page number is in the store when that scene
             // is built.
             services.store.SetInt(QStringLiteral("PageNum"), 3);
             engine.LoadScene(QStringLiteral("Home"));
           }},
      scene);
  // Given after construction, because the loader first needs the scene for its hooks and as its
  // parent.
  scene->SetLoader(loader);
  // The course's own questions carry no number; a tap level's voyage reports its question's.
  LevelScene* tapLevel = scene->voyage();
  ReportOffTray(engine, services, scene,
                [tapLevel] { return tapLevel ? tapLevel->questions()->quesImgNumber : QString(); });
  startscript* shell = services.shell;
  shell->headerValues()->header->SetActive(false);
  Panel* settings = shell->settings()->settingPanel;
  Leaderboard* board = services.player->board;
  scene->SetShell({shell->quitConfirmPanel, [shell] { shell->ShowQuitConfirmPanel(); },
                   [shell] { shell->OnClickQuitReady(); }, [shell] { shell->settings()->ShowSettingPanel(); },
                   [board] { board->ShowLeaderboardPanel(); }});
  GameControls* gc = scene->gc();
  gc->capture = services.capture;
  gc->screenshotsAllowed = gd.session.IsAbletoTakeScreenShot;
  // The course's music button is the settings' switch, and its icon shows that switch.
  gc->onMusicClicked = [shell] { shell->settings()->OnClickMusicButton(); };
  gd.switches()->hatchportmusic = gc->HatchmusicToggleport;
  gd.switches()->ShowMusicIcons();
  UserProfile* profile = services.player->profile;
  gc->profileShown = [profile] { return profile->Profile->active(); };
  Panel* editNotice = services.umc->profile()->GameplayConfirmEditPanel;
  // True while one of these panels covers the course. The quit confirmation is in the list here,
  // though the voyage's back handler leaves it out.
  scene->shellBusy = [shell, settings, editNotice] {
    return settings->active() || shell->noInternet()->NoInternetPanel->active() ||
           shell->quitConfirmPanel->active() || shell->levelSignOutPanel->active() || editNotice->active();
  };
  // Shell panels over the course hold its clock; closing them lets the course decide.
  QObject::connect(settings, &Panel::hidden, scene, [gc] { gc->ResumeTimer(); });
  QObject::connect(shell, &startscript::levelQuitConfirmed, scene, &HatchCoverScene::QuitYes);
  QObject::connect(shell->quitConfirmPanel, &Panel::hidden, scene, [gc] { gc->ResumeTimer(); });
  Panel* signOut = shell->levelSignOutPanel;
  QObject::connect(signOut, &Panel::changed, scene, [scene, signOut] {
    if (signOut->active() && signOut->trigger() == QStringLiteral("Show")) scene->timer()->StopTimer();
  });
  QObject::connect(signOut, &Panel::hidden, scene, [gc] { gc->ResumeTimer(); });
  QObject::connect(shell, &startscript::levelSignOutConfirmed, scene,
                   [&services, scene] { SignOutInLevel(services, *scene, scene->AttemptOpen()); });
  // A tap level's voyage decides for itself whether its clock restarts.
  if (LevelScene* voyage = scene->voyage()) {
    GameController* tap = voyage->controller();
    tap->onMusicClicked = [shell] { shell->settings()->OnClickMusicButton(); };
    // These connections are made after those of gc, so when a panel closes gc->ResumeTimer runs
    // first and this StartTimer second.
    for (Panel* held : {settings, shell->quitConfirmPanel})
      QObject::connect(held, &Panel::hidden, scene, [tap] { tap->StartTimer(); });
  }
  return scene;
}

}  // namespace

// Call once, before the engine is asked for a scene. engine and app are captured by reference in
// the factories and have to outlive them; services is captured as a pointer by value, as the local
// variable ends with this function.
void AddScenes(Engine& engine, App& app) {
  // Parented to the engine's persistent object, which owns it from here on.
  auto* services = new Services(engine, app, engine.Persistent());
  // A downloaded level's pictures, as "image://level/<name>".
  app.qml().addImageProvider(QStringLiteral("level"), new LevelPictureProvider);
  app.SetShell(services->shell, services->umc);
  // Each entry gives a name, a number, the QML file and the factory. The factory makes a new scene
  // at each call, so Home starts fresh while the state it shows stays in Services.
  engine.AddScene({QStringLiteral("Home"), 0,
                   QUrl(QStringLiteral("qrc:/qt/qml/Keelmark/Home/qml/HomeView.qml")), [&engine, services] {
                     auto* scene = new HomeScene(engine, *services->shell, *services->gd, services->store,
                                                 {*services->http, services->downloads,
                                                  services->reachability, services->password.toStdString()});
                     // The panel is the sender and goes with the scene, so this connection does
                     // not pile up over repeated visits to Home.
                     QObject::connect(scene->panel(), &LoadingPanel::signOutConfirmed, services->umc,
                                      &UserManagementController::signOutClickYes);
                     return scene;
                   }});
  // Both voyage scenes share one QML file and one builder; the difference comes from the level
  // state in gd.
  const QUrl levelQml(QStringLiteral("qrc:/qt/qml/Keelmark/Voyage/qml/VoyageScene.qml"));
  engine.AddScene({QStringLiteral("Levels"), 1, levelQml,
                   [&engine, &app, services] { return BuildLevelScene(engine, app, *services); }});
  engine.AddScene({QStringLiteral("Vol2_Levels"), 2, levelQml,
                   [&engine, &app, services] { return BuildLevelScene(engine, app, *services); }});
  engine.AddScene({QStringLiteral("HatchCover"), 3,
                   QUrl(QStringLiteral("qrc:/qt/qml/Keelmark/Hatchcover/qml/HatchCoverCanvas.qml")),
                   [&engine, &app, services] { return BuildHatchCoverScene(engine, app, *services); }});
  // The swipe quiz has no place on the level map; it is started by name.
  engine.AddScene({QStringLiteral("Detainable"), 5,
                   QUrl(QStringLiteral("qrc:/qt/qml/Keelmark/Voyage/qml/DetainableScene.qml")),
                   [&engine, services] {
                     services->shell->headerValues()->header->SetActive(false);
                     const QString photos = QDir(QCoreApplication::applicationDirPath())
                                                .filePath(QStringLiteral("../assets/pictures/swipe"));
                     // Besides the engine, the quiz gets only the store, its photo folder and the
                     // sounds; it has no content loader and no retry through the shell.
                     return new DetainableDef(engine, services->store, photos, PlayVoyageSound);
                   }});
  // Back with the quit confirmation open over a level confirms it.
  services->shell->AddBackRow({[&engine, services] {
                                 // The panel alone is not enough: with it open at home neither
                                 // cast matches and the row stays out of the way, so the press is
                                 // left to others.
                                 return services->shell->quitConfirmPanel->active() &&
                                        (qobject_cast<LevelScene*>(engine.Scene()) ||
                                         qobject_cast<HatchCoverScene*>(engine.Scene()));
                               },
                               [&engine] {
                                 // qobject_cast gives null for a scene of another type, so only
                                 // the matching QuitYes runs. A hatch-cover scene confirms through
                                 // its own QuitYes, even when a voyage sits inside it.
                                 if (auto* level = qobject_cast<LevelScene*>(engine.Scene()))
                                   level->QuitYes();
                                 if (auto* course = qobject_cast<HatchCoverScene*>(engine.Scene()))
                                   course->QuitYes();
                               }});
}

}  // namespace km
