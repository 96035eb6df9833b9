/*
 * Turns the signed-in user's state into one encrypted JSON record and puts it back later. The
 * table in Rows drives both directions: Snapshot fills each member from the store and the live
 * state, and Restore writes members back under their offline or online keys. Makefileofplayerprefs
 * saves the record before it empties the store. The other entry points start with Read:
 * GetPasswordToken takes two members, GetDataOfPlayerPrefs restores the offline keys and keeps the
 * file, and GetDataAfterlogin restores the online keys and deletes it.
 */
#include "state/player_record.h"

#include <memory>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/store.h"
#include "state/credential_cipher.h"
#include "state/disk.h"
#include "state/level_play.h"
#include "state/progress.h"
#include "state/session.h"
#include "state/store_arrays.h"
#include "state/tuning.h"

namespace km {
namespace {

// The type a member has in the record and the way Put stores it. Bool and TextBool are both JSON
// booleans, but TextBool is kept in the store as the text true or false.
enum class Kind { Text, Int, Float, Ints, Floats, Texts, Bool, TextBool, Bools, Long };

struct Sources {
  const KeyValueStore& store;
  const Session& session;
  const Tuning& tuning;
  const Progress& progress;
  const LevelInPlay& level;
};

Json J(const QString& text) { return text.toStdString(); }
Json J(const QList<int>& values) { return Json(std::vector<int>(values.begin(), values.end())); }
Json J(const QList<bool>& values) { return Json(std::vector<bool>(values.begin(), values.end())); }
Json J(const QList<float>& values) {
  Json list = Json::array();
  for (float v : values) list.push_back(JsonFloat(v));
  return list;
}
Json J(const QStringList& values) {
  Json list = Json::array();
  for (const QString& v : values) list.push_back(v.toStdString());
  return list;
}

// Groups of restored rows, each written only when its marker member is in the record.
enum Group { kAlways, kCanPlay, kVolume2, kStatus, kNames };

// One member of the record and where it goes. The Email row, for example, is saved as Email,
// written to the key email by the offline restore and left alone by the online one. A row with
// neither key, such as bonus_time, is saved but not written back.
struct Row {
  const char* member;
  Kind kind;
  const char* offline;  // key the offline restore writes, or null
  const char* online;   // key the restore after an online sign-in writes, or null
  Group group;
  std::function<Json(const Sources&)> fill;  // null: left absent or 0
};

// A row's expression is evaluated at each snapshot, not when the table is built, so it sees the
// values of that moment. The lambdas capture nothing and reach the state through s.
#define FROM(expr) [](const Sources& s) -> Json { return J(expr); }
#define NUM(expr) [](const Sources& s) -> Json { return Json(expr); }

// The table is built at the first call and shared by later ones. Row order is the order in which
// Snapshot adds members and Restore writes keys. Member and key spellings can differ, as with
// levstatus_vol1 and LevStatusVol1, and renaming a member makes Restore miss it in records already
// saved.
const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {"LoginSesseionValiddate", Kind::Text, "LoginSesseionValiddate", nullptr, kAlways,
       FROM(s.session.LoginSesseionValiddate)},
      {"username", Kind::Text, "username", nullptr, kAlways, FROM(s.session.userName)},
      {"profileurl", Kind::Text, "profileurl", nullptr, kAlways, FROM(s.session.profileURL)},
      {"diagnostic_flag", Kind::Text, "diagnostic_flag", nullptr, kAlways, FROM(s.session.diagnostic_flag)},
      {"token", Kind::Text, "token", nullptr, kAlways, FROM(s.session.token)},
      {"Fname", Kind::Text, "Fname", nullptr, kAlways, FROM(s.session.userFirstName)},
      {"Lname", Kind::Text, "Lname", nullptr, kAlways, FROM(s.session.userSecondName)},
      {"rank", Kind::Text, "rank", nullptr, kAlways, FROM(s.session.rank)},
      {"phone", Kind::Text, "phone", nullptr, kAlways, FROM(s.session.userPhoneNumber)},
      {"Email", Kind::Text, "email", nullptr, kAlways, FROM(s.session.userEmailAddress)},
      {"Countrycode", Kind::Text, "countrycode", nullptr, kAlways, FROM(s.session.countryCode)},
      {"AppVersion", Kind::Text, "AppVersion", nullptr, kAlways, FROM(s.session.AppVersion)},
      {"uID", Kind::Text, "uID", nullptr, kAlways, FROM(s.session.userId)},
      {"Organization", Kind::Text, "Organization", nullptr, kAlways, FROM(s.session.Organization)},
      // The store gives the password back plain, whatever form the session field holds.
      {"Password", Kind::Text, "password", nullptr, kAlways, FROM(s.store.GetString("password"))},
      {"BestLevelScore", Kind::Int, "BestLevelScore", "BestLevelScore", kAlways,
       NUM(s.store.GetInt("BestLevelScore"))},
      {"BestLevelBonus", Kind::Int, "BestLevelBonus", "BestLevelBonus", kAlways,
       NUM(s.store.GetInt("BestLevelBonus"))},
      {"BestLevel", Kind::Int, "BestLevel", "BestLevel", kAlways, NUM(s.store.GetInt("BestLevel"))},
      {"savingofflinedatacount", Kind::Int, "savingofflinedatacount", "savingofflinedatacount", kAlways,
       NUM(s.store.GetInt("savingofflinedatacount"))},
      {"firstquecount", Kind::Int, "firstquecount", "firstquecount", kAlways,
       NUM(s.store.GetInt("firstquecount"))},
      {"levelCode", Kind::Text, "levelCode", "levelCode", kAlways, FROM(s.store.GetString("levelCode"))},
      {"TotalScore", Kind::Float, "TotalScore", "TotalScore", kAlways, NUM(JsonFloat(s.level.TotalScore))},
      {"TotalBonusCredits", Kind::Float, "TotalBonusCredits", "TotalBonusCredits", kAlways,
       NUM(JsonFloat(s.progress.Total_Bonus_Credits))},
      {"LevelScores", Kind::Floats, "LevelScores", "LevelScores", kAlways, FROM(s.progress.ClearLevelScores)},
      {"BonusCredits", Kind::Floats, "BonusCredits", "BonusCredits", kAlways, FROM(s.progress.Bonus_Credits)},
      {"LevelAttemps", Kind::Ints, "LevelAttemps", "LevelAttemps", kAlways, FROM(s.progress.LevelAttempts)},
      // Times come from the store: a level start zeroes the ones in memory.
      {"comtimelevel", Kind::Ints, "comtimelevel", "comtimelevel", kAlways,
       FROM(StoreArrays::GetIntArray(s.store, "comtimelevel"))},
      {"pass_percentage", Kind::Ints, "pass_percentage", nullptr, kAlways, FROM(s.tuning.PassingPercentage)},
      {"bonus_percentage", Kind::Ints, "bonus_percentage", nullptr, kAlways, FROM(s.tuning.bonus_percentage)},
      {"no_of_pause_allowed", Kind::Ints, "no_of_pause_allowed", nullptr, kAlways,
       FROM(s.tuning.no_of_pause_allowed)},
      {"max_mark_question", Kind::Ints, "max_mark_question", nullptr, kAlways,
       FROM(s.tuning.max_mark_question)},
      {"question_timer", Kind::Ints, "question_timer", nullptr, kAlways, FROM(s.tuning.question_timer)},
      {"max_question_timer", Kind::Ints, nullptr, nullptr, kAlways, FROM(s.tuning.max_question_timer)},
      {"bonus_time", Kind::Ints, nullptr, nullptr, kAlways, FROM(s.tuning.bonus_time)},
      {"LevelCourseIdArray", Kind::Texts, "LevelCourseIdArray", nullptr, kAlways,
       FROM(s.tuning.LevelCourseIdArray)},
      {"LevelQuizIdArray", Kind::Texts, "LevelQuizIdArray", nullptr, kAlways,
       FROM(s.tuning.LevelQuizIdArray)},
      {"levelAssetURL", Kind::Texts, nullptr, nullptr, kAlways, nullptr},
      {"CLDMailDomains", Kind::Texts, "CLDMailDomains", nullptr, kAlways,
       FROM(StoreArrays::GetStringArray(s.store, "CLDMailDomains"))},
      {"IsmailVerified", Kind::TextBool, "IsmailVerified", "IsmailVerified", kAlways,
       NUM(s.session.isMailVerified)},
      {"IsMobileNumVerified", Kind::TextBool, "IsMobileNumVerified", "IsMobileNumVerified", kAlways,
       NUM(s.session.isPhVerified)},
      {"IsCrewidVerified", Kind::TextBool, "isCrewIdVerified", "isCrewIdVerified", kVolume2,
       NUM(s.session.isCrewIdVerified)},
      {"IsAbleToEditProfile", Kind::Bool, "IsAbletoEditProfile", nullptr, kAlways,
       NUM(StoreArrays::GetBool(s.store, "IsAbletoEditProfile"))},
      {"disabelCldmVeri", Kind::Bool, "DisableCLDMVeri", nullptr, kAlways,
       NUM(StoreArrays::GetBool(s.store, "DisableCLDMVeri"))},
      {"CanPlayLevInVol1", Kind::Bools, "CanPlayVol1Lev", "CanPlayVol1Lev", kCanPlay,
       FROM(s.tuning.CanPlayVol1Lev)},
      // After an online sign-in the running version stays: an older one would force a sign-out.
      {"CurrentAppVersion", Kind::Text, "CurrentAppVersion", nullptr, kVolume2,
       FROM(s.session.ApplicationVersion)},
      {"CrewId", Kind::Text, "CrewId", "CrewId", kVolume2, FROM(s.session.CrewId)},
      {"userDOB", Kind::Text, "DOB", "DOB", kVolume2, FROM(s.session.userDOB)},
      {"userDesc", Kind::Text, "userDesc", "userDesc", kVolume2, FROM(s.session.userDesc)},
      {"VolumeNum", Kind::Int, nullptr, nullptr, kAlways, nullptr},
      {"ClearVolume", Kind::Int, nullptr, nullptr, kAlways, nullptr},
      {"BestVolume", Kind::Int, "BestVolume", "BestVolume", kVolume2, NUM(s.store.GetInt("BestVolume"))},
      {"TotalBonusCredits_Vol2", Kind::Float, "TotalBonusCredits_Vol2", "TotalBonusCredits_Vol2", kVolume2,
       NUM(JsonFloat(s.progress.Total_Bonus_Credits_Vol2))},
      {"TotalScore_Vol2", Kind::Float, "TotalScore_Vol2", "TotalScore_Vol2", kVolume2,
       NUM(JsonFloat(s.progress.TotalScore_Vol2))},
      {"VolumeScore", Kind::Ints, "VolumeScores", "VolumeScores", kVolume2, FROM(s.progress.VolumeScores)},
      {"TimeTakeninlevel_Vol2", Kind::Ints, "timetakeninlevel_Vol2", "timetakeninlevel_Vol2", kVolume2,
       FROM(StoreArrays::GetIntArray(s.store, "timetakeninlevel_Vol2"))},
      {"LevelAttempts_Vol2", Kind::Ints, "LevelAttempts_Vol2", "LevelAttempts_Vol2", kVolume2,
       FROM(s.progress.LevelAttempts_Vol2)},
      {"LevelScores_Vol2", Kind::Floats, "LevelScores_Vol2", "LevelScores_Vol2", kVolume2,
       FROM(s.progress.ClearLevelScores_Vol2)},
      {"Bonus_Credits_Vol2", Kind::Floats, "BonusCredits_Vol2", "BonusCredits_Vol2", kVolume2,
       FROM(s.progress.Bonus_Credits_Vol2)},
      {"serverfilesizeV2", Kind::Long, "serverFileSizeV2", nullptr, kVolume2,
       NUM(StoreArrays::GetLong(s.store, "serverFileSizeV2"))},
      {"CanPlayLevInVol2", Kind::Bools, "CanPlayVol2Lev", "CanPlayVol2Lev", kCanPlay,
       FROM(s.tuning.CanPlayVol2Lev)},
      {"Bonus_Credits_Vol3", Kind::Floats, "Bonus_Credits_Vol3", "Bonus_Credits_Vol3", kStatus,
       FROM(s.progress.Bonus_Credits_Vol3)},
      {"ClearLevelScores_Vol3", Kind::Floats, "clearLevelScores_vol3", "clearLevelScores_vol3", kStatus,
       FROM(s.progress.ClearLevelScores_Vol3)},
      {"Total_Bonus_Credits_Vol3", Kind::Float, "Total_Bonus_Credits_Vol3", "Total_Bonus_Credits_Vol3",
       kStatus, NUM(JsonFloat(s.progress.Total_Bonus_Credits_Vol3))},
      {"TimeTakeninlevel_Vol3", Kind::Ints, "TimeTakeninlevel_Vol3", "TimeTakeninlevel_Vol3", kStatus,
       FROM(StoreArrays::GetIntArray(s.store, "TimeTakeninlevel_Vol3"))},
      {"LevelAttempts_Vol3", Kind::Ints, "LevelAttempts_Vol3", "LevelAttempts_Vol3", kStatus,
       FROM(s.progress.LevelAttempts_Vol3)},
      {"levstatus_vol1", Kind::Texts, "LevStatusVol1", "LevStatusVol1", kStatus,
       FROM(StoreArrays::GetStringArray(s.store, "LevStatusVol1"))},
      {"levstatus_vol2", Kind::Texts, "LevStatusVol2", "LevStatusVol2", kStatus,
       FROM(StoreArrays::GetStringArray(s.store, "LevStatusVol2"))},
      {"levstatus_vol3", Kind::Texts, "LevStatusVol3", "LevStatusVol3", kStatus,
       FROM(StoreArrays::GetStringArray(s.store, "LevStatusVol3"))},
      {"Wrong_attempt_penalty_Vol1", Kind::Ints, "Wrong_attempt_penalty_Vol1", nullptr, kStatus,
       FROM(s.tuning.Wrong_attempt_penalty_Vol1)},
      {"Hint_use_penalty_Vol1", Kind::Ints, "Hint_use_penalty_Vol1", nullptr, kStatus,
       FROM(s.tuning.Hint_use_penalty_Vol1)},
      {"Wrong_attempt_penalty_Vol2", Kind::Ints, "Wrong_attempt_penalty_Vol2", nullptr, kStatus,
       FROM(s.tuning.Wrong_attempt_penalty_Vol2)},
      {"Hint_use_penalty_Vol2", Kind::Ints, "Hint_use_penalty_Vol2", nullptr, kStatus,
       FROM(s.tuning.Hint_use_penalty_Vol2)},
      {"LevelCountFromSerevr", Kind::Ints, "LevelCountFromSerevr", nullptr, kStatus,
       FROM(s.tuning.LevelCountFromSerevr)},
      {"IsVolume1Exist", Kind::Bool, "IsVolume1Exist", nullptr, kStatus, NUM(s.tuning.IsVolume1Exist)},
      {"IsVolume2Exist", Kind::Bool, "IsVolume2Exist", nullptr, kStatus, NUM(s.tuning.IsVolume2Exist)},
      {"IsVolume3Exist", Kind::Bool, "IsVolume3Exist", nullptr, kStatus, NUM(s.tuning.IsVolume3Exist)},
      {"IsAbletoTakeScreenShot", Kind::Bool, "IsAbletoTakeScreenShot", nullptr, kAlways,
       NUM(s.session.IsAbletoTakeScreenShot)},
      {"LevelScores_Vol3", Kind::Floats, nullptr, nullptr, kAlways, nullptr},
      {"VolumeNameFromServer", Kind::Texts, "VolumeNameFromServer", nullptr, kStatus,
       FROM(s.tuning.VolumeNameFromServer)},
      {"Vol1_Lev_Name", Kind::Texts, "Vol1_Lev_Name", nullptr, kNames, FROM(s.tuning.Vol1_Lev_Name)},
      {"Vol2_Lev_Name", Kind::Texts, "Vol2_Lev_Name", nullptr, kNames, FROM(s.tuning.Vol2_Lev_Name)},
      {"Vol3_Lev_Name", Kind::Texts, "Vol3_Lev_Name", nullptr, kNames, FROM(s.tuning.Vol3_Lev_Name)},
      {"Vol1_Asset_Url", Kind::Text, "Vol1_Asset_Url", nullptr, kNames, FROM(s.tuning.Vol1_Asset_Url)},
      {"Vol2_Asset_Url", Kind::Text, "Vol2_Asset_Url", nullptr, kNames, FROM(s.tuning.Vol2_Asset_Url)},
      {"Vol3_Asset_Url", Kind::Text, "Vol3_Asset_Url", nullptr, kNames, FROM(s.tuning.Vol3_Asset_Url)},
      {"Vol1Lev3_Asset_Url", Kind::Text, nullptr, nullptr, kAlways, FROM(s.tuning.Vol1Lev3_Asset_Url)},
      {"Vol1Lev4_Asset_Url", Kind::Text, nullptr, nullptr, kAlways, FROM(s.tuning.Vol1Lev4_Asset_Url)},
      {"Vol1Lev5_Asset_Url", Kind::Text, nullptr, nullptr, kAlways, FROM(s.tuning.Vol1Lev5_Asset_Url)},
      {"Vol2Lev1_Asset_Url", Kind::Text, nullptr, nullptr, kAlways, FROM(s.tuning.Vol2Lev1_Asset_Url)},
      {"Vol2Lev2_Asset_Url", Kind::Text, nullptr, nullptr, kAlways, FROM(s.tuning.Vol2Lev2_Asset_Url)},
      {"Vol2Lev3_Asset_Url", Kind::Text, nullptr, nullptr, kAlways, FROM(s.tuning.Vol2Lev3_Asset_Url)},
      {"Vol2Lev4_Asset_Url", Kind::Text, nullptr, nullptr, kAlways, FROM(s.tuning.Vol2Lev4_Asset_Url)},
      {"Vol2Lev5_Asset_Url", Kind::Text, nullptr, nullptr, kAlways, FROM(s.tuning.Vol2Lev5_Asset_Url)},
  };
  return rows;
}

