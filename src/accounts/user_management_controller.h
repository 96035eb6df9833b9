#pragma once
// The accounts: every sign-in path, the start-up session decision and sign-out. One lives for the app's
// life and owns one object per topic.

#include <QtQml/qqmlregistration.h>
#include <QStringList>
#include <memory>

#include "accounts/account_deletion.h"
#include "accounts/account_popups.h"
#include "accounts/account_reactivation.h"
#include "accounts/apple_account.h"
#include "accounts/companion_apps.h"
#include "accounts/contact_verification.h"
#include "accounts/country_codes.h"
#include "accounts/course_access.h"
#include "accounts/form_checks.h"
#include "accounts/google_account.h"
#include "accounts/login_form.h"
#include "accounts/login_request.h"
#include "accounts/login_success.h"
#include "accounts/organisation_verification.h"
#include "accounts/password_change.h"
#include "accounts/password_recovery.h"
#include "accounts/profile_edit.h"
#include "accounts/provider_sign_in.h"
#include "accounts/rank_update.h"
#include "accounts/registration.h"
#include "accounts/remembered_sign_in.h"
#include "accounts/server_pictures.h"
#include "accounts/server_request.h"
#include "accounts/web_sign_on.h"
#include "platform/behaviour.h"

namespace km {

class AccountPopups;
class Device;
class Disk;
class EncryptionDecryption;
class GameData;
class Http;
class KeyValueStore;
class LoginForm;
class Reachability;
class ServerPictures;
class startscript;

class UserManagementController : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the app")
  Q_PROPERTY(km::LoginForm* form READ form CONSTANT)
  Q_PROPERTY(km::AccountPopups* popups READ popups CONSTANT)
  Q_PROPERTY(km::ServerPictures* pictures READ pictures CONSTANT)
  Q_PROPERTY(km::ReadCountryCode* countries READ countries CONSTANT)
  Q_PROPERTY(km::FormChecks* checks READ checks CONSTANT)
  Q_PROPERTY(km::Registration* registration READ registration CONSTANT)
  Q_PROPERTY(km::CourseAccess* courseAccess READ courseAccess CONSTANT)
  Q_PROPERTY(km::PasswordRecovery* recovery READ recovery CONSTANT)
  Q_PROPERTY(km::PasswordChange* passwordChange READ passwordChange CONSTANT)
  Q_PROPERTY(km::DeleteAccount* deletion READ deletion CONSTANT)
  Q_PROPERTY(km::AccountReactivation* reactivation READ reactivation CONSTANT)
  Q_PROPERTY(km::OrganisationVerification* organisation READ organisation CONSTANT)
  Q_PROPERTY(km::ProfileEdit* profile READ profile CONSTANT)
  Q_PROPERTY(km::ContactVerification* contacts READ contacts CONSTANT)
  Q_PROPERTY(km::WebSignOn* webSignOn READ webSignOn CONSTANT)
  Q_PROPERTY(km::CompanionApps* companions READ companions CONSTANT)
  Q_PROPERTY(bool googleOffered READ googleOffered CONSTANT)
  Q_PROPERTY(bool appleOffered READ appleOffered CONSTANT)

 public:
  struct Services {
    GameData& gd;
    KeyValueStore& store;
    Http& http;
    const Reachability& reachability;
    const Device& device;
    Disk& disk;
    const EncryptionDecryption& cipher;
    startscript& shell;
    QString deviceId;
    AppLauncher& launcher;
    CompanionApps::Targets companionApps{};
    /// What this app was started with.
    LaunchExtras launchExtras{};
    /// The Google clients, or null where Google is not configured.
    GoogleSignInClient* google = nullptr;
    CloudAuthClient* cloud = nullptr;
    QString googleClientId{};
    /// The Apple client, or null where the platform has none.
    std::unique_ptr<AppleSignInClient> apple{};
  };
  UserManagementController(Engine& engine, Services services, QObject* parent);
  ~UserManagementController() override;
  static UserManagementController* Instance();

