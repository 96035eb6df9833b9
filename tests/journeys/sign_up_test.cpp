#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "accounts/user_management_controller.h"
#include "home/player_panels.h"
#include "home/shell.h"
#include "home/update_prompts.h"
#include "journeys/level_one.h"
#include "platform/device.h"
#include "platform/store.h"
#include "server/practice_server.h"
#include "state/game_data.h"
#include "support/game.h"
#include "support/practice_journey.h"

namespace km::testing {
namespace {

/// Takes the web addresses the game hands to the browser, while it lives.
class Browser : public QObject {
  Q_OBJECT
 public:
  Browser() {
    for (const char* scheme : {"https", "mailto"}) QDesktopServices::setUrlHandler(scheme, this, "Open");
  }
  ~Browser() override {
    for (const char* scheme : {"https", "mailto"}) QDesktopServices::unsetUrlHandler(scheme);
  }
  QList<QUrl> opened;
 public Q_SLOTS:
  void Open(const QUrl& url) { opened << url; }
};

/// The game against a practice server whose codes are read from its outbox.
class SignUpJourney : public PracticeJourney {
 protected:
  /// The last code the server sent to `to`.
  QString CodeFor(const QString& to) const {
    QFile outbox(QString::fromStdString(server_->OutboxPath().toStdString()));
    if (!outbox.open(QIODevice::ReadOnly)) return {};
    QString code;
    const QRegularExpression line(QStringLiteral(R"(^code (\S+) for .* to (.*)$)"));
    for (const QString& l : QString::fromUtf8(outbox.readAll()).split(QLatin1Char('\n'))) {
      const auto m = line.match(l);
      if (m.hasMatch() && m.captured(2) == to) code = m.captured(1);
    }
    return code;
  }
  static void Fill(Game& game, const QString& field, const QString& text) {
    ASSERT_TRUE(game.Tap(field)) << field.toStdString();
    game.Type(text);
  }
  static void OpenProfile(Game& game) {
    ASSERT_TRUE(game.Tap("headerSettings"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("settingEditProfile"); }));
    ASSERT_TRUE(game.Tap("settingEditProfile"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("editSave") && !game.Shows("settingPanel"); }));
  }
  static void SignOut(Game& game) {
    ASSERT_TRUE(game.Tap("homeSignOut"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("signOutYes"); }));
    ASSERT_TRUE(game.Tap("signOutYes"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginUserName"); }, 30));
  }
  /// Types the code the server sent to `to` into the contact code panel and waits for its answer.
  void EnterContactCode(Game& game, const QString& to) const {
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("contactCodeVerify"); }, 30));
    Fill(game, "contactCodeField", CodeFor(to));
    game.Key(Qt::Key_Return);
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("profileUpdated"); }, 30));
  }
};