#undef FROM
#undef NUM

// The value a row without a fill function gets in the record, and the one Restore writes for a
// missing number or flag. It must have the JSON type that Put expects for the kind, since Put
// skips any other.
Json Empty(Kind kind) {
  switch (kind) {
    case Kind::Text:
      return "";
    case Kind::Int:
    case Kind::Long:
      return 0;
    case Kind::Float:
      return 0.0;
    case Kind::Bool:
    case Kind::TextBool:
      return false;
    default:
      return Json::array();
  }
}

// Reads a whole list or nothing: one element of the wrong type rejects it all. Dropping just that
// element would move the later ones to other indexes, so [10, "x", 30] gives no list rather than
// 10 and 30.
template <typename T>
std::optional<QList<T>> ListOf(const Json& value) {
  if (!value.is_array()) return std::nullopt;
  QList<T> list;
  for (const Json& item : value) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!item.is_boolean()) return std::nullopt;
    } else if (!item.is_number()) {
      return std::nullopt;
    }
    list.append(item.get<T>());
  }
  return list;
}

std::optional<QStringList> TextsOf(const Json& value) {
  if (!value.is_array()) return std::nullopt;
  QStringList list;
  for (const Json& item : value) {
    if (!item.is_string()) return std::nullopt;
    list.append(QString::fromStdString(item.get<std::string>()));
  }
  return list;
}