  GameData& gd() { return s_.gd; }
  KeyValueStore& store() { return s_.store; }
  Http& http() { return s_.http; }
  const Reachability& reachability() { return s_.reachability; }
  const Device& device() { return s_.device; }
  Disk& disk() { return s_.disk; }
  const EncryptionDecryption& cipher() { return s_.cipher; }
  startscript& shell() { return s_.shell; }
  const QString& DeviceId() const { return s_.deviceId; }
  ServerRequest& request() { return request_; }
  LoginSuccess& success() { return success_; }
  RememberedSignIn& remembered() { return remembered_; }
  LoginForm* form() { return form_; }
  AccountPopups* popups() { return popups_; }
  ServerPictures* pictures() { return pictures_; }
  ReadCountryCode* countries() { return countries_; }
  FormChecks* checks() { return checks_; }
  Registration* registration() { return registration_; }
  CourseAccess* courseAccess() { return courseAccess_; }
  PasswordRecovery* recovery() { return recovery_; }
  PasswordChange* passwordChange() { return passwordChange_; }
  DeleteAccount* deletion() { return deletion_; }
  AccountReactivation* reactivation() { return reactivation_; }
  OrganisationVerification* organisation() { return organisation_; }
  ProfileEdit* profile() { return profile_; }
  ContactVerification* contacts() { return contacts_; }
  WebSignOn* webSignOn() { return webSignOn_; }
  CompanionApps* companions() { return companions_; }
  ProviderSignIn& providers() { return providers_; }
  GoogleSignDemo* GoogleAuth() { return google_; }
  MainMenu* apple() { return apple_; }
  bool googleOffered() const { return google_ != nullptr; }
  bool appleOffered() const { return apple_->Offered(); }

  /// The Google and Apple buttons.
  Q_INVOKABLE void SignInWithGoogle();
  Q_INVOKABLE void SignInWithApple() { apple_->SignInWithAppleButtonPressed(); }
  /// Sends the last sign-in again by the path it took (single sign-on, hand-over, Apple, Google).
  /// False when it took none of them.
  bool RepeatSignIn();
  /// The extras this app was started with, once.
  LaunchExtras TakeLaunchExtras();
  /// A sign-in path's error on the login or sign-up panel, whichever is open.
  void ShowSignInError(const QString& error);

  /// Sends the login with `body`, shown by the loading bar.
  void StartLogin(const LoginJSONAPI& body, LoginAttempt attempt);
  /// The login page: login panel on, header and home page off.
  void ShowLoginPage();
  /// The one entry into the home page after a sign-in; the prompts a sign-in brings follow it. Only an
  /// online sign-in opens the organisation verification: nobody is locked out at sea.
  void EnterHome(bool online);
  /// Signs in again in the background, once the server is seen to answer, to take in all it holds.
  void LoginToFetchdata();
  /// The header and profile texts from the session.
  void ShowNames();
  /// True when the player's e-mail address is on one of the firm's domains.
  bool GetIfCLDMDom() const;

  /// The full sign-out: the screen change, the notice to the server, the form and sign-in marks cleared.
  Q_INVOKABLE void signOutClickYes();
  Q_INVOKABLE void updateRank() { rank_.updateRank(); }

  QStringList CLDMaildom;
  bool DisableCLDMVeri = false;
  /// A sign-in the player did not start runs after their change; the app-updated notice keeps still.
  bool IsBackgroundLogin = false;

 Q_SIGNALS:
  /// The account awaits deletion; the reactivation panel takes it from here.
  void accountDeletionPending(const QString& message);
  /// The server reports the account deleted.
  void accountDeleted(const QString& message);

 protected:
  void Awake() override;
  void Start() override;

 private:
  Routine StartFetchdata();
  /// The panels that cannot be finished offline can be put off while there is no connection.
  void FollowConnection();
  Services s_;
  ServerRequest request_;
  LoginRequest login_;
  LoginSuccess success_;
  RememberedSignIn remembered_;
  RankUpdate rank_;
  LoginForm* form_;
  AccountPopups* popups_;
  ServerPictures* pictures_;
  ReadCountryCode* countries_;
  FormChecks* checks_;
  Registration* registration_;
  CourseAccess* courseAccess_;
  PasswordRecovery* recovery_;
  PasswordChange* passwordChange_;
  DeleteAccount* deletion_;
  AccountReactivation* reactivation_;
  OrganisationVerification* organisation_;
  ProfileEdit* profile_;
  ContactVerification* contacts_;
  WebSignOn* webSignOn_;
  CompanionApps* companions_;
  ProviderSignIn providers_;
  GoogleSignDemo* google_ = nullptr;
  MainMenu* apple_;
};

}  // namespace km