TEST_F(SignUpJourney, RegistersResetsChangesDeletesAndReactivates) {
  GameSetup setup = Setup();
  const QUrl firm("https://firm.example/"), maker("https://maker.example/about");
  setup.settings.emplace_back("firm_site", firm.toString());
  setup.settings.emplace_back("maker_site", maker.toString());
  Game game(setup);
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginSignUp"); }));
  ASSERT_TRUE(game.Tap("loginSignUp"));
  ASSERT_TRUE(game.Shows("signUpPage"));
  EXPECT_FALSE(game.Shows("loginUserName"));
  {
    // The firm's and the maker's links open their sites in the browser.
    Browser browser;
    ASSERT_TRUE(game.Tap("signUpFirmLink"));
    ASSERT_TRUE(game.Tap("signUpMakerLink"));
    EXPECT_EQ(browser.opened, (QList<QUrl>{firm, maker}));
  }

  // A form error stays on the form; nothing is sent.
  Fill(game, "signUpUserName", "abc");
  game.Key(Qt::Key_Return);
  EXPECT_EQ(game.TextOf("signUpError"), "Username should be 4 or more than 4 characters.");
  game.Type("d9");
  game.Key(Qt::Key_Tab);
  game.Type("deck@fleet.example");
  game.Key(Qt::Key_Return);
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("codePage"); }, 30));

  // Only an address: one code field; the countdown runs on game time.
  EXPECT_FALSE(game.Shows("codePhone"));
  EXPECT_EQ(game.TextOf("codePrompt"), "Please enter OTP");
  EXPECT_FALSE(game.Shows("codeResend"));
  game.Advance(1.5);
  EXPECT_TRUE(game.Shows("codeCountdown"));
  game.Screenshot("sign-up-code");
  ASSERT_TRUE(game.Tap("codeVerify"));
  EXPECT_EQ(game.TextOf("codeError"), "Incorrect OTP.");
  EXPECT_TRUE(game.Shows("codeVerify"));

  const QString code = CodeFor("deck@fleet.example");
  ASSERT_FALSE(code.isEmpty());
  Fill(game, "codeEmail", code);
  game.Key(Qt::Key_Return);
  EXPECT_TRUE(game.Shows("codeEmailVerified"));
  ASSERT_TRUE(game.Tap("codeContinue"));
  ASSERT_TRUE(game.Shows("registerPage"));

  // The form's checks in their order, then the request.
  Fill(game, "registerFullName", "Dana Keel");
  ASSERT_TRUE(game.Tap("registerSubmit"));
  EXPECT_EQ(game.TextOf("registerError"), "Please select rank.");
  ASSERT_TRUE(game.Tap("registerRank"));
  game.Type("M");
  game.Key(Qt::Key_Return);
  Fill(game, "registerPassword", "sea");
  ASSERT_TRUE(game.Tap("registerSubmit"));
  EXPECT_EQ(game.TextOf("registerError"), "Password must be at least 4 characters long.");
  ASSERT_TRUE(game.Tap("registerPassword"));
  game.Key(Qt::Key_End);
  game.Type("ward");
  Fill(game, "registerConfirm", "seaword");
  game.Key(Qt::Key_Return);
  EXPECT_EQ(game.TextOf("registerError"), "Password and confirm password does not match.");
  game.Key(Qt::Key_Backspace);
  game.Key(Qt::Key_Backspace);
  game.Key(Qt::Key_Backspace);
  game.Type("ard");
  game.Screenshot("sign-up-form");
  game.Key(Qt::Key_Return);
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("confirmRegister"); }, 30));
  EXPECT_EQ(game.app().shell()->RegContratsText->text(),
            "Congratulations!\nYou have signed up successfully.");
  EXPECT_TRUE(game.Shows("loginUserName"));
  EXPECT_FALSE(game.Shows("registerPage"));
  // Enter answers the confirmation, not the empty sign-in form under it, which has the keys again
  // once the confirmation has gone.
  game.Key(Qt::Key_Return);
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("confirmRegister"); }, 0.5));
  EXPECT_FALSE(game.Shows("loginError"));
  game.Key(Qt::Key_Return);
  EXPECT_EQ(game.TextOf("loginError"), "Please enter username.");

  // A forgotten password: the code goes to the account's address, shown masked.
  ASSERT_TRUE(game.Tap("loginForgot"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("forgotSend"); }));
  game.Key(Qt::Key_Return);
  EXPECT_EQ(game.TextOf("forgotError"), "Please enter username");
  game.Type("abcd9");
  game.Key(Qt::Key_Return);
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("forgotCodeVerify"); }, 30));
  EXPECT_EQ(game.TextOf("forgotCodeEmail"), "Email: d**k@fleet.example");
  EXPECT_FALSE(game.Shows("forgotCodePhone"));
  game.Key(Qt::Key_Return);
  EXPECT_EQ(game.TextOf("forgotCodeError"), "Please enter OTP");
  game.Type(CodeFor("deck@fleet.example"));
  game.Key(Qt::Key_Return);
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("resetSave"); }));
  game.Type("new");
  game.Key(Qt::Key_Return);
  EXPECT_EQ(game.TextOf("resetError"), "Password must be at least 4 characters long.");
  game.Type("tide");
  game.Key(Qt::Key_Tab);
  game.Type("newtid");
  game.Key(Qt::Key_Return);
  EXPECT_EQ(game.TextOf("resetError"), "Password did not match");
  game.Type("e");
  game.Key(Qt::Key_Return);
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("confirmReset"); }, 30));
  // Nothing of the reset is left for the next person at the tablet.
  EXPECT_TRUE(game.app().accounts()->recovery()->resetPasswordInputBox->text().isEmpty());
  EXPECT_TRUE(game.app().accounts()->recovery()->forgotOTPInputfield->text().isEmpty());
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("confirmReset"); }, 5));

  // The new account has no course yet; it asks for one, with one lost connection on the way.
  auto signIn = [&] {
    Fill(game, "loginUserName", "abcd9");
    game.Key(Qt::Key_Tab);
    game.Type("newtide");
    game.Key(Qt::Key_Return);
  };
  signIn();
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("invalidUserRequest"); }, 30));
  game.SetFlightMode(true);
  ASSERT_TRUE(game.Tap("invalidUserRequest"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("noInternetRetry"); }, 30));
  game.SetFlightMode(false);
  ASSERT_TRUE(game.Tap("noInternetRetry"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("confirmRegister"); }, 30));
  EXPECT_TRUE(game.AdvanceUntil([&] { return !game.Shows("invalidUser"); }, 1));
  EXPECT_EQ(game.app().shell()->RegContratsText->text(),
            "Your account now has access to the game. Please sign in again.");
  // It need not be waited out: its button closes it at once.
  game.Advance(0.5);
  ASSERT_TRUE(game.Tap("confirmRegisterClose"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("confirmRegister"); }, 0.5));

  // Signing in is a new request; the form kept the name and password, and it now gets in.
  if (game.Shows("noInternetClose")) {
    ASSERT_TRUE(game.Tap("noInternetClose"));
  }
  ASSERT_TRUE(game.Tap("loginSignIn"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("homePlay") || game.Shows("tutorialPage"); }, 600));
  if (game.Shows("tutorialPageClose")) {
    ASSERT_TRUE(game.Tap("tutorialPageClose"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("tutorialPage"); }));
  }

  {
    // The about pages carry the same links, the privacy policies and the terms; help writes to support.
    Browser browser;
    ASSERT_TRUE(game.Tap("homeAbout"));
    const std::pair<const char*, std::vector<const char*>> pages[] = {
        {"aboutFirm", {"aboutFirmLink", "aboutFirmPrivacyLink"}},
        {"aboutPlatform", {"aboutMakerLink", "aboutMakerPrivacyLink", "aboutTermsLink"}},
        {"aboutKeelmark", {}}};
    for (const auto& [row, links] : pages) {
      const char* const name = row;  // a lambda may not capture a structured binding in every compiler
      ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows(name); })) << row;
      ASSERT_TRUE(game.Tap(row));
      game.Advance(1);
      for (const char* link : links) ASSERT_TRUE(game.Tap(link)) << link;
      game.Back();
      game.Advance(2.1);
    }
    EXPECT_EQ(browser.opened,
              (QList<QUrl>{firm, QUrl("https://keelmark.app/caldmoor-offshore/privacy-policy"), maker,
                           QUrl("https://maker.example/about/privacypolicy"),
                           QUrl("https://maker.example/about/termsandconditions")}));
    ASSERT_TRUE(game.Tap("aboutPageClose"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("aboutPage"); }));
    ASSERT_TRUE(game.Tap("homeHelp"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("helpSupportLink"); }));
    ASSERT_TRUE(game.Tap("helpSupportLink"));
    EXPECT_EQ(browser.opened.last(), QUrl("mailto:support@keelmark.app"));
    ASSERT_TRUE(game.Tap("helpPageClose"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("helpPage"); }));
  }

  // The player changes the password: the checks mark their fields, a wrong current one is refused.
  ASSERT_TRUE(game.Tap("headerSettings"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("settingChangePassword"); }));
  ASSERT_TRUE(game.Tap("settingChangePassword"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("changeSave"); }));
  game.Key(Qt::Key_Return);
  EXPECT_EQ(game.TextOf("changeError"), "Please enter current password.");
  EXPECT_TRUE(game.Shows("changeCurrentMark"));
  game.Type("oldtide");
  game.Key(Qt::Key_Tab);
  game.Type("abc");
  game.Key(Qt::Key_Return);
  EXPECT_EQ(game.TextOf("changeError"), "New password must be at least 4 characters long.");
  EXPECT_FALSE(game.Shows("changeCurrentMark"));
  EXPECT_TRUE(game.Shows("changeNewMark"));
  game.Type("d");
  game.Key(Qt::Key_Tab);
  game.Type("abce");
  game.Key(Qt::Key_Return);
  EXPECT_EQ(game.TextOf("changeError"), "New password and confirm password does not match.");
  EXPECT_TRUE(game.Shows("changeNewMark"));
  EXPECT_TRUE(game.Shows("changeConfirmMark"));
  game.Key(Qt::Key_Backspace);
  game.Type("d");
  game.Key(Qt::Key_Return);
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("loadingBar"); }, 30));
  EXPECT_TRUE(game.Shows("changeCurrentMark"));
  EXPECT_FALSE(game.TextOf("changeError").isEmpty());
  // Closing empties the fields; opened again, the right current password goes through.
  ASSERT_TRUE(game.Tap("changeClose"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("changePassword"); }));
  PasswordChange* change = game.app().accounts()->passwordChange();
  for (Field* field :
       {change->currentPasswordInputBox, change->newPasswordInputBox, change->changePasswordInputBox})
    EXPECT_TRUE(field->text().isEmpty());
  ASSERT_TRUE(game.Tap("headerSettings"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("settingChangePassword"); }));
  ASSERT_TRUE(game.Tap("settingChangePassword"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("changeSave"); }));
  game.Type("newtide");
  game.Key(Qt::Key_Tab);
  game.Type("abcd");
  game.Key(Qt::Key_Tab);
  game.Type("abcd");
  game.Key(Qt::Key_Return);
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("confirmChange"); }, 30));
  EXPECT_TRUE(change->newPasswordInputBox->text().isEmpty());
  ASSERT_TRUE(game.Tap("confirmChangeClose"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("confirmChange"); }));

  // Signed out and in again with the new password.
  ASSERT_TRUE(game.Tap("homeSignOut"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("signOutYes"); }));
  ASSERT_TRUE(game.Tap("signOutYes"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginUserName"); }, 30));
  EXPECT_TRUE(game.TextOf("loginPassword").isEmpty());
  Fill(game, "loginUserName", "abcd9");
  game.Key(Qt::Key_Tab);
  game.Type("abcd");
  game.Key(Qt::Key_Return);
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("homePlay"); }, 600));
  const QString own = game.dataDir() + "/UserInfo/abcd9";
  ASSERT_FALSE(QDir(own).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());

  // Deleting the account asks for the password, signs out and wipes the player's folders and keys.
  ASSERT_TRUE(game.Tap("headerSettings"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("settingDeleteAccount"); }));
  ASSERT_TRUE(game.Tap("settingDeleteAccount"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("deleteConfirm"); }));
  game.Key(Qt::Key_Return);
  EXPECT_EQ(game.TextOf("deleteError"), "Please enter password");
  game.Type("abcd");
  game.Key(Qt::Key_Return);
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("serverResponse"); }, 30));
  EXPECT_TRUE(
      game.app().accounts()->deletion()->SucessMessage->text().startsWith("Your account will be deleted"));
  EXPECT_TRUE(QDir(own).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
  EXPECT_TRUE(game.app().accounts()->deletion()->inputfield->text().isEmpty());
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("settingPanel"); }));
  ASSERT_TRUE(game.Tap("serverResponseOk"));
  ASSERT_TRUE(
      game.AdvanceUntil([&] { return !game.Shows("serverResponse") && game.Shows("loginUserName"); }, 30));

  // Signing in again offers to keep the account; a code sent to the address proves it.
  Fill(game, "loginUserName", "abcd9");
  game.Key(Qt::Key_Tab);
  game.Type("abcd");
  game.Key(Qt::Key_Return);
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("cancelDeletionProceed"); }, 30));
  ASSERT_TRUE(game.Tap("cancelDeletionProceed"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("reactivationVerify"); }, 30));
  EXPECT_EQ(game.TextOf("reactivationEmail"), "Email: d**k@fleet.example");
  game.Key(Qt::Key_Return);
  EXPECT_EQ(game.TextOf("reactivationError"), "Please enter OTP");
  game.Type(CodeFor("deck@fleet.example"));
  game.Key(Qt::Key_Return);
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("homePlay") || game.Shows("tutorialPage"); }, 600));
  if (game.Shows("tutorialPageClose")) {
    ASSERT_TRUE(game.Tap("tutorialPageClose"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("tutorialPage"); }));
  }

  // The profile: a bad address is refused; a new rank is saved, then the player signs in again.
  // The header is reached once the code's pop-up has faded away.
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("reactivationVerify"); }));
  ASSERT_TRUE(game.Tap("headerSettings"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("settingEditProfile"); }));
  ASSERT_TRUE(game.Tap("settingEditProfile"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("editSave") && !game.Shows("settingPanel"); }));
  ProfileEdit* profile = game.app().accounts()->profile();
  EXPECT_EQ(profile->EditFullName->text(), "Dana Keel");
  EXPECT_EQ(profile->EditEmailId->text(), "deck@fleet.example");
  EXPECT_TRUE(game.Shows("editEmailVerified"));
  profile->EditEmailId->SetText("deck@fleet");
  ASSERT_TRUE(game.Tap("editSave"));
  EXPECT_EQ(game.TextOf("editError"), "Invalid email address format.");
  profile->EditEmailId->SetText("deck@fleet.example");
  ASSERT_TRUE(game.Tap("editRank"));
  game.Type("B");
  game.Key(Qt::Key_Return);
  EXPECT_EQ(profile->EditRankText->text(), "Bosun");
  ASSERT_TRUE(game.Tap("editSave"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("profileUpdated"); }, 30));
  EXPECT_EQ(
      profile->confirmprofiledataupdationText->text(),
      "Your profile data is updated successfully!\nSince you have updated your rank,\nplease Sign In again.");
  ASSERT_TRUE(
      game.AdvanceUntil([&] { return game.Shows("loginUserName") && !game.Shows("loadingBar"); }, 30));
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("profileUpdated"); }, 6));
  Fill(game, "loginUserName", "abcd9");
  game.Key(Qt::Key_Tab);
  game.Type("abcd");
  game.Key(Qt::Key_Return);
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("homePlay"); }, 600));
  const Session& session = game.app().accounts()->gd().session;
  KeyValueStore& store = game.app().accounts()->store();
  EXPECT_EQ(session.rank, "Bosun");
  if (game.Shows("tutorialPageClose")) {
    ASSERT_TRUE(game.Tap("tutorialPageClose"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("tutorialPage"); }));
  }

  // A number typed on the form is proven by the code sent to it.
  OpenProfile(game);
  EXPECT_EQ(game.app().accounts()->countries()->editCodeLabelText->text(), "+91");
  Fill(game, "editPhone", "98450123");
  ASSERT_TRUE(game.Tap("editPhoneVerify"));
  EnterContactCode(game, "+9198450123");
  EXPECT_EQ(profile->confirmprofiledataupdationText->text(), "Your phone number is verified.");
  EXPECT_TRUE(session.isPhVerified);
  EXPECT_EQ(session.userPhoneNumber, "+9198450123");
  ASSERT_TRUE(
      game.AdvanceUntil([&] { return !game.Shows("profileUpdated") && !game.Shows("editProfile"); }, 6));

  // A proven number typed over is unproven until it reads as before; closing the form puts the flag back.
  OpenProfile(game);
  EXPECT_EQ(profile->EditPhoneNum->text(), "98450123");
  EXPECT_TRUE(game.Shows("editPhoneVerified"));
  ASSERT_TRUE(game.Tap("editPhone"));
  game.Key(Qt::Key_End);
  game.Type("7");
  EXPECT_FALSE(game.Shows("editPhoneVerified"));
  EXPECT_TRUE(game.Shows("editPhoneVerify"));
  EXPECT_EQ(store.GetString("IsMobileNumVerified"), "false");
  game.Key(Qt::Key_Backspace);
  game.Key(Qt::Key_Tab);
  EXPECT_TRUE(game.Shows("editPhoneVerified"));
  EXPECT_TRUE(session.isPhVerified);
  ASSERT_TRUE(game.Tap("editPhone"));
  game.Key(Qt::Key_End);
  game.Type("7");
  game.Key(Qt::Key_Tab);
  EXPECT_FALSE(session.isPhVerified);
  ASSERT_TRUE(game.Tap("editClose"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("editProfile"); }));
  EXPECT_TRUE(session.isPhVerified);
  EXPECT_EQ(store.GetString("IsMobileNumVerified"), "true");

  // Picking the firm asks for its proof; closing that keeps the stored organisation and the session.
  OpenProfile(game);
  OrganisationVerification* org = game.app().accounts()->organisation();
  EXPECT_EQ(profile->EditOrgText->text(), "Others");
  auto pickFirm = [&] {
    // Upright the form scrolls: the organisation lies below the first screenful.
    const QQuickItem* name = game.Find("editFullName");
    const QPointF from = name->mapToScene({name->width() / 2, name->height() / 2});
    game.Drag(from, from - QPointF(0, 300));
    game.Advance(1);
    ASSERT_TRUE(game.Tap("editOrganisation"));
    game.Type("C");
    game.Key(Qt::Key_Return);
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("verifyOrgSubmit"); }));
  };
  pickFirm();
  EXPECT_EQ(org->verifyOrgFullnameInputfiled->text(), "Dana Keel");
  game.Screenshot("profile-firm");
  ASSERT_TRUE(game.Tap("verifyOrgClose"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("verifyOrganisation"); }));
  EXPECT_EQ(profile->EditOrgText->text(), "Others");
  EXPECT_TRUE(game.Shows("editSave"));
  // Going on with another organisation refreshes the game data with a sign-in in the background.
  pickFirm();
  ASSERT_TRUE(game.Tap("verifyOrgProceed"));
  ASSERT_TRUE(game.AdvanceUntil(
      [&] { return !game.Shows("editProfile") && !game.Shows("loadingBar") && game.Shows("homePlay"); },
      600));
  EXPECT_TRUE(session.isFromProceedBtnLogin);
  EXPECT_EQ(session.Organization, "Others");
  EXPECT_FALSE(game.Shows("verifyOrganisation"));
  // That sign-in was not the player's: the app-updated notice keeps still once, and only once.
  UserManagementController* accounts = game.app().accounts();
  UpdatePrompts* updates = game.app().shell()->player->updates;
  EXPECT_TRUE(accounts->IsBackgroundLogin);
  updates->ShowAppUpdatedPanel();
  EXPECT_FALSE(updates->AppUpdatedPanel->active());
  EXPECT_FALSE(accounts->IsBackgroundLogin);
  updates->ShowAppUpdatedPanel();
  EXPECT_TRUE(updates->AppUpdatedPanel->active());
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("appUpdated"); }));
  game.Advance(0.5);
  game.Screenshot("app-updated");
  ASSERT_TRUE(game.Tap("appUpdatedOk"));
  EXPECT_TRUE(game.AdvanceUntil([&] { return !game.Shows("appUpdated"); }));
}