// Writes one member under its key; a member of the wrong kind is skipped.
void Put(KeyValueStore& store, const QString& key, Kind kind, const Json& value) {
  switch (kind) {
    case Kind::Text:
      if (value.is_string()) store.SetString(key, QString::fromStdString(value.get<std::string>()));
      break;
    case Kind::Int:
      if (value.is_number()) store.SetInt(key, value.get<int>());
      break;
    case Kind::Float:
      if (value.is_number()) store.SetFloat(key, value.get<float>());
      break;
    case Kind::Long:
      if (value.is_number()) StoreArrays::SetLong(store, key, value.get<std::int64_t>());
      break;
    case Kind::Bool:
      if (value.is_boolean()) StoreArrays::SetBool(store, key, value.get<bool>());
      break;
    case Kind::TextBool:
      if (value.is_boolean()) store.SetString(key, value.get<bool>() ? "true" : "false");
      break;
    case Kind::Ints:
      // The test is on the optional, not on the length, so a valid empty list is still passed on
      // to the store.
      if (auto list = ListOf<int>(value)) StoreArrays::SetIntArray(store, key, *list);
      break;
    case Kind::Floats:
      if (auto list = ListOf<float>(value)) StoreArrays::SetFloatArray(store, key, *list);
      break;
    case Kind::Bools:
      if (auto list = ListOf<bool>(value)) StoreArrays::SetBoolArray(store, key, *list);
      break;
    case Kind::Texts:
      if (auto list = TextsOf(value)) StoreArrays::SetStringArray(store, key, *list);
      break;
  }
}

}  // namespace

