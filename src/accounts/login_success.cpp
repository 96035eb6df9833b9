/*
 * Turns a login answer into a signed-in session. Check first gathers the values that can make the
 * answer unusable; Process then writes the session and the store side by side, followed by
 * configuration, user detail, scores and saved progress, and opens the home page last. The order
 * matters: the stored password is judged while the store still names the previous user, the tuning
 * is set before pictures are fetched by it, and the user name is taken from the answer before the
 * record and quiz paths are built from it.
 */
#include "accounts/login_success.h"

#include <QDateTime>
#include <QDir>
#include <QTimeZone>
#include <QVersionNumber>

#include "accounts/login_form.h"
#include "accounts/login_request.h"
#include "accounts/remembered_sign_in.h"
#include "accounts/server_pictures.h"
#include "accounts/server_request.h"
#include "accounts/user_management_controller.h"
#include "accounts/volume_config.h"
#include "home/info_pages.h"
#include "home/loading_panel.h"
#include "home/shell.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/store.h"
#include "state/credential_cipher.h"
#include "state/disk.h"
#include "state/game_data.h"
#include "state/player_record.h"
#include "state/store_arrays.h"
#include "state/user_detail.h"

namespace km {
namespace {

// Letter case is ignored, so "True" counts as true. A missing key or another word such as "yes"
// gives nullopt, which lets the caller tell a malformed flag from a false one.
std::optional<bool> Flag(const Json& object, const char* key) {
  if (!object.contains(key)) return std::nullopt;
  const QString text = AnswerText(object, key).toLower();
  if (text == QLatin1String("true")) return true;
  if (text == QLatin1String("false")) return false;
  return std::nullopt;
}

// Empty text or text such as "12a" gives nullopt rather than 0, which would pass for a real moment
// in 1970.
std::optional<qint64> Seconds(const QString& text) {
  bool ok = false;
  const qint64 value = text.toLongLong(&ok);
  return ok ? std::optional(value) : std::nullopt;
}

// The day depends on the device's time zone: 0 seconds is 01/01/1970 at UTC+05:30 but 12/31/1969
// at UTC-05:00, both written as MM/dd/yyyy.
QString Date(qint64 seconds, const QString& format) {
  return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::systemTimeZone()).toString(format);
}

// A missing key or a value that is no array gives an empty list, and entries that are not strings
// are skipped: ["a", 1, "b"] yields a and b.
QStringList Strings(const Json& answer, const char* key) {
  QStringList out;
  if (answer.contains(key) && answer[key].is_array())
    for (const Json& v : answer[key])
      if (v.is_string()) out.append(QString::fromStdString(v.get<std::string>()));
  return out;
}

/// The values that must be present and well formed, read before anything is taken.
struct Checked {
  bool oldScorecard = false;
  // updateFrom and forceUpdate hold server values only while hasVersion is true.
  bool hasVersion = false, forceUpdate = false;
  qint64 updateFrom = 0;
  // Written as MM/dd/yyyy, or empty when the profile gives no date of birth.
  QString dob;
  VolumeConfig::Read config;
};

// ifOldScorecardExist is required. VersionDetails and userDetail may be absent, but a
// VersionDetails object must have both of its values well formed, and a date of birth that is
// given must be a number.
std::optional<Checked> Check(const Json& answer, const Tuning& tuning, const QString& appVersion) {
  Checked c;
  const auto old = Flag(answer, "ifOldScorecardExist");
  if (!old) return std::nullopt;
  c.oldScorecard = *old;
  if (answer.contains("VersionDetails") && answer["VersionDetails"].is_object()) {
    const Json& v = answer["VersionDetails"];
    const auto from = Seconds(AnswerText(v, "updateRequiredFrom"));
    const auto force = Flag(v, "forceAppUpdate");
    if (!from || !force) return std::nullopt;
    c.hasVersion = true;
    c.updateFrom = *from;
    c.forceUpdate = *force;
  }
  if (answer.contains("userDetail") && answer["userDetail"].is_object()) {
    const Json& d = answer["userDetail"];
    // A profile that is absent or no object is replaced by an empty one, so it counts as having no
    // date of birth and does not fail the login.
    const Json profile = d.contains("profile") && d["profile"].is_object() ? d["profile"] : Json::object();
    const QString dob = AnswerText(profile, "dob");
    if (!dob.isEmpty()) {
      const auto seconds = Seconds(dob);
      if (!seconds) return std::nullopt;
      c.dob = Date(*seconds, QStringLiteral("MM/dd/yyyy"));
    }
  }
  // The current tuning is only read here. The new one comes back inside the result, and Process
  // assigns it later, so a rejected answer leaves the running tuning alone.
  auto config = VolumeConfig::IntegrateVolConfig(answer, tuning, appVersion);
  if (!config) return std::nullopt;
  c.config = std::move(*config);
  return c;
}

// Empty when the answer has no userDetail object; Process then cannot tell whose sign-in it is and
// leaves the stored password in place.
QString AcceptedUser(const QByteArray& text, const Json& answer) {
  if (!text.contains("userDetail") || !answer.contains("userDetail") || !answer["userDetail"].is_object())
    return {};
  return AnswerText(answer["userDetail"], "username");
}

}  // namespace

