/*
 * Merges the server's answer into Progress and the store. For each volume it sets aside the levels
 * still marked unsent, resets the lists to the level count from Tuning, fills them from the
 * server's entries and then puts the set-aside levels back. Credits and bonuses of cleared levels
 * are summed on the way. Once all three volumes are done, the result is stored, the clear counts
 * are redone and the signals tell the header. The best score is copied on its own, straight into
 * the store.
 */
#include "state/score_card.h"

#include <cmath>
#include <optional>

#include "platform/store.h"
#include "state/answer.h"
#include "state/progress.h"
#include "state/session.h"
#include "state/store_arrays.h"
#include "state/tuning.h"

namespace km {
namespace {

std::optional<double> Number(const Json& entry, const char* key) {
  bool ok = false;
  const double value = AnswerText(entry, key).toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

// A half goes to the even neighbour, as the server sums its credits.
int Nearest(double value) { return int(std::nearbyint(value)); }

// A copy by value of one level's progress, because the lists it comes from are replaced before it
// is put back.
struct Local {
  float best = 0, bonus = 0;
  int attempts = 0, time = 0;
  QString status;
  bool cleared = false;
};

}  // namespace

ScoreCard::ScoreCard(KeyValueStore& store, Progress& progress, const Tuning& tuning, const Session& session,
                     QObject* parent)
    : QObject(parent), store_(store), progress_(progress), tuning_(tuning), session_(session) {}

void ScoreCard::IntegrateScoreCardAll(const QByteArray& answerText, const Json& answer) {
  // This searches the raw text, so it is true wherever the name occurs; the entries are still
  // checked to be an array before use.
  const bool hasCard = answerText.contains("scorecard_all");
  // On a replay answered with a card, the device's attempt counts stand: the reset, the server's
  // values and the restore all leave them alone.
  const bool keepAttempts = hasCard && progress_.Isreplay;
  QStringList status[3];
  for (int v = 1; v <= 3; ++v) {
    VolumeView view = *progress_.View(v);
    // A missing count reads as 0 and a negative one is raised to 0, which leaves the volume's
    // lists empty.
    const int count = std::max(0, tuning_.LevelCountFromSerevr.value(v - 1));
    // The levels still queued keep what the device booked for them.
    std::vector<std::pair<int, Local>> kept;
    // Progress has no status list, so the device's statuses must be read from the store before
    // they are overwritten below.
    const QStringList localStatus = StoreArrays::GetStringArray(store_, view.keys.status);
    // Only marks below the level count are looked at, and value(i) gives a default where another
    // list is shorter.
    for (int i = 0; i < std::min(count, int(view.tobesynced.size())); ++i)
      if (view.tobesynced[i])
        kept.push_back({i,
                        {view.best.value(i), view.bonus.value(i), view.attempts.value(i), view.time.value(i),
                         localStatus.value(i), view.cleared.value(i)}});

    view.best = QList<float>(count, 0);
    view.time = QList<int>(count, 0);
    view.bonus = QList<float>(count, 0);
    view.cleared = QList<bool>(count, false);
    if (!keepAttempts) view.attempts = QList<int>(count, 0);
    view.bonusTotal = 0;
    // There are at least ten statuses: a count of 5 still gives 10, a count of 12 gives 12.
    status[v - 1] = QStringList(std::max(10, count), QString(""));
    progress_.VolumeScores[v - 1] = 0;

    const Json& entries = AnswerNode(AnswerNode(answer, "scorecard_all"), std::to_string(v).c_str());
    if (hasCard && entries.is_array()) {
      for (const Json& entry : entries) {
        auto level = Number(entry, "level");
        auto credits = Number(entry, "credits_earned");
        auto attempts = Number(entry, "attempts");
        auto duration = Number(entry, "duration");
        auto bonus = Number(entry, "bonus_credits");
        // One unreadable number drops the whole entry, so a level is never filled in by halves.
        if (!level || !credits || !attempts || !duration || !bonus) continue;
        const int i = int(*level) - 1;
        // Levels count from 1, so level 3 goes to index 2. With a count of 5, levels 0 and 6 fall
        // outside, and 2.5 is refused because it isn't whole.
        if (*level != std::floor(*level) || i < 0 || i >= count) continue;
        if (std::any_of(kept.begin(), kept.end(), [i](const auto& k) { return k.first == i; })) continue;
        view.best[i] = float(*credits);
        view.time[i] = int(*duration);
        view.bonus[i] = float(*bonus);
        status[v - 1][i] = AnswerText(entry, "status");
        if (!keepAttempts) view.attempts[i] = int(*attempts);
        view.cleared[i] = status[v - 1][i] == QStringLiteral("Finished");
        // An unfinished level keeps its credits and bonus in the lists but adds nothing to the
        // totals.
        if (view.cleared[i]) {
          // Each level is rounded before it is added: two levels of 2.5 give 2 + 2 = 4, not 5.
          progress_.VolumeScores[v - 1] += Nearest(view.best[i]);
          view.bonusTotal += float(Nearest(view.bonus[i]));
        }
      }
    }
    // This runs after the server's entries, which skipped these levels, so each one enters the
    // totals here and only when cleared.
    for (const auto& [i, local] : kept) {
      view.best[i] = local.best;
      view.time[i] = local.time;
      view.bonus[i] = local.bonus;
      if (!keepAttempts) view.attempts[i] = local.attempts;
      view.cleared[i] = local.cleared;
      status[v - 1][i] = local.status;
      if (local.cleared) {
        progress_.VolumeScores[v - 1] += Nearest(local.best);
        view.bonusTotal += float(Nearest(local.bonus));
      }
    }
  }
  // Without a card the replay mark stays set for the next answer.
  if (hasCard) progress_.Isreplay = false;

  auto& p = progress_;
  StoreArrays::SetFloatArray(store_, "LevelScores", p.ClearLevelScores);
  StoreArrays::SetIntArray(store_, "LevelAttemps", p.LevelAttempts);
  StoreArrays::SetIntArray(store_, "comtimelevel", p.TimeTakeninlevel);
  StoreArrays::SetFloatArray(store_, "BonusCredits", p.Bonus_Credits);
  StoreArrays::SetFloatArray(store_, "LevelScores_Vol2", p.ClearLevelScores_Vol2);
  StoreArrays::SetIntArray(store_, "LevelAttempts_Vol2", p.LevelAttempts_Vol2);
  StoreArrays::SetIntArray(store_, "timetakeninlevel_Vol2", p.TimeTakeninlevel_Vol2);
  StoreArrays::SetFloatArray(store_, "BonusCredits_Vol2", p.Bonus_Credits_Vol2);
  store_.SetFloat("TotalBonusCredits", p.Total_Bonus_Credits);
  store_.SetFloat("TotalBonusCredits_Vol2", p.Total_Bonus_Credits_Vol2);
  StoreArrays::SetFloatArray(store_, "Bonus_Credits_Vol3", p.Bonus_Credits_Vol3);
  StoreArrays::SetIntArray(store_, "TimeTakeninlevel_Vol3", p.TimeTakeninlevel_Vol3);
  StoreArrays::SetIntArray(store_, "LevelAttempts_Vol3", p.LevelAttempts_Vol3);
  StoreArrays::SetFloatArray(store_, "clearLevelScores_vol3", p.ClearLevelScores_Vol3);
  StoreArrays::SetStringArray(store_, "LevStatusVol1", status[0]);
  StoreArrays::SetStringArray(store_, "LevStatusVol2", status[1]);
  StoreArrays::SetStringArray(store_, "LevStatusVol3", status[2]);
  Q_EMIT headerCreditsChanged(p.VolumeScores[0] + p.VolumeScores[1] + p.VolumeScores[2]);
  StoreArrays::SetIntArray(store_, "VolumeScores", p.VolumeScores);
  store_.SetFloat("Total_Bonus_Credits_Vol3", p.Total_Bonus_Credits_Vol3);
  // The recount reads the cleared flags, so it has to follow the merge of all three volumes.
  p.calAllLevAndValStatus(session_.InFirm(), tuning_.LevelCountFromSerevr, tuning_.IsVolume1Exist,
                          tuning_.IsVolume2Exist, tuning_.IsVolume3Exist);
  // Emitted last, so that a slot finds both the store and the clear counts up to date.
  Q_EMIT levelDataChanged();
}

void ScoreCard::IntegrateBestScore(const QByteArray& answerText, const Json& answer) {
  if (!answerText.contains("bestScore")) return;
  const Json& best = AnswerNode(answer, "bestScore");
  // An answer without an "id" leaves the stored best score as it was.
  if (!best.is_object() || !best.contains("id")) return;
  // Text that isn't a whole number, such as "7.5", becomes 0.
  auto integer = [&](const char* key) { return AnswerText(best, key).toInt(); };
  const QString code = AnswerText(best, "levelCode");
  store_.SetInt("BestLevelScore", integer("credits_earned"));
  store_.SetInt("BestLevel", integer("level"));
  // "0" stands for no code, the same default that PLayerRecordKeys stores.
  store_.SetString("levelCode", code.isEmpty() ? QStringLiteral("0") : code);
  store_.SetInt("BestVolume", integer("volume"));
  store_.SetInt("BestLevelBonus", integer("bonus_credits"));
}

}  // namespace km