// Saves each row, restorable or not. Rows without a fill function appear with an empty value, so a
// record made here holds every member of the table, including the group markers that Restore looks
// for.
Playerdata Playerdata::Snapshot(const KeyValueStore& store, const Session& session, const Tuning& tuning,
                                const Progress& progress, const LevelInPlay& level) {
  const Sources sources{store, session, tuning, progress, level};
  Playerdata record;
  for (const Row& row : Rows()) record.members_[row.member] = row.fill ? row.fill(sources) : Empty(row.kind);
  return record;
}

// Checks only that the text is a JSON object. Missing or mistyped members pass here and are dealt
// with by Restore and Put, one at a time.
std::optional<Playerdata> Playerdata::Parse(const std::string& text) {
  auto json = ParseJson(text);
  if (!json || !json->is_object()) return std::nullopt;
  Playerdata record;
  record.members_ = std::move(*json);
  return record;
}

PlayerRecord::PlayerRecord(KeyValueStore& store, Disk& disk, Session& session, Tuning& tuning,
                           Progress& progress, LevelInPlay& level, QString dataDir,
                           std::function<std::optional<QString>(const QString&)> credentialPlain)
    : store_(store),
      disk_(disk),
      session_(session),
      tuning_(tuning),
      progress_(progress),
      level_(level),
      dataDir_(std::move(dataDir)),
      credentialPlain_(std::move(credentialPlain)) {}