bool LoginSuccess::Process(const QByteArray& text, const Json& answer, const LoginAttempt& attempt) {
  GameData& gd = umc_.gd();
  KeyValueStore& store = umc_.store();
  Session& s = gd.session;
  // This is the only step that can reject the answer. Nothing has been written before it, and
  // after it the method runs through to true.
  const auto checked = Check(answer, gd.tuning, s.ApplicationVersion);
  if (!checked) {
    LogError("the login answer could not be processed");
    return false;
  }
  const QString dataDir = gd.Persistentpath();
  // Whether the store still holds this user's sign-in: then it is newer than the saved record.
  const bool storeHoldsUser = store.GetString("IsLogIn") == QLatin1String("true") &&
                              store.GetString("username") == attempt.userName && !attempt.userName.isEmpty();

  const QString token = AnswerText(answer, "token");
  const QString firstAccess = AnswerText(answer, "isFirstAccess");
  s.IsAbletoEditProfile = AnswerText(answer, "registered_from").contains(QLatin1String("KMK"));
  StoreArrays::SetBool(store, "IsAbletoEditProfile", s.IsAbletoEditProfile);
  umc_.CLDMaildom = Strings(answer, "cl_email_domains");
  StoreArrays::SetStringArray(store, "CLDMailDomains", umc_.CLDMaildom);
  s.diagnostic_flag = AnswerText(answer, "diagnostic_flag");
  // 2030-01-31 is kept as 2030/01/31.
  s.LoginSesseionValiddate = AnswerText(answer, "tokenExpiryDate").replace(u'-', u'/');
  store.SetString("CurrentAppVersion", s.ApplicationVersion);
  store.SetString("LoginSesseionValiddate", s.LoginSesseionValiddate);

  // Runs only once the answer has passed Check, so what the path held back is not stored for a
  // rejected one. Calling an empty std::function would throw, hence the test.
  if (attempt.accepted) attempt.accepted();
  // The credentials of the attempt that succeeded are the ones kept; another user's go. A sign-on that
  // named nobody is known by the answer's user.
  const QString accepted = !attempt.userName.isEmpty() ? attempt.userName : AcceptedUser(text, answer);
  // Must come before the next line replaces the stored name. If the store holds userA and userB
  // signs in, userA's password is removed here and cannot be paired with userB.
  if (!accepted.isEmpty() && store.GetString("username") != accepted) store.DeleteKey("password");
  if (!attempt.userName.isEmpty()) store.SetString("username", attempt.userName);
  // A password typed for this attempt wins. Without one, as with a token sign-in, the session is
  // refilled from the stored password that the deletion above left in place.
  if (!attempt.password.isEmpty()) {
    store.SetString("password", attempt.password);
    s.Password = QString::fromStdString(umc_.cipher().AESEncryption(attempt.password.toStdString()));
  } else if (store.HasKey("password")) {
    s.Password =
        QString::fromStdString(umc_.cipher().AESEncryption(store.GetString("password").toStdString()));
  }
  store.SetString("token", token);
  store.SetString("diagnostic_flag", s.diagnostic_flag);
  s.token = token;
  // An answer that does not mention tokenMentors leaves the stored value as it was.
  if (text.contains("tokenMentors")) store.SetString("tokenMentors", AnswerText(answer, "tokenMentors"));

  // The configuration was read whole above; here it is taken.
  gd.Decalrevariables();
  const VolumeConfig::Read& config = checked->config;
  if (answer.contains("volume_config")) {
    gd.tuning = config.tuning;
    s.IsAbletoTakeScreenShot = config.cantakesc;
    s.Domain = config.domain;
    VolumeConfig::Store(store, config);
  }
  const bool volumesChanged = answer.contains("volume_config");

  if (answer.contains("rankList") && answer["rankList"].is_array()) {
    // The prompt takes index 0, so server ranks start at 1: two ranks from the server make a list
    // of three.
    s.RankList = QStringList{QStringLiteral("Select Rank")} + Strings(answer, "rankList");
    const QString folder = SafePath(dataDir + "/UserInfo", s.userName) + "/Playerdetail";
    Json file = Json::object();
    file["rankList"] = answer["rankList"];
    umc_.disk().WriteEncrypted(folder + "/RankDetails.txt", DumpJson(file));
  }
  if (checked->hasVersion) {
    // Day first here, unlike the month-first date of birth.
    s.AppUpateTillDate = Date(checked->updateFrom, QStringLiteral("dd/MM/yyyy"));
    store.SetString("AppUpateTillDate", s.AppUpateTillDate);
    s.AppForceUpdate = checked->forceUpdate;
    StoreArrays::SetBool(store, "AppForceUpdate", s.AppForceUpdate);
    s.AppVersion = AnswerText(answer["VersionDetails"], "android_latest_app_version");
    store.SetString("AppVersion", s.AppVersion);
  }
  s.OldScorecardExist = checked->oldScorecard;
  StoreArrays::SetBool(store, "OldScorecardExist", s.OldScorecardExist);

  if (text.contains("avatarURL")) {
    // Removes the backslashes of escaped slashes: a\/b becomes a/b.
    s.profileURL = AnswerText(answer, "avatarURL").remove(u'\\');
    store.SetString("profileurl", s.profileURL);
    umc_.pictures()->LoadProfileImage(s.profileURL);
  }
  if (text.contains("userDetail") && answer.contains("userDetail") && answer["userDetail"].is_object()) {
    const Json& d = answer["userDetail"];
    TakeUserDetail(store, s, d, checked->dob);
    store.SetString("userDesc", AnswerText(d, "description"));
    store.SetString("uID", AnswerText(d, "id"));
    store.SetString("username", AnswerText(d, "username"));
    // The default applies only if the code is still empty once TakeUserDetail has run.
    if (s.countryCode.isEmpty()) s.countryCode = QStringLiteral("+91");
    s.userDesc = AnswerText(d, "description");
    s.userName = AnswerText(d, "username");
    s.userId = AnswerText(d, "id");
    umc_.ShowNames();
    // Needs a verified mail and a match from GetIfCLDMDom. While it is set, VerifyOrgOnLogIn
    // returns false and does not fill its pop-up.
    umc_.DisableCLDMVeri = s.isMailVerified && umc_.GetIfCLDMDom();
    StoreArrays::SetBool(store, "DisableCLDMVeri", umc_.DisableCLDMVeri);
  }

  // Built only after userDetail has had its chance to set s.userName, so the record and the quiz
  // file below are those of the user who just signed in.
  const QString userFolder = SafePath(dataDir + "/UserInfo", s.userName);
  const QString recordPath = userFolder + "/Playerdetail/PlayerData.txt";
  // Content downloaded under an older version of the app is not read by this one.
  if (const auto saved = umc_.disk().ReadEncrypted(recordPath)) {
    const auto record = Playerdata::Parse(*saved);
    // A record without a readable version counts as 0.0.0, older than any real release, so its
    // downloads are cleared. With no record at all nothing is cleared.
    QString version = record && record->Has("CurrentAppVersion")
                          ? QString::fromStdString(JsonText(record->Members(), "CurrentAppVersion"))
                          : QStringLiteral("0.0.0");
    // Compares number by number: 1.9.0 is older than 1.10.0, which a text comparison would get the
    // wrong way round.
    if (QVersionNumber::compare(QVersionNumber::fromString(version),
                                QVersionNumber::fromString(s.ApplicationVersion)) < 0)
      umc_.remembered().ClearAllOldAssetBundles();
  }
  gd.scores().IntegrateScoreCardAll(text, answer);
  if (gd.tuning.IsVolume3Exist)
    Volume3Levels::WriteCache(umc_.disk(), dataDir, s.userName, config.vol3Levels);
  if (volumesChanged) {
    umc_.pictures()->SetImageFromServer(gd.tuning.ImageUrlFromServer);
    if (gd.tuning.IsVolume3Exist)
      umc_.pictures()->loadAndSaveImagesForMCQs(gd.tuning.LevelCountFromSerevr[2]);
  }
  gd.scores().IntegrateBestScore(text, answer);
  // Set only now because storeHoldsUser above depends on the value from before this login.
  store.SetString("IsLogIn", QStringLiteral("true"));
  s.SignedIn();

  const QString queuePath = userFolder + "/QuizDetail/V2/quizDataV2.txt";
  // The quiz file decides how progress comes back. With it, progress stays as the store has it or
  // is loaded from the saved record; without it, a leftover record is deleted and progress is
  // reloaded from the store.
  if (umc_.disk().Exists(queuePath)) {
    if (const auto queued = umc_.disk().ReadEncrypted(queuePath)) {
      // A file that does not decrypt or parse is left on disk unchanged. Otherwise attempts
      // without a volume are given 1, those that have one keep it, and the whole object is written
      // back with its other members.
      if (auto map = ParseJson(*queued); map && map->is_object()) {
        if (map->contains("attempts") && (*map)["attempts"].is_array())
          for (Json& record : (*map)["attempts"])
            if (record.is_object() && !record.contains("volume")) record["volume"] = 1;
        umc_.disk().WriteEncrypted(queuePath, DumpJson(*map));
      }
    }
    // The store that still holds this user's sign-in is newer than the record saved at sign-out.
    if (storeHoldsUser)
      umc_.disk().Remove(recordPath);
    else
      gd.record().GetDataAfterlogin();
    umc_.remembered().Setdataofskiplogin();
  } else {
    if (umc_.disk().Exists(recordPath)) umc_.disk().Remove(recordPath);
    gd.progress.Reload(store);
    umc_.remembered().CountCleared();
    umc_.shell().UpdateLevelData();
  }

  umc_.form()->ErrorMessageText->SetVisible(false);
  umc_.shell().DeactivateLoadingBar();
  // The home page opens after session, store and progress are in place, so it does not show the
  // previous user's data.
  umc_.EnterHome(true);
  // _lp can be null, and then the tutorial is skipped. Unlike in Flag, the word must be exactly
  // "true" in small letters.
  if (firstAccess == QLatin1String("true") && umc_.shell()._lp)
    umc_.shell()._lp->pages()->ShowTutorialPanel();
  store.SetString("cancel_account_deletion", QStringLiteral("false"));
  store.SetString("cancel_account_deletion_otp", QString(""));
  return true;
}

}  // namespace km
