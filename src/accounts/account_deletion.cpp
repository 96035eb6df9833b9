#include "accounts/account_deletion.h"

#include <QDir>
#include <QFile>

#include "accounts/login_form.h"
#include "accounts/user_management_controller.h"
#include "home/shell.h"
#include "platform/device_info.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/reachability.h"
#include "platform/store.h"
#include "state/attempt_upload.h"
#include "state/credential_cipher.h"
#include "state/game_data.h"
#include "state/store_arrays.h"

namespace km {

DeleteAccount::DeleteAccount(UserManagementController& umc, QObject* parent)
    : QObject(parent), lift(new KeyboardLift(umc.device(), 251, {inputfield}, this)), umc_(umc) {
  inputfield->SetKind(QStringLiteral("password"));
  inputfield->SetPlaceholder(QStringLiteral("Password"));
  ErrorMessage->SetVisible(false);
  // The server reporting the account deleted at sign-in speaks through the same pop-up.
  connect(&umc_, &UserManagementController::accountDeleted, this, &DeleteAccount::ShowServerResponsePopup);
}

void DeleteAccount::ShowDeleteaccountPopup() {
  if (!umc_.reachability().Online()) {
    umc_.shell().ShowNoInternetPanel();
    return;
  }
  if (umc_.engine().SceneName() != QLatin1String("Home")) {
    exitGamePlay->Show();
    return;
  }
  GameData& gd = umc_.gd();
  const Session& s = gd.session;
  const QString user = SafePath(gd.Persistentpath() + QStringLiteral("/UserInfo"), s.userName);
  // Attempts still waiting for the server go first; an account can't be deleted from under them.
  if (!s.userName.isEmpty() && (QFile::exists(user + QStringLiteral("/QuizDetail/V2/quizDataV2.txt")) ||
                                QFile::exists(user + QStringLiteral("/QuizDetail/quizData.txt")))) {
    gd.upload()->OnlineOrOfflinePopup();
    return;
  }
  const bool requested = StoreArrays::GetBool(umc_.store(), QStringLiteral("account_deletion_requested"));
  const bool firm = s.Organization == QLatin1String("Caldmoor");
  QString text;
  if (requested && firm) {
    text = QStringLiteral(
               "You have already requested for your account deletion. Your manager and the KMK support have "
               "already been informed.") +
           (s.isUserSSO ? QStringLiteral("\nDo you want to send a reminder?")
                        : QStringLiteral("\n Do you want to send a reminder?"));
  } else if (!firm) {
    text = QStringLiteral(
        "Your account will be suspended for 30 days. After that, it will be permanently deleted.\nDo you "
        "want "
        "to continue?");
  } else {
    text = QStringLiteral(
        "An email will be sent to your manager and the KMK support informing about your intent to delete "
        "your "
        "account.");
  }
  if (s.isUserSSO) {
    AccountDeletionMessage->SetText(text);
    SSO_accountDeletionPopUp->Show();
  } else {
    UserName->SetText(s.userName);
    Long_ResetPasswordText->SetText(text);
    ErrorMessage->SetVisible(false);
    accountDeletionPopUp->Show();
  }
}

void DeleteAccount::HideDeleteaccountPopup() {
  accountDeletionPopUp->Hide();
  inputfield->SetText(QString());
}

void DeleteAccount::ConfirmButtonClicked() {
  if (inputfield->text().isEmpty()) {
    ErrorMessage->SetText(QStringLiteral("Please enter password"));
    ErrorMessage->SetVisible(true);
    return;
  }
  if (!umc_.reachability().Online()) {
    umc_.shell().ShowNoInternetPanel();
    return;
  }
  umc_.shell().ActivateLoadingBar();
  CreateInputDataForDeleteAccount();
  HideDeleteaccountPopup();
}

void DeleteAccount::ConfirmButtonClickedForSSOuser() {
  SSO_accountDeletionPopUp->Hide();
  if (!umc_.reachability().Online()) {
    umc_.shell().ShowNoInternetPanel();
    return;
  }
  umc_.shell().ActivateLoadingBar();
  CreateInputDataForDeleteAccount();
}

void DeleteAccount::CreateInputDataForDeleteAccount() {
  GameData& gd = umc_.gd();
  const Session& s = gd.session;
  KeyValueStore& store = umc_.store();
  const EncryptionDecryption& cipher = umc_.cipher();
  auto enciphered = [&cipher](const QString& plain) { return cipher.AESEncryption(plain.toStdString()); };
  auto key = [&store](const char* name) { return store.GetString(name).toStdString(); };
  Json body = Json::object();
  body["username"] = enciphered(s.userName);
  body["password"] = s.isUserSSO ? std::string() : enciphered(inputfield->text());
  body["deviceId"] = "";
  body["deviceModel"] = device_info::Model().toStdString();
  body["operatingSystem"] = device_info::OperatingSystem().toStdString();
  body["service"] = "moodle_mobile_app";
  body["deviceName"] = "android";
  body["domain"] = "tessarin";
  body["serialnumber"] = s.serial.toStdString();
  body["version"] = s.ApplicationVersion.toStdString();
  body["appid"] = device_info::AppIdentifier().toStdString();
  body["token"] = key("token");
  body["authenticationStatus"] = key("authenticationStatus");
  body["name"] = "";
  body["email"] = "";
  body["login_method"] = s.isUserSSO ? "sso" : "manual";
  body["sso_system"] = key("sso_system");
  body["user_profile_id"] = umc_.form()->LoginWithApple    ? key("AppleUserId")
                            : umc_.form()->LoginWithGoogle ? key("GoogleUserId")
                                                           : std::string();
  body["h_kg"] = gd.LoginH_KGKey().toStdString();
  body["request_again"] = StoreArrays::GetBool(store, QStringLiteral("account_deletion_requested"));
  umc_.StartRoutine(DeleteAccountAPI(QString::fromStdString(DumpJson(body))));
}

Routine DeleteAccount::DeleteAccountAPI(QString body) {
  auto call = umc_.http().Send(umc_.request().Build({QStringLiteral("/user/v1/delete-account"), 120}, body));
  co_await Until{[&call] { return call->Done(); }};
  const HttpResult& result = call->Result();
  umc_.shell().DeactivateLoadingBar();
  if (result.networkError || result.status >= 400) {
    umc_.shell().ShowNoInternetPanel();
    co_return;
  }
  const auto answer = ParseJson(result.body.toStdString());
  if (!answer || !answer->is_object()) {
    ShowServerResponsePopup(QStringLiteral("The answer of the server could not be read."));
    co_return;
  }
  const QString status = AnswerText(*answer, "status"), code = AnswerText(*answer, "statusCode"),
                message = AnswerText(*answer, "message");
  if (result.status == 200 && status == QLatin1String("success")) {
    const QString userName = umc_.gd().session.userName;
    umc_.signOutClickYes();
    ShowServerResponsePopup(message);
    Delete_User_Related_Folders(userName);
  } else if (result.status == 200 && status == QLatin1String("fail") && code == QLatin1String("500")) {
    umc_.signOutClickYes();
    ShowServerResponsePopup(message);
  } else if (result.status == 200 && status == QLatin1String("fail") && code == QLatin1String("601")) {
    ShowServerResponsePopup(message);
  } else {
    ShowServerResponsePopup(QStringLiteral("Something went wrong."));
  }
}

void DeleteAccount::ShowServerResponsePopup(const QString& message) {
  SucessMessage->SetText(message);
  serverResponsePopUp->Show();
}

void DeleteAccount::RemoveUserFolders(const QString& dataDir, const QString& userName) {
  // Without a name there is no folder of the player's own: nothing is touched.
  if (userName.isEmpty() || dataDir.isEmpty()) return;
  const QString root = SafePath(dataDir + QStringLiteral("/UserInfo"), userName);
  QDir folder(root);
  if (!folder.exists()) return;
  // Files lying in the user's folder itself stay; links are removed, never followed.
  for (const QFileInfo& entry : folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
    if (entry.isSymLink()) {
      QFile::remove(entry.absoluteFilePath());
    } else if (!QDir(entry.absoluteFilePath()).removeRecursively()) {
      LogWarning("Something went wrong during  File Deletion from persistent path");
    }
  }
}

void DeleteAccount::Delete_User_Related_Folders(const QString& userName) {
  RemoveUserFolders(umc_.gd().Persistentpath(), userName);
  KeyValueStore& store = umc_.store();
  store.DeleteAll();
  Session& s = umc_.gd().session;
  s.userName.clear();
  s.rank.clear();
  s.token.clear();
  s.Password.clear();
  store.SetString("cancel_account_deletion", QStringLiteral("false"));
  store.SetString("cancel_account_deletion_otp", QString(""));
}

}  // namespace km
