/*
 * Decides at start-up between the home page and the login page, and signs a player in when there
 * is no network. Decide lets a companion app's hand-over go first, then looks at the stored
 * session date, login mark and token. SkipLogin rebuilds the session and the level configuration
 * from the store and enters home; SetdataInCaseOfNoNet ends in it too, after comparing the attempt
 * with what the device has saved. SkipLogin can throw, so both callers catch and turn to the login
 * page.
 */
#include "accounts/remembered_sign_in.h"

#include <QDate>
#include <QDir>
#include <QVersionNumber>

#include "accounts/companion_apps.h"
#include "accounts/login_form.h"
#include "accounts/login_request.h"
#include "accounts/server_pictures.h"
#include "accounts/user_management_controller.h"
#include "home/player_panels.h"
#include "home/shell.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/store.h"
#include "state/credential_cipher.h"
#include "state/disk.h"
#include "state/game_data.h"
#include "state/player_record.h"
#include "state/store_arrays.h"

namespace km {
namespace {

// Fills the configuration from the store and throws when a stored level count is above ten. By
// then part of `t` is already overwritten, so the caller passes a copy.
void RestoreConfiguration(const KeyValueStore& st, Tuning& t) {
  using A = StoreArrays;
  t.LevelCourseIdArray = A::GetStringArray(st, "LevelCourseIdArray");
  t.LevelQuizIdArray = A::GetStringArray(st, "LevelQuizIdArray");
  t.VolumeNameFromServer = A::GetStringArray(st, "VolumeNameFromServer");
  t.ImageUrlFromServer = A::GetStringArray(st, "ImageUrlFromServer");
  t.Vol1_Lev_Name = A::GetStringArray(st, "Vol1_Lev_Name");
  t.Vol2_Lev_Name = A::GetStringArray(st, "Vol2_Lev_Name");
  t.Vol3_Lev_Name = A::GetStringArray(st, "Vol3_Lev_Name");
  t.Vol1_Lev_Short_Name = A::GetStringArray(st, "Vol1_Lev_Short_Name");
  t.Vol2_Lev_Short_Name = A::GetStringArray(st, "Vol2_Lev_Short_Name");
  t.Vol3_Lev_Short_Name = A::GetStringArray(st, "Vol3_Lev_Short_Name");
  // Padded with zeros to one count per volume, because the loop below and SkipLogin index it by
  // volume: a stored 5, 7 becomes 5, 7, 0.
  t.LevelCountFromSerevr = A::GetIntArray(st, "LevelCountFromSerevr");
  while (t.LevelCountFromSerevr.size() < 3) t.LevelCountFromSerevr.append(0);
  t.IsVolume1Exist = A::GetBool(st, "IsVolume1Exist");
  t.IsVolume2Exist = A::GetBool(st, "IsVolume2Exist");
  t.IsVolume3Exist = A::GetBool(st, "IsVolume3Exist");
  t.Wrong_attempt_penalty_Vol1 = A::GetIntArray(st, "Wrong_attempt_penalty_Vol1");
  t.Hint_use_penalty_Vol1 = A::GetIntArray(st, "Hint_use_penalty_Vol1");
  t.Wrong_attempt_penalty_Vol2 = A::GetIntArray(st, "Wrong_attempt_penalty_Vol2");
  t.Hint_use_penalty_Vol2 = A::GetIntArray(st, "Hint_use_penalty_Vol2");
  t.CanPlayVol1Lev = A::GetBoolArray(st, "CanPlayVol1Lev");
  t.CanPlayVol2Lev = A::GetBoolArray(st, "CanPlayVol2Lev");
  t.PassingPercentage = A::GetIntArray(st, "pass_percentage");
  t.bonus_percentage = A::GetIntArray(st, "bonus_percentage");
  t.no_of_pause_allowed = A::GetIntArray(st, "no_of_pause_allowed");
  t.question_timer = A::GetIntArray(st, "question_timer");
  t.max_question_timer = A::GetIntArray(st, "max_question_timer");
  t.bonus_time = A::GetIntArray(st, "bonus_time");
  t.max_mark_question = A::GetIntArray(st, "max_mark_question");
  t.Vol1_Asset_Url = st.GetString("Vol1_Asset_Url");
  t.Vol2_Asset_Url = st.GetString("Vol2_Asset_Url");
  t.Vol3_Asset_Url = st.GetString("Vol3_Asset_Url");
  // Ten slots per volume, level n in slot n - 1; a slot that is not filled below stays empty.
  t.Vol1Lev_Asset_Url = t.Vol2Lev_Asset_Url = t.Vol3Lev_Asset_Url = QStringList(10, QString());
  for (int v = 0; v < 3; ++v) {
    // Checked before the volume's slots are written: a count of 11 would reach for urls[10], one
    // past the last slot.
    if (t.LevelCountFromSerevr[v] > 10) throw std::runtime_error("a stored level count above ten");
    QStringList& urls = v == 0 ? t.Vol1Lev_Asset_Url : v == 1 ? t.Vol2Lev_Asset_Url : t.Vol3Lev_Asset_Url;
    // Volume 1 starts at level 3: with a count of 5 it reads Vol1Lev3_Asset_Url to
    // Vol1Lev5_Asset_Url into slots 2 to 4, leaving slots 0 and 1 empty. The other volumes start
    // at level 1.
    for (int n = v == 0 ? 3 : 1; n <= t.LevelCountFromSerevr[v]; ++n)
      urls[n - 1] = st.GetString(QStringLiteral("Vol%1Lev%2_Asset_Url").arg(v + 1).arg(n));
  }
}

}  // namespace

Routine RememberedSignIn::Decide() {
  // The page controller of the home scene is made in the same frame; wait until it is there.
  const Until arrived{[this] { return !umc_.shell()._lp.isNull(); }};
  co_await arrived;
  GameData& gd = umc_.gd();
  KeyValueStore& store = umc_.store();
  gd.session.isFromProceedBtnLogin = false;
  // A sign-in handed over by a companion app goes before any session this device remembers.
  if (umc_.companions()->ReadLaunchExtra(umc_.TakeLaunchExtras())) co_return;
  // Used for both writing and reading the session date. A device that has none stored gets the
  // current day, which still counts as valid.
  const QString format = QStringLiteral("dd/MM/yyyy");
  if (!store.HasKey("LoginSesseionValiddate"))
    store.SetString("LoginSesseionValiddate", QDate::currentDate().toString(format));
  gd.session.LoginSesseionValiddate = store.GetString("LoginSesseionValiddate");
  try {
    const QDate valid = QDate::fromString(gd.session.LoginSesseionValiddate, format);
    // Lands in the catch below, so an unreadable date leads to the login page.
    if (!valid.isValid()) throw std::runtime_error("unreadable session date");
    // The stored day itself is still valid; the session has expired from the day after.
    if (QDate::currentDate() > valid) {
      umc_.ShowLoginPage();
      umc_.form()->ShowError(QStringLiteral("Your session has expired. Please sign in again."));
      co_return;
    }
    // The login mark alone is not enough: without a stored token the player signs in again.
    if (store.GetString("IsLogIn") == QLatin1String("true") && store.HasKey("token"))
      SkipLogin();
    else
      umc_.ShowLoginPage();
  } catch (const std::exception& error) {
    LogException("the start-up session decision", error);
    umc_.ShowLoginPage();
  }
}

void RememberedSignIn::SkipLogin() {
  GameData& gd = umc_.gd();
  KeyValueStore& st = umc_.store();
  Session& s = gd.session;
  // Worked on as a copy, so the configuration in use stays whole if the restore throws.
  Tuning restored = gd.tuning;
  RestoreConfiguration(st, restored);  // throws before anything is taken
  st.SetString("IsLogIn", QStringLiteral("true"));
  s.LoginSesseionValiddate = st.GetString("LoginSesseionValiddate");
  s.userName = st.GetString("username");
  s.profileURL = st.GetString("profileurl");
  s.diagnostic_flag = st.GetString("diagnostic_flag");
  s.token = st.GetString("token");
  s.userId = st.GetString("uID");
  if (st.HasKey("password"))
    s.Password = QString::fromStdString(umc_.cipher().AESEncryption(st.GetString("password").toStdString()));
  s.AppVersion = st.GetString("AppVersion");
  s.serial = umc_.DeviceId();
  s.userFirstName = st.GetString("Fname");
  s.userSecondName = st.GetString("Lname");
  s.rank = st.GetString("rank");
  s.userPhoneNumber = st.GetString("phone");
  s.userEmailAddress = st.GetString("email");
  // An empty stored code becomes "+91", so requests that send the session's code, such as the rank
  // update, have one to send.
  s.countryCode = st.GetString("countrycode").isEmpty() ? QStringLiteral("+91") : st.GetString("countrycode");
  s.Organization = st.GetString("Organization");
  s.isMailVerified = st.GetString("IsmailVerified") == QLatin1String("true");
  s.isPhVerified = st.GetString("IsMobileNumVerified") == QLatin1String("true");
  s.isCrewIdVerified = st.GetString("isCrewIdVerified") == QLatin1String("true");
  // Must come before the volume 3 records and Setdataofskiplogin, which read the level counts from
  // here.
  gd.tuning = restored;
  if (gd.tuning.IsVolume3Exist) {
    // The user name set above is needed to find the cache. Without a cache, vol3Data keeps what it
    // held before.
    if (const auto levels = Volume3Levels::ReadCache(umc_.disk(), gd.Persistentpath(), s.userName))
      gd.tuning.vol3Data = Volume3Levels::Records(*levels, gd.tuning.LevelCountFromSerevr[2]);
  }
  umc_.pictures()->LoadProfileImage(s.profileURL);
  umc_.ShowNames();
  Setdataofskiplogin();
  s.SignedIn();
  umc_.EnterHome(false);
  s.isUserSSO = StoreArrays::GetBool(st, "isUserSSO");
  const auto stored = QVersionNumber::fromString(st.GetString("CurrentAppVersion"));
  // Versions compare number by number, not as text, so 1.9 is older than 1.10. An empty stored
  // version counts as older too.
  if (QVersionNumber::compare(stored, QVersionNumber::fromString(s.ApplicationVersion)) < 0) {
    LogInfo("the app was updated since this session was stored; signing out");
    if (PlayerPanels* player = umc_.shell().player) player->updates->ShowAppUpdateForceLogoutPopup();
    ClearAllOldAssetBundles();
    umc_.signOutClickYes();
  }
}

// The second half of SkipLogin's restore. It needs the session's user name for the rank file's
// path and gd.tuning for the counts, so it must run after both are set.
void RememberedSignIn::Setdataofskiplogin() {
  GameData& gd = umc_.gd();
  KeyValueStore& st = umc_.store();
  Session& s = gd.session;
  s.AppForceUpdate = StoreArrays::GetBool(st, "AppForceUpdate");
  s.OldScorecardExist = StoreArrays::GetBool(st, "OldScorecardExist");
  s.AppUpateTillDate = st.GetString("AppUpateTillDate");
  s.IsAbletoTakeScreenShot = StoreArrays::GetBool(st, "IsAbletoTakeScreenShot");
  s.Domain = st.GetString("Domain");
  s.CrewId = st.GetString("CrewId");
  s.userDOB = st.GetString("DOB");
  s.userDesc = st.GetString("userDesc");
  s.IsAbletoEditProfile = StoreArrays::GetBool(st, "IsAbletoEditProfile");
  umc_.CLDMaildom = StoreArrays::GetStringArray(st, "CLDMailDomains");
  umc_.DisableCLDMVeri = StoreArrays::GetBool(st, "DisableCLDMVeri");
  gd.progress.Reload(st);
  const QString ranks =
      SafePath(gd.Persistentpath() + "/UserInfo", s.userName) + "/Playerdetail/RankDetails.txt";
  // The rank file is optional: if it is missing, unreadable or without a rankList, the session's
  // list stays as it was.
  if (const auto text = umc_.disk().ReadEncrypted(ranks)) {
    if (const auto json = ParseJson(*text); json && json->contains("rankList")) {
      s.RankList = {QStringLiteral("Select Rank")};
      for (const Json& r : (*json)["rankList"])
        if (r.is_string()) s.RankList.append(QString::fromStdString(r.get<std::string>()));
    }
  }
  // Works on the progress reloaded above and the level counts restored by SkipLogin, so it cannot
  // move ahead of either.
  CountCleared();
  umc_.shell().UpdateLevelData();
}

// A missing folder is no error, and a failed deletion is only logged, so the sign-out that follows
// still runs.
void RememberedSignIn::ClearAllOldAssetBundles() {
  QDir content(umc_.gd().Persistentpath() + QStringLiteral("/AssetBundle"));
  if (content.exists() && !content.removeRecursively())
    LogError("the old level content could not be deleted");
}

void RememberedSignIn::CountCleared() {
  GameData& gd = umc_.gd();
  const Tuning& t = gd.tuning;
  gd.progress.calAllLevAndValStatus(gd.session.InFirm(), t.LevelCountFromSerevr, t.IsVolume1Exist,
                                    t.IsVolume2Exist, t.IsVolume3Exist);
}

// Returns true only once SkipLogin has gone through. Each way to false has already shown the
// player something: the no-internet panel, the password error or the login page.
bool RememberedSignIn::SetdataInCaseOfNoNet(const LoginAttempt& attempt) {
  GameData& gd = umc_.gd();
  KeyValueStore& st = umc_.store();
  umc_.shell().DeactivateLoadingBar();
  // The session to check against: the store's when it still holds this user, else the saved record's.
  const bool storeHoldsUser = !attempt.userName.isEmpty() && st.GetString("username") == attempt.userName;
  QString password, token;
  std::optional<Playerdata> record;
  if (storeHoldsUser) {
    password = st.GetString("password");
    token = st.GetString("token");
  } else {
    gd.session.userName = attempt.userName;
    if (const auto text = umc_.disk().ReadEncrypted(gd.record().Path())) record = Playerdata::Parse(*text);
    if (record) {
      password = QString::fromStdString(JsonText(record->Members(), "Password"));
      token = QString::fromStdString(JsonText(record->Members(), "token"));
    }
  }
  // With neither a password nor a token saved there is nothing to compare with; one of them is
  // enough to go on.
  if (password.isEmpty() && token.isEmpty()) {
    umc_.shell().ShowNoInternetPanel();
    return false;
  }
  // An empty password in the attempt matches nothing, even when the saved one is empty as well.
  // The token test below keeps the same rule.
  const bool passwordMatches = !attempt.password.isEmpty() && attempt.password == password;
  const bool tokenMatches =
      attempt.path == LoginAttempt::Path::HandOver && !attempt.token.isEmpty() && attempt.token == token;
  // A token counts only for a hand-over, and a Provider attempt does not get through offline at
  // all: it ends at the no-internet panel.
  const bool presents = attempt.path != LoginAttempt::Path::Provider && (passwordMatches || tokenMatches);
  if (!presents) {
    if (attempt.path == LoginAttempt::Path::Form)
      umc_.form()->ShowError(QStringLiteral("Incorrect Password"));
    else
      umc_.shell().ShowNoInternetPanel();
    return false;
  }
  if (!storeHoldsUser) {
    // The saved record becomes the store's, and goes: it must not later overwrite newer progress.
    gd.record().GetDataOfPlayerPrefs();
    // Written after the record has been taken over, so the values just compared are the ones that
    // stand. SkipLogin reads its session from the store and needs them there.
    st.SetString("password", password);
    st.SetString("token", token);
    umc_.disk().Remove(gd.record().Path());
  }
  // Optional, and called before the restore, so it has run even if SkipLogin then throws.
  if (attempt.accepted) attempt.accepted();
  gd.session.token = token;
  try {
    SkipLogin();
  } catch (const std::exception& error) {
    LogException("the offline sign-in", error);
    umc_.ShowLoginPage();
    return false;
  }
  return true;
}

}  // namespace km
