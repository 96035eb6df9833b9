#include "accounts/user_management_controller.h"

#include <QPointer>

#include "accounts/account_popups.h"
#include "accounts/login_form.h"
#include "accounts/server_pictures.h"
#include "home/loading_panel.h"
#include "home/player_panels.h"
#include "home/shell.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/reachability.h"
#include "platform/store.h"
#include "state/game_data.h"
#include "state/sound_manager.h"
#include "state/store_arrays.h"

namespace km {
namespace {

QPointer<UserManagementController> registered;

}  // namespace

UserManagementController::UserManagementController(Engine& engine, Services services, QObject* parent)
    : Behaviour(engine, parent),
      s_(std::move(services)),
      request_(s_.http, s_.shell, s_.gd.IPServer()),
      login_(*this),
      success_(*this),
      remembered_(*this),
      rank_(*this),
      form_(new LoginForm(*this, this)),
      popups_(new AccountPopups(s_.gd, *form_, this)),
      pictures_(new ServerPictures(*this, this)),
      countries_(new ReadCountryCode(this)),
      checks_(new FormChecks(this)),
      registration_(new Registration(engine, *this, this)),
      courseAccess_(new CourseAccess(*this, this)),
      recovery_(new PasswordRecovery(*this, this)),
      passwordChange_(new PasswordChange(*this, this)),
      deletion_(new DeleteAccount(*this, this)),
      reactivation_(new AccountReactivation(*this, this)),
      organisation_(new OrganisationVerification(*this, this)),
      profile_(new ProfileEdit(*this, this)),
      contacts_(new ContactVerification(engine, *this, this)),
      webSignOn_(new WebSignOn(*this, this)),
      companions_(new CompanionApps(*this, s_.launcher, s_.companionApps, this)),
      providers_(*this),
      apple_(new MainMenu(engine, std::move(s_.apple), s_.store, providers_, this)) {
  if (s_.google && s_.cloud) {
    google_ =
        new GoogleSignDemo(*s_.google, *s_.cloud, s_.googleClientId,
                           {[this](const GoogleCredentials& credentials) {
                              providers_.googleCredentials = credentials;
                              providers_.HandleForSuccessGoogleLogin(credentials);
                            },
                            [this](const QString& error) { providers_.HandleForFailedGoogleLogin(error); }},
                           this);
  }
  connect(registration_, &Registration::crewIdUnverified, organisation_,
          &OrganisationVerification::FromRegistration);
  checks_->AddDateErrorLine(registration_->registerErorMessage);
  checks_->AddDateErrorLine(organisation_->verifyOrgErrorText);
  checks_->AddDateErrorLine(profile_->EditError);
  connect(&s_.device, &Device::changed, this, &UserManagementController::FollowConnection);
  connect(pictures_, &ServerPictures::coverArrived, this, [this] {
    if (s_.shell._lp) s_.shell._lp->journey()->navigation()->ShowCovers();
  });
}

UserManagementController::~UserManagementController() = default;

UserManagementController* UserManagementController::Instance() { return registered; }

void UserManagementController::Awake() {
  if (!registered)
    registered = this;
  else if (registered != this)
    engine().Destroy(this);
  engine().KeepAcrossScenes(this);
  form_->LoginWithSSOButton = StoreArrays::GetBool(s_.store, "LoginWithSSOButton");
  form_->LoginWithApple = StoreArrays::GetBool(s_.store, "LoginWithApple");
  form_->LoginWithGoogle = StoreArrays::GetBool(s_.store, "LoginWithGoogle");
}

void UserManagementController::Start() {
  if (google_) google_->CheckCloud();
  StartRoutine(remembered_.Decide());
}

LaunchExtras UserManagementController::TakeLaunchExtras() { return std::exchange(s_.launchExtras, {}); }

void UserManagementController::SignInWithGoogle() {
  if (google_) google_->SignInWithGoogle();
}

bool UserManagementController::RepeatSignIn() {
  // A held reply or hand-over comes first: the store may still hold an earlier user's sign-in.
  if (form_->LoginWithSSOButton && webSignOn_->Resend()) return true;
  if (form_->LoginFromAnotherApp) {
    companions_->LoginUserFromOtherApp();
  } else if (form_->LoginWithSSOButton) {
    form_->loginUserFromPlayerPref();
  } else if (form_->LoginWithApple) {
    providers_.HandleForSuccessAppleLogin(providers_.AppleUserCrentials);
  } else if (form_->LoginWithGoogle) {
    providers_.HandleForSuccessGoogleLogin(providers_.googleCredentials);
  } else {
    return false;
  }
  return true;
}

void UserManagementController::ShowSignInError(const QString& error) {
  const QString text = error.isEmpty() ? QStringLiteral("Something went wrong") : error;
  if (s_.shell.Loginpanel->active()) {
    form_->ShowError(text);
  } else if (registration_->MoblieNoPanel->active()) {
    registration_->errorphonenumtext->SetText(text);
    registration_->errorphonenumtext->SetVisible(true);
  }
}

void UserManagementController::StartLogin(const LoginJSONAPI& body, LoginAttempt attempt) {
  s_.shell.ActivateLoadingBar();
  StartRoutine(login_.loginUserAPI(body.ToJson(), std::move(attempt)));
}

void UserManagementController::ShowLoginPage() {
  if (s_.shell._lp) {
    s_.shell._lp->LoginPage();
  } else {
    s_.shell.Loginpanel->SetActive(true);
    s_.shell.headerValues()->header->SetActive(false);
  }
}

void UserManagementController::EnterHome(bool online) {
  if (s_.shell._lp) s_.shell._lp->OnClickSignInButton();
  popups_->showNoRankPanel();
  contacts_->showVerifyMailNumPanel();
  if (organisation_->VerifyOrgOnLogIn() && online) organisation_->showVerifyOrganisationPopUp();
  FollowConnection();
}

void UserManagementController::FollowConnection() {
  // Only a panel on screen shows its button, and asking at start would load the network's backend
  // before the first frame.
  if (!popups_->noRankPanel->active() && !contacts_->NoNumMailVerifyPanel->active()) return;
  const bool offline = !s_.reachability.Online();
  popups_->noRankLaterButton->SetVisible(offline);
  contacts_->verifyLaterButton->SetVisible(offline);
}

void UserManagementController::LoginToFetchdata() {
  s_.shell.ActivateLoadingBar();
  StartRoutine(StartFetchdata());
}

Routine UserManagementController::StartFetchdata() {
  co_await Wait{0.1};
  StartRoutine(s_.gd.connectivity().checkInternetConnectionforAllCases([this](bool connected) {
    if (connected) {
      s_.shell.QuizDataFetchPanel->Hide();
      return form_->loginUserFromPlayerPref();
    }
    s_.shell.DeactivateLoadingBar();
    if (s_.shell.QuizDataFetchPanel->active())
      s_.shell.QuizFetchNoNetPanel->Show();
    else
      s_.shell.ShowNoInternetPanel();
  }));
}

void UserManagementController::ShowNames() {
  const Session& s = s_.gd.session;
  const QString name = s.userFirstName.toUpper() + QLatin1Char(' ') + s.userSecondName.toUpper();
  s_.gd.HeaderUsernameString(name);
  s_.gd.usernameUserDetails->SetText(name);
  s_.gd.userranktext->SetText(QStringLiteral("Rank: ") + s.rank);
  s_.gd.UserIdText->SetText(QStringLiteral("Username: ") + s.userName.toUpper());
  if (PlayerPanels* player = s_.shell.player) player->board->ShowOrganisation(s.Organization);
}

bool UserManagementController::GetIfCLDMDom() const {
  for (const QString& domain : CLDMaildom)
    if (s_.gd.session.userEmailAddress.contains(domain)) return true;
  return false;
}

void UserManagementController::signOutClickYes() {
  // The notice needs the session's values, which the screen change's wipe leaves in the state.
  const Session& s = s_.gd.session;
  const QString token = s.token, userId = s.userId, serial = s.serial;
  if (s_.shell._lp) s_.shell._lp->OnClickYesSignOutButton();
  s_.gd.connectivity().SendSignOutNotice(token, userId, serial);
  form_->Clear();
  registration_->ClearSecrets();
  recovery_->ClearSecrets();
  passwordChange_->ClearSecrets();
  deletion_->inputfield->SetText(QString());
  reactivation_->inputfield_OTP->SetText(QString());
  contacts_->Clear();
  if (organisation_->verifyOrganisationPanel->active()) organisation_->HideVerifyOrganisationPopUp();
  s_.gd.session.signoutOtherDevices = false;
  // The next player at this tablet is offered the picture prompt again.
  if (PlayerPanels* player = s_.shell.player) player->profile->ShowSuggestProfilePicFlag = true;
  profile_->EditRankDd->SetOptions({});
  if (google_ && google_->signedin) {
    LogInfo("google signout");
    google_->SignOutFromGoogle();
  }
  s_.gd.session.isUserSSO = false;
  StoreArrays::SetBool(s_.store, "isUserSSO", false);
  for (const char* key :
       {"login_method", "sso_system", "authenticationStatus", "AppleUserId", "GoogleUserId"})
    s_.store.SetString(key, QString(""));
  if (popups_->noRankPanel->active()) popups_->HideNORankwithoutchange();
  // Nothing of the signed-out player stays open over the login page for the next one at the tablet.
  std::vector<Panel*> open = {passwordChange_->changePasswordPanel, profile_->EditUserDetailPanel,
                              deletion_->accountDeletionPopUp, s_.shell.settings()->settingPanel};
  if (PlayerPanels* player = s_.shell.player)
    open.insert(open.end(), {player->scorecard->userDetailsPanel, player->board->leaderboardPanel,
                             player->feedback->feedbackPanel, player->profile->Profile});
  for (Panel* panel : open)
    if (panel->active()) panel->SetActive(false);
}

}  // namespace km