// In a level the settings' edit button brings a notice instead of the form, and the back key closes it.
TEST_F(SignUpJourney, TheProfileIsEditedFromHomeNotFromALevel) {
  Game game(Setup());
  ASSERT_NO_FATAL_FAILURE(SignInToHome(game));
  ASSERT_NO_FATAL_FAILURE(StartLevelOne(game));
  ASSERT_NO_FATAL_FAILURE(OpenQuestion(game));
  ASSERT_TRUE(game.Tap("levelSettings"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("settingEditProfile"); }));
  ASSERT_TRUE(game.Tap("settingEditProfile"));
  ASSERT_TRUE(
      game.AdvanceUntil([&] { return game.Shows("gameplayEditNoticeOk") && !game.Shows("settingPanel"); }));
  EXPECT_FALSE(game.Shows("editProfile"));
  game.Screenshot("gameplay-edit-notice");
  game.Turn();
  game.Advance(0.5);
  game.Screenshot("gameplay-edit-notice-landscape");
  EXPECT_TRUE(game.Shows("gameplayEditNoticeOk"));
  game.Turn();
  game.Advance(0.5);
  game.Back();
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("gameplayEditNotice"); }));
  EXPECT_FALSE(game.Shows("editProfile"));
  EXPECT_FALSE(game.Shows("quitYes"));
}

