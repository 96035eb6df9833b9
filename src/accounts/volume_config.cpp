/*
 * Turns the volume section of a server answer into the game's tuning and writes that tuning to the
 * key-value store. IntegrateVolConfig works on a copy of the tuning it is given, so a refused
 * configuration changes nothing the caller holds. It first settles which volumes exist and how
 * many levels each has, then sizes the lists from those counts, and only then fills them level by
 * level. Store takes the finished result and saves it under fixed keys. Some lists run across
 * volumes, so the level counts are needed to find a level in them again.
 */
#include "accounts/volume_config.h"

#include "accounts/server_request.h"
#include "platform/log.h"
#include "platform/store.h"
#include "state/progress.h"
#include "state/store_arrays.h"

namespace km {
namespace {

// Goes through text, so the value must read as a whole integer that fits an int. Anything else,
// such as "12.5" or an empty text, gives 0, which the caller cannot tell from a real 0.
int Number(const Json& level, const char* key) {
  bool ok = false;
  const int value = AnswerText(level, key).toInt(&ok);
  return ok ? value : 0;
}

// Three outcomes: true, false, or nothing when the key is missing or unusable. Text counts in any
// letter case, so "True" is true, but "1", "yes" and the number 1 give nothing.
std::optional<bool> Flag(const Json& object, const char* key) {
  if (!object.contains(key)) return std::nullopt;
  const Json& v = object[key];
  if (v.is_boolean()) return v.get<bool>();
  if (!v.is_string()) return std::nullopt;
  const QString text = QString::fromStdString(v.get<std::string>()).toLower();
  if (text == QLatin1String("true")) return true;
  if (text == QLatin1String("false")) return false;
  return std::nullopt;
}

// The result points into config and is valid only as long as the answer it came from. Null stands
// for a volume that is missing or is not an object.
const Json* Volume(const Json& config, const char* v) {
  if (!config.contains(v) || config[v].is_null() || !config[v].is_object()) return nullptr;
  return &config[v];
}

// Returns a reference, so the empty fallback is static: a local array would be gone by the time
// the caller reads it. A volume without a level array therefore counts as having no levels.
const Json& Levels(const Json& volume) {
  static const Json none = Json::array();
  return volume.contains("levels") && volume["levels"].is_array() ? volume["levels"] : none;
}

QString CourseValue(const Json& level, const char* key) {
  if (!level.contains("course") || !level["course"].is_object()) return {};
  return AnswerText(level["course"], key);
}

// The id sits two objects deep, and each step is checked before it is entered. A level without a
// quiz gives a null text, which Store later turns into an empty one.
QString QuizId(const Json& level) {
  if (!level.contains("course") || !level["course"].is_object()) return {};
  const Json& course = level["course"];
  if (!course.contains("quizDetails") || !course["quizDetails"].is_object()) return {};
  return AnswerText(course["quizDetails"], "id");
}

// Drops each backslash, so an address that arrives with escaped slashes, such as "a\/b", becomes
// "a/b".
QString Address(const Json& object, const char* key) { return AnswerText(object, key).remove(u'\\'); }

}  // namespace

// Each occurrence is replaced, matching case: with version 1.2.3, "x/AssetBundles/y" becomes
// "x/AssetBundles_1_2_3/y". Apply it once to an address as received, since a second pass would
// match again and insert the version twice.
QString VolumeConfig::Rewrite(const QString& address, const QString& appVersion) {
  QString out = address;
  QString version = appVersion;
  version.replace(u'.', u'_');
  return out.replace(QStringLiteral("AssetBundles"), QStringLiteral("AssetBundles_") + version);
}

std::optional<VolumeConfig::Read> VolumeConfig::IntegrateVolConfig(const Json& answer, const Tuning& base,
                                                                   const QString& appVersion) {
  Read read;
  Tuning& t = read.tuning;
  t = base;
  // Cleared before the first return, so an answer without a volume configuration still succeeds:
  // it yields the base tuning with no volume marked as existing.
  t.IsVolume1Exist = t.IsVolume2Exist = t.IsVolume3Exist = false;
  if (!answer.contains("volume_config") || !answer["volume_config"].is_object()) return read;
  const Json& config = answer["volume_config"];
  const auto screenshots = Flag(config, "cantakesc");
  if (!screenshots) {
    LogError("volume configuration without a screenshot flag");
    return std::nullopt;
  }
  read.cantakesc = *screenshots;
  read.accountDeletion = AnswerText(config, "account_deletion_requested");
  read.domain = AnswerText(config, "user_domain");

  // Slot v holds volume v + 1, and a null slot means the volume is absent. The loops below test
  // the slot before using it.
  const Json* volumes[] = {Volume(config, "1"), Volume(config, "2"), Volume(config, "3")};
  Json vol3 = volumes[2] ? Levels(*volumes[2]) : Json::array();
  // Kept before Completed runs, because the caller is to have the levels as they were received.
  // The counts and lists below use the completed array instead.
  read.vol3Levels = vol3;
  vol3 = Volume3Levels::Completed(vol3);
  const int c1 = volumes[0] ? int(Levels(*volumes[0]).size()) : 0;
  const int c2 = volumes[1] ? int(Levels(*volumes[1]).size()) : 0;
  // Completed also runs when volume 3 is absent, so the count is forced to 0 here rather than read
  // from its result.
  const int c3 = volumes[2] ? int(vol3.size()) : 0;
  // The address lists below have ten fixed entries and are indexed by level, so a larger count
  // would write past their end. Volume 3 is measured after completion.
  if (c1 > 10 || c2 > 10 || c3 > 10) {
    LogError("a volume of the configuration has more than ten levels");
    return std::nullopt;
  }
  t.LevelCountFromSerevr = {c1, c2, c3};
  // Default titles, which stay in place for a volume that is absent or whose volumeName is not a
  // string.
  t.VolumeNameFromServer = {QStringLiteral("ZOR Irazuzovade – I "), QStringLiteral("ZOR Irazuzovade – II"),
                            QStringLiteral("Diroz Evari Vidodezi Rova")};
  t.ImageUrlFromServer = {QString(), QString(), QString()};
  t.Vol1Lev_Asset_Url = t.Vol2Lev_Asset_Url = t.Vol3Lev_Asset_Url = QStringList(10, QString());
  t.Vol1_Asset_Url = t.Vol2_Asset_Url = t.Vol3_Asset_Url = QString();
  // These three tables line up with volumes[], so one loop can fill the separate fields of each
  // volume.
  bool* exists[] = {&t.IsVolume1Exist, &t.IsVolume2Exist, &t.IsVolume3Exist};
  QString* volumeAddress[] = {&t.Vol1_Asset_Url, &t.Vol2_Asset_Url, &t.Vol3_Asset_Url};
  QStringList* levelAddress[] = {&t.Vol1Lev_Asset_Url, &t.Vol2Lev_Asset_Url, &t.Vol3Lev_Asset_Url};
  for (int v = 0; v < 3; ++v) {
    if (!volumes[v]) continue;
    const Json& volume = *volumes[v];
    *exists[v] = true;
    if (volume.contains("volumeName") && volume["volumeName"].is_string())
      t.VolumeNameFromServer[v] = QString::fromStdString(volume["volumeName"].get<std::string>());
    t.ImageUrlFromServer[v] = Address(volume, "volumeImage");
    *volumeAddress[v] = Rewrite(Address(volume, "volumeAssetUrl"), appVersion);
    const Json& levels = v == 2 ? vol3 : Levels(volume);
    for (int n = 0; n < int(levels.size()); ++n) {
      if (v == 0 && n < 2) continue;  // levels 1 and 2 come with the app
      (*levelAddress[v])[n] = Rewrite(Address(levels[n], "levelAssetUrl"), appVersion);
    }
  }

  // The tuning lists hold volume 1's levels followed by volume 2's, while the id lists go on with
  // volume 3's. With counts 3, 4 and 2 the tuning lists have 7 entries and the id lists 9.
  const int tunedLevels = c1 + c2;
  t.PassingPercentage = t.bonus_percentage = t.no_of_pause_allowed = t.question_timer = t.max_question_timer =
      t.bonus_time = t.max_mark_question = QList<int>(tunedLevels, 0);
  t.LevelCourseIdArray = t.LevelQuizIdArray = QStringList(c1 + c2 + c3, QString());
  t.CanPlayVol1Lev = QList<bool>(c1, true);
  t.CanPlayVol2Lev = QList<bool>(c2, true);
  // The penalty lists are filled by appending, so entries left from the base tuning would push
  // each level's value off its index.
  t.Hint_use_penalty_Vol1.clear();
  t.Wrong_attempt_penalty_Vol1.clear();
  t.Hint_use_penalty_Vol2.clear();
  t.Wrong_attempt_penalty_Vol2.clear();
  t.Vol1_Lev_Name = QStringList(c1, QString());
  t.Vol2_Lev_Name = QStringList(c2, QString());

  for (int v = 0; v < 2; ++v) {
    if (!volumes[v]) continue;
    const Json& levels = Levels(*volumes[v]);
    QStringList& names = v == 0 ? t.Vol1_Lev_Name : t.Vol2_Lev_Name;
    QStringList& codes = v == 0 ? t.Vol1_Lev_Short_Name : t.Vol2_Lev_Short_Name;
    QList<bool>& replay = v == 0 ? t.CanPlayVol1Lev : t.CanPlayVol2Lev;
    QList<int>& hint = v == 0 ? t.Hint_use_penalty_Vol1 : t.Hint_use_penalty_Vol2;
    QList<int>& wrong = v == 0 ? t.Wrong_attempt_penalty_Vol1 : t.Wrong_attempt_penalty_Vol2;
    for (int n = 0; n < int(levels.size()); ++n) {
      const Json& level = levels[n];
      // Index into the lists shared by the volumes. With three levels in volume 1, the second
      // level of volume 2 has n = 1 and g = 4; names, codes and penalties stay indexed by n.
      const int g = v == 0 ? n : c1 + n;
      names[n] = CourseValue(level, "fullname");
      // The short-name lists come from the base tuning and are not resized above as the name lists
      // are, hence the call before the write.
      Reach(codes, n);
      codes[n] = AnswerText(level, "level_code");
      // Absent allows a replay; only the literal true allows it when present.
      replay[n] = !level.contains("canPlayAfterFinishLvl") ||
                  (level["canPlayAfterFinishLvl"].is_boolean() && level["canPlayAfterFinishLvl"].get<bool>());
      t.LevelCourseIdArray[g] = CourseValue(level, "id");
      t.LevelQuizIdArray[g] = QuizId(level);
      t.PassingPercentage[g] = Number(level, "pass_percentage");
      t.bonus_percentage[g] = Number(level, "bonus_percentage");
      t.no_of_pause_allowed[g] = Number(level, "no_of_pause_allowed");
      t.question_timer[g] = Number(level, "question_timer");
      t.max_question_timer[g] = Number(level, "max_question_timer");
      t.bonus_time[g] = Number(level, "bonus_time");
      t.max_mark_question[g] = Number(level, "max_mark_question");
      hint.append(Number(level, "hint_use_penalty"));
      wrong.append(Number(level, "wrong_attempt_penalty"));
    }
  }
  t.vol3Data.clear();
  if (volumes[2]) {
    // Ten preset names, matching the limit of ten levels. The loop overwrites the first c3 of
    // them, so with eight levels the last two presets remain.
    t.Vol3_Lev_Name = {"Voyage 1",        "Voyage 2 :Loaded", "Voyage 2 :Ballast ",
                       "Voyage 3:Loaded", "Voyage 3:Ballast", "Voyage 3:Partly Loaded",
                       "Voyage 4",        "Voyage 5",         "Voyage 6",
                       "Voyage 7"};
    for (int n = 0; n < c3; ++n) {
      const Json& level = vol3[n];
      t.vol3Data.append(Volume3_Lev::FromJson(level));
      // Volume 3's ids follow those of both earlier volumes: with counts 3 and 4, its first level
      // is at index 7. Its level settings go to vol3Data, not to the tuning lists.
      const int g = c1 + c2 + n;
      t.LevelCourseIdArray[g] = CourseValue(level, "id");
      t.LevelQuizIdArray[g] = QuizId(level);
      t.Vol3_Lev_Name[n] = CourseValue(level, "fullname");
      Reach(t.Vol3_Lev_Short_Name, n);
      t.Vol3_Lev_Short_Name[n] = AnswerText(level, "level_code");
    }
  }
  return read;
}

// PassingPercentage is saved under "pass_percentage", unlike the others, whose keys equal their
// field names. A reader needs volume 1's level count to find where volume 2 begins in these
// arrays.
void VolumeConfig::StoreTuning(KeyValueStore& store, const Tuning& t) {
  StoreArrays::SetIntArray(store, "question_timer", t.question_timer);
  StoreArrays::SetIntArray(store, "max_question_timer", t.max_question_timer);
  StoreArrays::SetIntArray(store, "bonus_time", t.bonus_time);
  StoreArrays::SetIntArray(store, "no_of_pause_allowed", t.no_of_pause_allowed);
  StoreArrays::SetIntArray(store, "bonus_percentage", t.bonus_percentage);
  StoreArrays::SetIntArray(store, "pass_percentage", t.PassingPercentage);
  StoreArrays::SetIntArray(store, "max_mark_question", t.max_mark_question);
}

void VolumeConfig::Store(KeyValueStore& store, const Read& read) {
  // A copy, because the null texts are replaced in place and the caller's result is const.
  Tuning t = read.tuning;
  // The store keeps no null texts; a value the server left out is an empty one.
  for (QStringList* list : {&t.VolumeNameFromServer, &t.ImageUrlFromServer, &t.LevelCourseIdArray,
                            &t.LevelQuizIdArray, &t.Vol1_Lev_Name, &t.Vol2_Lev_Name, &t.Vol3_Lev_Name,
                            &t.Vol1_Lev_Short_Name, &t.Vol2_Lev_Short_Name, &t.Vol3_Lev_Short_Name})
    for (QString& text : *list)
      if (text.isNull()) text = QStringLiteral("");
  StoreTuning(store, t);
  StoreArrays::SetBoolArray(store, "CanPlayVol1Lev", t.CanPlayVol1Lev);
  StoreArrays::SetBoolArray(store, "CanPlayVol2Lev", t.CanPlayVol2Lev);
  StoreArrays::SetIntArray(store, "Wrong_attempt_penalty_Vol1", t.Wrong_attempt_penalty_Vol1);
  StoreArrays::SetIntArray(store, "Hint_use_penalty_Vol1", t.Hint_use_penalty_Vol1);
  StoreArrays::SetBool(store, "IsVolume1Exist", t.IsVolume1Exist);
  StoreArrays::SetIntArray(store, "Hint_use_penalty_Vol2", t.Hint_use_penalty_Vol2);
  StoreArrays::SetIntArray(store, "Wrong_attempt_penalty_Vol2", t.Wrong_attempt_penalty_Vol2);
  StoreArrays::SetBool(store, "IsVolume2Exist", t.IsVolume2Exist);
  StoreArrays::SetIntArray(store, "LevelCountFromSerevr", t.LevelCountFromSerevr);
  StoreArrays::SetStringArray(store, "VolumeNameFromServer", t.VolumeNameFromServer);
  StoreArrays::SetStringArray(store, "ImageUrlFromServer", t.ImageUrlFromServer);
  StoreArrays::SetBool(store, "IsVolume3Exist", t.IsVolume3Exist);
  StoreArrays::SetBool(store, "IsAbletoTakeScreenShot", read.cantakesc);
  store.SetString("Domain", read.domain);
  store.SetString("account_deletion_requested", read.accountDeletion);
  StoreArrays::SetStringArray(store, "LevelCourseIdArray", t.LevelCourseIdArray);
  StoreArrays::SetStringArray(store, "LevelQuizIdArray", t.LevelQuizIdArray);
  store.SetString("Vol1_Asset_Url", t.Vol1_Asset_Url);
  // Keys count levels from 1 and the list from 0, so five levels write keys 3 to 5 from indexes 2
  // to 4. The first two were never given an address. The count list must hold three entries, also
  // when it came unchanged from the base tuning.
  for (int n = 3; n <= t.LevelCountFromSerevr[0]; ++n)
    store.SetString(QStringLiteral("Vol1Lev%1_Asset_Url").arg(n), t.Vol1Lev_Asset_Url.value(n - 1));
  for (int n = 1; n <= t.LevelCountFromSerevr[1]; ++n)
    store.SetString(QStringLiteral("Vol2Lev%1_Asset_Url").arg(n), t.Vol2Lev_Asset_Url.value(n - 1));
  store.SetString("Vol2_Asset_Url", t.Vol2_Asset_Url);
  for (int n = 1; n <= t.LevelCountFromSerevr[2]; ++n)
    store.SetString(QStringLiteral("Vol3Lev%1_Asset_Url").arg(n), t.Vol3Lev_Asset_Url.value(n - 1));
  store.SetString("Vol3_Asset_Url", t.Vol3_Asset_Url);
  StoreArrays::SetStringArray(store, "Vol1_Lev_Name", t.Vol1_Lev_Name);
  StoreArrays::SetStringArray(store, "Vol2_Lev_Name", t.Vol2_Lev_Name);
  StoreArrays::SetStringArray(store, "Vol3_Lev_Name", t.Vol3_Lev_Name);
  StoreArrays::SetStringArray(store, "Vol1_Lev_Short_Name", t.Vol1_Lev_Short_Name);
  StoreArrays::SetStringArray(store, "Vol2_Lev_Short_Name", t.Vol2_Lev_Short_Name);
  StoreArrays::SetStringArray(store, "Vol3_Lev_Short_Name", t.Vol3_Lev_Short_Name);
}

}  // namespace km