// The returned function keeps a reference to the cipher, so the cipher must outlive it and its
// copies. It relies on the cipher giving the same part after the colon at each encryption, for
// that part is what marks a text as the cipher's own.
std::function<std::optional<QString>(const QString&)> PlayerRecord::CredentialPlain(
    const EncryptionDecryption& cipher) {
  // The cipher's mark is learnt at the first reading: the start of the game need not wait for the cipher.
  auto ivPart = std::make_shared<std::optional<QString>>();
  return [&cipher, ivPart](const QString& text) -> std::optional<QString> {
    // The text encrypted here does not matter, as only the part after the colon is kept. The
    // shared pointer lets the const lambda fill it and lets copies of the function share it, so
    // the trial encryption is not repeated.
    if (!*ivPart) *ivPart = QString::fromStdString(cipher.AESEncryption("a")).section(QLatin1Char(':'), 1);
    // Exactly one colon and a matching second part are required. With the mark XYZ, abc:XYZ goes
    // on to decryption, while abc, abc:other and a:b:XYZ count as ordinary text.
    if (text.count(QLatin1Char(':')) != 1 || text.section(QLatin1Char(':'), 1) != **ivPart)
      return std::nullopt;
    // A text can carry the mark and still fail to decrypt. Giving nothing then makes PlainPassword
    // keep the text as it is, instead of ending the restore with an exception.
    try {
      return QString::fromStdString(cipher.AESDecryption(text.toStdString()));
    } catch (const std::exception&) {
      return std::nullopt;
    }
  };
}