TEST_F(SignUpJourney, ACrewMemberOfTheFirmIsVerifiedAfterRegistering) {
  Game game(Setup());
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginSignUp"); }));
  ASSERT_TRUE(game.Tap("loginSignUp"));
  Fill(game, "signUpUserName", "maren.holt");
  game.Key(Qt::Key_Tab);
  game.Type("maren@fleet.example");
  // The country picker jumps by the country's name, past the dial code: N steps through N's to Norway.
  game.Key(Qt::Key_Tab);
  const Choice* picker = game.app().accounts()->countries()->dropdown;
  for (int press = 0; press < 20 && !picker->Current().endsWith("Norway"); ++press) {
    game.Type("N");
    ASSERT_TRUE(picker->Current().contains(" N")) << picker->Current().toStdString();
  }
  EXPECT_EQ(game.app().accounts()->countries()->LabelText->text(), "+47");
  Fill(game, "signUpMobile", "91234567");
  game.Key(Qt::Key_Return);
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("codePhone"); }, 30));
  EXPECT_EQ(game.TextOf("codePrompt"), "Please enter mobile OTP or email OTP or both.");

  // Only the phone code: the e-mail stays unproven and the server takes the phone's.
  Fill(game, "codePhone", CodeFor("+4791234567"));
  game.Key(Qt::Key_Return);
  EXPECT_TRUE(game.Shows("codePhoneVerified"));
  EXPECT_FALSE(game.Shows("codeEmailVerified"));
  ASSERT_TRUE(game.Tap("codeContinue"));

  // A firm member gives date of birth and crew id instead of a rank; a wrong crew id is not refused
  // here but leads to the verification.
  Fill(game, "registerFullName", "Maren Holt");
  ASSERT_TRUE(game.Tap("registerOrganisation"));
  game.Type("C");
  game.Key(Qt::Key_Return);
  EXPECT_FALSE(game.Shows("registerRank"));
  ASSERT_TRUE(game.Tap("registerSubmit"));
  EXPECT_EQ(game.TextOf("registerError"), "Please enter your Date of Birth.");
  Fill(game, "registerDay", "14");
  game.Key(Qt::Key_Tab);
  game.Type("3");
  game.Key(Qt::Key_Tab);
  EXPECT_EQ(game.app().accounts()->registration()->MMInputField->text(), "03");
  game.Type("1990");
  game.Key(Qt::Key_Tab);
  game.Type("CLD-99999");
  Fill(game, "registerPassword", "holt");
  game.Key(Qt::Key_Tab);
  game.Type("holt");
  game.Key(Qt::Key_Return);
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("regWithoutCrewIdVerify"); }, 30));
  ASSERT_TRUE(game.Tap("regWithoutCrewIdVerify"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("verifyOrgSubmit"); }));
  EXPECT_EQ(game.app().accounts()->organisation()->verifyOrgDDInputfiled->text(), "14");
  EXPECT_EQ(game.app().accounts()->organisation()->verifyOrgMMInputfiled->text(), "03");
  // The back key does not leave the verification.
  game.Back();
  game.Advance(0.5);
  EXPECT_TRUE(game.Shows("verifyOrgSubmit"));

  ASSERT_TRUE(game.Tap("verifyOrgSubmit"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("loadingBar"); }, 30));
  EXPECT_EQ(game.TextOf("verifyOrgError"), "These details do not match the crew list of Caldmoor.");
  auto* crew = game.app().accounts()->organisation()->verifyOrgCrewIdInputfield;
  crew->SetText("CLD-20417");
  ASSERT_TRUE(game.Tap("verifyOrgSubmit"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("confirmRegister"); }, 30));
  EXPECT_EQ(game.app().shell()->RegContratsText->text(), "Congratulations!\n Registration is completed.");
  EXPECT_FALSE(game.app().accounts()->registration()->isFromRegVerification);
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("confirmRegister"); }, 5));

  // Her first sign-in asks for the course, then for the rank the firm left empty.
  Fill(game, "loginUserName", "maren.holt");
  game.Key(Qt::Key_Tab);
  game.Type("holt");
  game.Key(Qt::Key_Return);
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("invalidUserRequest"); }, 30));
  ASSERT_TRUE(game.Tap("invalidUserRequest"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("confirmRegister"); }, 30));
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("confirmRegister"); }, 5));
  ASSERT_TRUE(game.Tap("loginSignIn"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("noRankSave"); }, 600));
  EXPECT_TRUE(game.Shows("noRankSignOut"));
  EXPECT_FALSE(game.Shows("noRankLater"));
  AccountPopups* popups = game.app().accounts()->popups();
  EXPECT_GT(popups->RankChoice->options().size(), 1);
  popups->RankChoice->SetIndex(1);
  ASSERT_TRUE(game.Tap("noRankSave"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("noRank") && game.Shows("profileUpdatedOk"); }, 30));
  ASSERT_TRUE(game.Tap("profileUpdatedOk"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("profileUpdated"); }));
  if (game.Shows("tutorialPageClose")) {
    ASSERT_TRUE(game.Tap("tutorialPageClose"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("tutorialPage"); }));
  }

  // A new number saved without its code is unproven; with nothing proven, the next sign-in asks for it.
  OpenProfile(game);
  ProfileEdit* profile = game.app().accounts()->profile();
  const Session& session = game.app().accounts()->gd().session;
  EXPECT_EQ(profile->EditPhoneNum->text(), "91234567");
  EXPECT_EQ(game.app().accounts()->countries()->editCodeLabelText->text(), "+47");
  EXPECT_EQ(session.userPhoneNumber, "+4791234567");
  ASSERT_TRUE(game.Tap("editPhone"));
  game.Key(Qt::Key_Backspace);
  game.Type("8");
  ASSERT_TRUE(game.Tap("editSave"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("profileUpdated"); }, 30));
  EXPECT_EQ(profile->confirmprofiledataupdationText->text(), "Your profile data updated successfully!");
  EXPECT_FALSE(session.isPhVerified);
  EXPECT_EQ(session.userPhoneNumber, "+4791234568");
  ASSERT_TRUE(game.Tap("profileUpdatedOk"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("profileUpdated"); }));
  SignOut(game);
  Fill(game, "loginUserName", "maren.holt");
  game.Key(Qt::Key_Tab);
  game.Type("holt");
  game.Key(Qt::Key_Return);
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("verifyContactPhoneSend"); }, 600));
  EXPECT_TRUE(game.Shows("verifyContactSignOut"));
  game.Screenshot("verify-contact");
  EXPECT_EQ(game.app().accounts()->countries()->noNumDropdownLabelText->text(), "+47");
  Fill(game, "verifyContactPhone", "91234568");
  ASSERT_TRUE(game.Tap("verifyContactPhoneSend"));
  EnterContactCode(game, "+4791234568");
  EXPECT_EQ(profile->confirmprofiledataupdationText->text(), "Your phone number is verified.");
  EXPECT_TRUE(game.AdvanceUntil([&] { return !game.Shows("verifyContact"); }, 2));
  EXPECT_TRUE(session.isPhVerified);
  ASSERT_TRUE(game.Tap("profileUpdatedOk"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("profileUpdated"); }));

  // Her address was never proven: the profile offers to, with the keyboard up over the form.
  OpenProfile(game);
  EXPECT_FALSE(game.Shows("editEmailVerified"));
  EXPECT_TRUE(game.Shows("editPhoneVerified"));
  // Her firm settled when her crew id was verified.
  EXPECT_FALSE(profile->EditOrganisationDd->interactable());
  // Its bottom rises by at least the whole lift while its title stays below the header bar.
  const auto edges = [&] {
    const QQuickItem* card = game.Find("editProfile")->property("card").value<QQuickItem*>();
    return std::pair{card->mapToScene({0, 0}).y(), card->mapToScene({0, card->height()}).y()};
  };
  const QQuickItem* header = game.Find("header");
  const qreal headerBottom = header->mapToScene({0, header->height()}).y();
  const qreal unit = (headerBottom - header->mapToScene({0, 0}).y()) / 190;
  const qreal bottomDown = edges().second;
  game.app().device()->SetKeyboard(true);
  ASSERT_TRUE(game.Tap("editEmail"));
  EXPECT_EQ(profile->lift->Raised(), 396);
  game.Advance(0.5);
  EXPECT_TRUE(game.Tap("editEmail"));  // the form that fills the screen keeps the field in view
  EXPECT_GE(edges().first, headerBottom - 1);
  EXPECT_GE(bottomDown - edges().second, 396 * unit - 1);
  game.Screenshot("profile-keyboard-up");
  game.app().device()->SetKeyboard(false);
  EXPECT_EQ(profile->lift->Raised(), 0);

  // The connection drops as she asks for the code; the retry sends the request again.
  game.SetFlightMode(true);
  ASSERT_TRUE(game.Tap("editEmailVerify"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("noInternetRetry"); }, 30));
  game.SetFlightMode(false);
  ASSERT_TRUE(game.Tap("noInternetRetry"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("contactCodeVerify"); }, 30));
  if (game.Shows("noInternetClose")) {
    ASSERT_TRUE(game.Tap("noInternetClose"));
  }
  game.Advance(2);
  EXPECT_TRUE(game.Shows("contactCodeCountdown"));
  EXPECT_FALSE(game.Shows("contactCodeResend"));
  game.Screenshot("profile-code");
  ASSERT_TRUE(game.Tap("contactCodeField"));
  game.Type("000000");
  game.Key(Qt::Key_Return);
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("loadingBar"); }, 30));
  EXPECT_EQ(game.TextOf("contactCodeError"), "The OTP is incorrect or has expired.");
  ContactVerification* contacts = game.app().accounts()->contacts();
  contacts->EditOTPInputField->SetText(CodeFor("maren@fleet.example"));
  ASSERT_TRUE(game.Tap("contactCodeVerify"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("profileUpdated"); }, 30));
  EXPECT_EQ(profile->confirmprofiledataupdationText->text().toStdString(), "Your email address is verified.");
  EXPECT_TRUE(game.AdvanceUntil([&] { return !game.Shows("contactCode") && !game.Shows("editProfile"); }, 2));
  EXPECT_TRUE(contacts->EditOTPInputField->text().isEmpty());
  EXPECT_TRUE(game.app().accounts()->gd().session.isMailVerified);
  EXPECT_EQ(game.app().accounts()->store().GetString("IsmailVerified"), "true");
}

}  // namespace
}  // namespace km::testing

#include "sign_up_test.moc"
