/*
 * Shows the results the server kept from earlier play. Opening the panel starts one request; a
 * usable answer is cached on disk and held in oldScoreAPIResponse, and when the network fails the
 * cached copy takes its place. The best-score labels and the rows of one volume are then filled
 * from that held answer before the panel appears. Choosing another volume reads the same held
 * answer again, so it needs no new request.
 */
#include "home/earlier_scorecard.h"

#include "home/shell.h"
#include "home/update_prompts.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "state/disk.h"
#include "state/game_data.h"

namespace km {
namespace {

QString Text(const Json& object, std::string_view key) {
  return QString::fromStdString(JsonText(object, key));
}

// Checks for an object first, so a caller may index the key straight after a true result, even on
// a const value.
bool Has(const Json& object, std::string_view key) { return object.is_object() && object.contains(key); }

// Empty, non-numeric or out-of-range text gives no value rather than 0, so each caller picks its
// own fallback: volume 1, level 0 or a dash.
std::optional<int> Integer(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

// Indexed by level minus one: level 3 of Volume 3 is "2B", the ballast half of Voyage 2. The long
// names in kVol3VoyageNames keep the same order.
const QStringList kVol3ShortName{"1", "2L", "2B", "3L", "3B", "4", "5"};
const QStringList kVol1And2VoyageNames{"Voyage 1", "Voyage 2", "Voyage 3", "Voyage 4", "Voyage 5"};
const QStringList kVol3VoyageNames{"Voyage 1",         "Voyage 2 :Loaded",  "Voyage 2 :Ballast",
                                   "Voyage 3 :Loaded", "Voyage 3 :Ballast", "Voyage 4",
                                   "Voyage 5"};

}  // namespace

// The names given to each Rows are the keys that the row maps built below must use.
EarlierScorecard::EarlierScorecard(Engine& engine, GameData& gd, Http& http, Disk& disk, startscript& shell,
                                   UpdatePrompts& prompts, QObject* parent)
    : Behaviour(engine, parent),
      rows(
          new Rows({"levelText", "creditsText", "bonusText", "attempText", "timeTakenText", "shaded"}, this)),
      volumeChoices(new Rows({"volnum", "name"}, this)),
      gd_(gd),
      http_(http),
      disk_(disk),
      shell_(shell),
      prompts_(prompts) {}

// The user name is part of the path, so each player has a separate cached scorecard.
QString EarlierScorecard::CachePath() const {
  return SafePath(gd_.Persistentpath() + QStringLiteral("/UserInfo"), gd_.session.userName) +
         QStringLiteral("/Playerdetail/OldScoreBoard.txt");
}

// The list index counts from 0 but volnum from 1, matching the argument of GetVolumeForOldScore.
// If only volumes 1 and 3 exist, the choices carry volnum 1 and 3 with the names at index 0 and 2.
void EarlierScorecard::ShowVolInVolfilterOfOldScoreBoard() {
  QList<QVariantMap> choices;
  const bool exists[] = {gd_.tuning.IsVolume1Exist, gd_.tuning.IsVolume2Exist, gd_.tuning.IsVolume3Exist};
  for (int v = 0; v < 3; ++v)
    if (exists[v]) choices.append({{"volnum", v + 1}, {"name", gd_.tuning.VolumeNameFromServer.value(v)}});
  volumeChoices->Set(std::move(choices));
}

// A second tap while a request is under way does nothing, so two answers never compete for the
// panel.
void EarlierScorecard::ShowEarlierScorePanel() {
  if (running_) return;
  running_ = true;
  StartRoutine(OldScoreBoardAPI());
}

Routine EarlierScorecard::OldScoreBoardAPI() {
  prompts_.ShowNewAppUpdateReminderPanel();
  // Taken before the wait, so the answer is cached under the player who asked for it.
  const QString path = CachePath();
  Json body = Json::object();
  body["username"] = gd_.session.userName.toStdString();
  body["token"] = gd_.session.token.toStdString();
  body["version"] = gd_.session.ApplicationVersion.toStdString();
  HttpRequest request;
  request.url = gd_.IPServer() + QStringLiteral("/tesswebservice/games/v2/get_old_scrorecard_games.php");
  request.body = QByteArray::fromStdString(DumpJson(body));
  request.contentType = QStringLiteral("application/json");
  request.headers.append({QByteArray("Accept"), QByteArray("application/json")});
  request.timeout = 120;
  shell_.ActivateLoadingBar();
  auto call = http_.Send(std::move(request));
  // The lambda may refer to call because the local lives in the coroutine's frame, which outlasts
  // the suspension.
  co_await Until{[&call] { return call->Done(); }};
  // Cleared before the result is examined, so every early return below still lets the panel be
  // opened again.
  running_ = false;
  const HttpResult& result = call->Result();
  shell_.DeactivateLoadingBar();
  // The cache stands in for a failed connection, not for an error status: with 400 or above the
  // held answer stays as it was and the panel does not open.
  if (result.networkError) {
    const auto cached = disk_.ReadEncrypted(path);
    // A missing cache and one that does not parse end the same way, with the no-internet panel.
    const auto parsed = cached ? ParseJson(*cached) : std::nullopt;
    if (!parsed || !parsed->is_object()) {
      shell_.ShowNoInternetPanel();
      co_return;
    }
    oldScoreAPIResponse = *parsed;
  } else if (result.status >= 400) {
    co_return;
  } else {
    const auto parsed = ParseJson(result.body.toStdString());
    // Only a JSON object is a scorecard; a portal's page must not replace the cached one.
    if (!parsed || !parsed->is_object()) co_return;
    // Stores the body as it was received. A failed write is only logged, since the parsed answer
    // can still be shown.
    if (!disk_.WriteEncrypted(path, result.body.toStdString())) LogWarning("earlier scorecard not cached");
    oldScoreAPIResponse = *parsed;
  }
  Open();
}

// The answer must already be in oldScoreAPIResponse, because GetVolumeForOldScore reads the
// member. The panel starts on volume 1 each time.
void EarlierScorecard::Open() {
  IntegrateOldScoreBoardBestScore(oldScoreAPIResponse);
  GetVolumeForOldScore(1);
  EarlierScoreCardPanel->Show();
}

void EarlierScorecard::IntegrateOldScoreBoardBestScore(const Json& answer) {
  // An empty object stands in for a missing best score, so the lookups below all reach their
  // defaults without further checks.
  const Json best =
      Has(answer, "bestScore") && answer["bestScore"].is_object() ? answer["bestScore"] : Json::object();
  int v = 1;
  if (Has(best, "volume") && !Text(best, "volume").isEmpty()) v = Integer(Text(best, "volume")).value_or(1);
  if (Has(answer, "volume_names")) {
    // The lower bound is tested before the cast, as a negative number would turn into a huge
    // size_t. With three names, volume 4 or 0 leaves the label blank.
    const Json& names = answer["volume_names"];
    OldScoreCardBestVolText->SetText(names.is_array() && v >= 1 && size_t(v) <= names.size() &&
                                             names[size_t(v - 1)].is_string()
                                         ? QString::fromStdString(names[size_t(v - 1)].get<std::string>())
                                         : QString());
  } else {
    OldScoreCardBestVolText->SetText(QStringLiteral("Rere Vavizuraveze Vuzezud - I"));
  }
  // For Volume 3, level "3" becomes index 2 and shows "2B". Level "9" gives index 8 and text that
  // is no number gives index -1; both miss the list and show unchanged.
  const QString level = Has(best, "level") ? Text(best, "level") : QString();
  if (level.isEmpty())
    OldScoreCardBestLev->SetText(QStringLiteral("0"));
  else if (v == 3)
    // A level outside the seven of Volume 3 has no short name; it shows as it came.
    OldScoreCardBestLev->SetText(kVol3ShortName.value(Integer(level).value_or(0) - 1, level));
  else
    OldScoreCardBestLev->SetText(level);
  OldScoreCardBestCredits->SetText(Has(best, "credits_earned") ? Text(best, "credits_earned")
                                                               : QStringLiteral("0"));
  OldScoreCardBestBonus->SetText(Has(best, "bonus_credits") ? Text(best, "bonus_credits")
                                                            : QStringLiteral("0"));
}

void EarlierScorecard::GetVolumeForOldScore(int i) {
  const Json& answer = oldScoreAPIResponse;
  gd_.upload()->SelectedDropDown = i;
  // Starts with three blank names, so a short list or an entry that is not a string leaves a blank
  // label.
  QStringList names(3);
  if (Has(answer, "volume_names") && answer["volume_names"].is_array())
    for (size_t k = 0; k < std::min<size_t>(3, answer["volume_names"].size()); ++k)
      if (answer["volume_names"][k].is_string())
        names[qsizetype(k)] = QString::fromStdString(answer["volume_names"][k].get<std::string>());
  OldScoreVolNameText->SetText(names.value(i - 1));
  if (i < 1 || i > 3) {
    rows->Clear();
    return;
  }
  const QStringList& voyages = i == 3 ? kVol3VoyageNames : kVol1And2VoyageNames;
  Json results = Json::array();
  if (Has(answer, "scorecard_all") && Has(answer["scorecard_all"], std::to_string(i)) &&
      answer["scorecard_all"][std::to_string(i)].is_array())
    results = answer["scorecard_all"][std::to_string(i)];
  QList<QVariantMap> built;
  // The names decide the number of rows, five or seven, and a voyage without an entry keeps its
  // zeros. Levels in the answer count from 1, so row index 2 takes the entry whose level reads
  // "3". The loop does not stop at a match, so the last of several entries for one level wins.
  for (int r = 0; r < voyages.size(); ++r) {
    QVariantMap row{{"levelText", voyages[r]}, {"creditsText", "0"},       {"bonusText", "0"},
                    {"attempText", "0"},       {"timeTakenText", "00:00"}, {"shaded", r % 2 == 1}};
    for (const Json& entry : results) {
      if (!entry.is_object() || Text(entry, "level") != QString::number(r + 1)) continue;
      row["creditsText"] = Text(entry, "credits_earned");
      row["bonusText"] = Text(entry, "bonus_credits");
      row["attempText"] = Text(entry, "attempts");
      // A dash marks an entry whose duration is not a whole number, while "00:00" remains for a
      // voyage with no entry.
      const auto seconds = Integer(Text(entry, "duration"));
      row["timeTakenText"] = seconds ? startscript::FormatTimeRemaining(*seconds) : QStringLiteral("-");
    }
    built.append(std::move(row));
  }
  rows->Set(std::move(built));
  SetBadge(i);
}

}  // namespace km