// Built from the session's user name at each call, so the name must be the wanted user's before a
// save or a restore begins.
QString PlayerRecord::Path() const {
  return SafePath(dataDir_ + QStringLiteral("/UserInfo"), session_.userName) +
         QStringLiteral("/Playerdetail/PlayerData.txt");
}

// The order matters: the record and the three switches are read from the store before it is
// emptied, and the path is worked out from the user name before the session is told of the
// sign-out.
bool PlayerRecord::Makefileofplayerprefs() {
  session_.isFromProceedBtnLogin = false;
  const Playerdata record = Playerdata::Snapshot(store_, session_, tuning_, progress_, level_);
  const bool written = disk_.WriteEncrypted(Path(), DumpJson(record.Members()));
  if (!written) LogError("The player record could not be written at sign-out");
  // Carried over by hand across DeleteAll; another setting that should survive a sign-out has to
  // be read here and written back below.
  const int sound = store_.GetInt("IsSound"), vibration = store_.GetInt("IsVibration"),
            music = store_.GetInt("IsMusic");
  store_.DeleteAll();
  if (onScreenshotsHidden) onScreenshotsHidden();
  // Cleared only after the snapshot, which records this flag in its IsAbletoTakeScreenShot row.
  session_.IsAbletoTakeScreenShot = false;
  store_.SetInt("IsSound", sound);
  store_.SetInt("IsVibration", vibration);
  store_.SetInt("IsMusic", music);
  session_.SignedOut();
  return written;
}

// A missing file gives nothing without a log entry; a file that cannot be decrypted or parsed
// gives nothing too, but is logged.
std::optional<Playerdata> PlayerRecord::Read() {
  const QString path = Path();
  if (!disk_.Exists(path)) return std::nullopt;
  auto text = disk_.ReadEncrypted(path);
  auto record = text ? Playerdata::Parse(*text) : std::nullopt;
  // A damaged record counts as absent.
  if (!record) LogError("The player record could not be read");
  return record;
}

