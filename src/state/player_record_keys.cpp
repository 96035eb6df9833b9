/*
 * Gives the key-value store a default for keys that have no entry yet, so that later readers find
 * a value of the expected type and array length. The pass runs from Awake and goes through small
 * local writers, one per value type, each of which asks HasKey first, so values already stored
 * survive every later start. Scalars go straight to the store, while flags and arrays go through
 * StoreArrays. The lengths chosen here matter beyond this pass, because Progress::Reload takes the
 * length of its lists from what is stored.
 */
#include "state/player_record_keys.h"

#include <QList>
#include <QStringList>

#include "platform/store.h"
#include "state/store_arrays.h"

namespace km {
namespace {

QStringList Texts(int count, const QString& text = QString("")) { return QStringList(count, text); }

}  // namespace

PLayerRecordKeys::PLayerRecordKeys(Engine& engine, KeyValueStore& store, QObject* parent)
    : Behaviour(engine, parent), store_(store) {}

// The key strings are the contract with the readers, odd spellings included: "LevelAttemps" and
// "comtimelevel" are the names Progress::Keys(1) looks up. Changing a default here reaches only
// stores that lack the key.
void PLayerRecordKeys::SetData() {
  KeyValueStore& s = store_;
  // The test is for presence, not value: a stored "IsSound" of 0 stays 0 and isn't turned back to
  // 1.
  auto integer = [&](const char* key, int value) {
    if (!s.HasKey(key)) s.SetInt(key, value);
  };
  auto text = [&](const char* key, const QString& value) {
    if (!s.HasKey(key)) s.SetString(key, value);
  };
  auto real = [&](const char* key) {
    if (!s.HasKey(key)) s.SetFloat(key, 0);
  };
  auto flag = [&](const char* key, bool value) {
    if (!s.HasKey(key)) StoreArrays::SetBool(s, key, value);
  };
  auto ints = [&](const char* key, const QList<int>& value) {
    if (!s.HasKey(key)) StoreArrays::SetIntArray(s, key, value);
  };
  auto floats = [&](const char* key, int count) {
    if (!s.HasKey(key)) StoreArrays::SetFloatArray(s, key, QList<float>(count, 0));
  };
  auto flags = [&](const char* key, int count) {
    if (!s.HasKey(key)) StoreArrays::SetBoolArray(s, key, QList<bool>(count, false));
  };
  auto texts = [&](const char* key, const QStringList& value) {
    if (!s.HasKey(key)) StoreArrays::SetStringArray(s, key, value);
  };

  for (const char* key : {"IsSound", "IsMusic", "IsVibration"}) integer(key, 1);
  integer("PageNum", 1);
  integer("LeaderBoardCount", 2);
  text("IsLogIn", "false");
  for (const char* key : {"login_method", "sso_system", "authenticationStatus", "AppleUserId", "AppVersion"})
    text(key, "");
  // Unlike the writers above, this looks at the value, so an entry that exists but is empty is
  // replaced as well.
  if (s.GetString("CurrentAppVersion").isEmpty()) s.SetString("CurrentAppVersion", "0.0.0");
  text("cancel_account_deletion", "false");
  text("account_deletion_requested", "false");
  text("cancel_account_deletion_otp", "");
  for (const char* key : {"DOB", "userDesc", "CrewId"}) text(key, "");
  text("isCrewIdVerified", "false");
  text("Domain", "Individual");
  text("diagnostic_flag", "false");
  flag("IsVolume1Exist", false);
  flag("IsVolume2Exist", false);
  flag("IsVolume3Exist", true);
  flag("IsAbletoTakeScreenShot", false);
  // One level count per volume, with volume 1 at index 0.
  ints("LevelCountFromSerevr", {5, 5, 5});
  texts("VolumeNameFromServer", Texts(3));
  for (const char* key : {"LevelCourseIdArray", "LevelQuizIdArray", "Vol1_Lev_Name", "Vol2_Lev_Name"})
    texts(key, Texts(10));
  texts("Vol3_Lev_Name", Texts(7));
  for (const char* key : {"Vol1_Asset_Url", "Vol2_Asset_Url", "Vol3_Asset_Url"}) text(key, "");
  flags("CanPlayVol1Lev", 5);
  flags("CanPlayVol2Lev", 5);
  ints("pass_percentage", QList<int>(10, 70));
  ints("bonus_percentage", QList<int>(10, 25));
  ints("no_of_pause_allowed", QList<int>(10, 3));
  // The same five values run twice, so index 5 starts again at 20.
  ints("question_timer", {20, 18, 16, 14, 12, 20, 18, 16, 14, 12});
  ints("max_mark_question", QList<int>(10, 5));
  for (const char* key : {"Hint_use_penalty_Vol1", "Wrong_attempt_penalty_Vol1", "Hint_use_penalty_Vol2",
                          "Wrong_attempt_penalty_Vol2"})
    ints(key, QList<int>(10, 0));
  floats("LevelScores", 10);
  floats("BonusCredits", 5);
  ints("LevelAttemps", QList<int>(10, 0));
  ints("comtimelevel", QList<int>(5, 0));
  texts("LevStatusVol1", Texts(10));
  real("TotalScore");
  real("TotalBonusCredits");
  flags("tobesynced_Vol1", 10);
  floats("LevelScores_Vol2", 10);
  floats("BonusCredits_Vol2", 10);
  ints("LevelAttempts_Vol2", QList<int>(10, 0));
  ints("timetakeninlevel_Vol2", QList<int>(10, 0));
  texts("LevStatusVol2", Texts(10));
  real("TotalScore_Vol2");
  real("TotalBonusCredits_Vol2");
  flags("tobesynced_Vol2", 10);
  // Volume 3's credits, bonuses, attempts, times and statuses have seven entries, where its unsent
  // flags have ten.
  floats("clearLevelScores_vol3", 7);
  floats("Bonus_Credits_Vol3", 7);
  ints("LevelAttempts_Vol3", QList<int>(7, 0));
  ints("TimeTakeninlevel_Vol3", QList<int>(7, 0));
  texts("LevStatusVol3", Texts(7));
  real("Total_Bonus_Credits_Vol3");
  flags("tobesynced_vol3", 10);
  ints("VolumeScores", QList<int>(3, 0));
  for (const char* key : {"BestLevelScore", "BestLevel", "BestVolume", "BestLevelBonus"}) integer(key, 0);
  text("levelCode", "0");
  flags("IsOncePlayAnim", 5);
  flags("IsOncePlayAnim_Vol2", 10);
  // The lists from here to the end hold two entries each, so index 0 or 1 is valid in all of them
  // at once.
  for (const char* key :
       {"Leadcredits_earnedList", "LeadAttemptList", "LeadDurationList", "LeadLevel", "BadgeCount"})
    texts(key, {"0", "0"});
  texts("LeadFirstnameList", {"Guest", "Guest"});
  texts("LeadSecondnameList", {"Player", "Player"});
  texts("LeadRank", {"Others/None Of the Above", "Others/None Of the Above"});
}

}  // namespace km