// Without a converter, or for a text it does not recognise, the stored text comes back unchanged,
// so a password already in plain form passes through.
QString PlayerRecord::PlainPassword(const QString& stored) const {
  if (credentialPlain_)
    if (auto plain = credentialPlain_(stored)) return *plain;
  return stored;
}

// Takes just the password and the token out of the file, and leaves the other keys and the file
// itself alone. Without a readable record the store is not touched.
void PlayerRecord::GetPasswordToken() {
  auto record = Read();
  if (!record) return;
  const Json& m = record->Members();
  if (m.contains("Password") && m["Password"].is_string())
    store_.SetString("password", PlainPassword(QString::fromStdString(m["Password"].get<std::string>())));
  // A missing token becomes a JSON null here, which Put skips as not being text, so the stored
  // token stays.
  Put(store_, "token", Kind::Text, m.value("token", Json()));
}

// Writes to the store only; the session, tuning and progress in memory are not changed here. A row
// is considered only if it has a key for this kind of restore and its group's marker is in the
// record.
void PlayerRecord::Restore(const Playerdata& record, bool online) {
  const Json& m = record.Members();
  // Indexed by Group, so the entries must stay in the order of that enum. Without levstatus_vol1,
  // for instance, no kStatus row is written, even if its member is present, and the store keeps
  // what it had.
  const bool groups[] = {true, record.Has("CanPlayLevInVol1"), record.Has("LevelAttempts_Vol2"),
                         record.Has("levstatus_vol1"), record.Has("Vol3_Asset_Url")};
  for (const Row& row : Rows()) {
    const char* key = online ? row.online : row.offline;
    if (!key || !groups[row.group]) continue;
    auto it = m.find(row.member);
    // A missing member of the kinds below resets its key: TotalScore becomes 0 and IsmailVerified
    // the text false. Missing texts, lists and Long values leave their keys as they are.
    if (it == m.end()) {
      if (row.kind == Kind::Int || row.kind == Kind::Float || row.kind == Kind::Bool ||
          row.kind == Kind::TextBool)
        Put(store_, key, row.kind, Empty(row.kind));
      continue;
    }
    // Only the offline restore gets here with the password, as its row has no online key. A
    // password that is not text falls through to Put, which skips it.
    if (std::string_view(row.member) == "Password" && it->is_string())
      store_.SetString(key, PlainPassword(QString::fromStdString(it->get<std::string>())));
    else
      Put(store_, key, row.kind, *it);
  }
  // The kNames rows were all skipped above, so the level names now in the tuning are stored
  // instead. The online restore leaves level names alone, as those rows have no online key.
  if (!online && !groups[kNames]) {
    StoreArrays::SetStringArray(store_, "Vol1_Lev_Name", tuning_.Vol1_Lev_Name);
    StoreArrays::SetStringArray(store_, "Vol2_Lev_Name", tuning_.Vol2_Lev_Name);
    StoreArrays::SetStringArray(store_, "Vol3_Lev_Name", tuning_.Vol3_Lev_Name);
  }
}

// The offline restore. The file stays in place, so the same record can be restored again.
void PlayerRecord::GetDataOfPlayerPrefs() {
  auto record = Read();
  if (!record) return;
  // The contact details stay out of the log, with the secrets.
  Json shown = record->Members();
  // Erased from a copy, so Restore below still writes both to the store.
  for (const char* contact : {"Email", "phone"}) shown.erase(contact);
  LogInfo("filedata==" + Redact(DumpJson(shown)));
  if (record->Has("LevelAttempts_Vol2") && record->Members()["LevelAttempts_Vol2"].is_array())
    LogInfo("_getdataofplayerprefs" + std::to_string(record->Members()["LevelAttempts_Vol2"].size()));
  Restore(*record, false);
}

// The restore after an online sign-in. Only rows with an online key are written, such as scores,
// attempts, times and verification flags. Login details such as token and rank have no such key,
// so their stored values stay.
void PlayerRecord::GetDataAfterlogin() {
  auto record = Read();
  if (record) Restore(*record, true);
  // The file goes even when its record could not be read. The Exists test keeps a user without a
  // file from being logged as a failed deletion.
  if (disk_.Exists(Path()) && !disk_.Remove(Path())) LogError("The player record could not be deleted");
}

}  // namespace km
