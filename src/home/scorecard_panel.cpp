/*
 * Shows the player's totals and one volume's levels, drawing on the shared progress state and on
 * arrays read from the key-value store. Opening the panel loads the bonus totals into the state,
 * then draws the first card. Choosing a card writes its totals, records its number and rebuilds
 * the rows, so the totals must be in the state before a card is drawn. Opening and closing also
 * signal that the level timer is held and released.
 */
#include "home/scorecard_panel.h"

#include "home/shell.h"
#include "platform/store.h"
#include "state/game_data.h"
#include "state/sound_manager.h"
#include "state/store_arrays.h"

namespace km {

ScorecardPanel::ScorecardPanel(GameData& gd, KeyValueStore& store, QObject* parent)
    : QObject(parent),
      rows(new Rows({"level", "time", "attempts", "credits", "unsent"}, this)),
      gd_(gd),
      store_(store) {}

void ScorecardPanel::ShowUserDetailsPanel() {
  Progress& p = gd_.progress;
  p.Total_Bonus_Credits = store_.GetFloat(QStringLiteral("TotalBonusCredits"));
  p.Total_Bonus_Credits_Vol2 = store_.GetFloat(QStringLiteral("TotalBonusCredits_Vol2"));
  const bool firm = gd_.session.InFirm();
  Volume2FilterButton->SetVisible(firm);
  Volume2FilterButton->SetInteractable(firm);
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySeButton2();
  Q_EMIT levelTimerHeld(true);
  BestLevelCreditScoreText->SetText(
      QStringLiteral("Credits: %1").arg(store_.GetInt(QStringLiteral("BestLevelScore"))));
  BestLevelText->SetText(QStringLiteral("Level: %1").arg(store_.GetInt(QStringLiteral("BestLevel"))));
  BestVolumeText->SetText(QStringLiteral("Volume: %1").arg(store_.GetInt(QStringLiteral("BestVolume"))));
  gd_.userranktext->SetText(QStringLiteral("Rank: ") + store_.GetString(QStringLiteral("rank")));
  setVol1Card();
  userDetailsPanel->Show();
}

void ScorecardPanel::HideUserDetailsPanel() {
  // Without this guard a second close would signal a release of the timer that no opening had
  // matched.
  if (!userDetailsPanel->active()) return;
  userDetailsPanel->Hide();
  Q_EMIT levelTimerHeld(false);
}

void ScorecardPanel::setVol1Card() {
  const Progress& p = gd_.progress;
  TotalBonusCreditsText->SetText(
      QStringLiteral("Total Bonus Credits: %1").arg(double(p.Total_Bonus_Credits)));
  // An empty score list gives 0 here, since value() returns a default for an index out of range.
  TotalCreditsText->SetText(QStringLiteral("Total Credits: %1").arg(p.VolumeScores.value(0)));
  SetCard(1);
  FillCard(1);
}

void ScorecardPanel::setVol2Card() {
  const Progress& p = gd_.progress;
  // The second card adds both volumes up: bonuses of 120 and 80 show as 200. The first card shows
  // Volume 1 alone.
  TotalBonusCreditsText->SetText(QStringLiteral("Total Bonus Credits: %1")
                                     .arg(double(p.Total_Bonus_Credits + p.Total_Bonus_Credits_Vol2)));
  TotalCreditsText->SetText(
      QStringLiteral("Total Credits: %1").arg(p.VolumeScores.value(0) + p.VolumeScores.value(1)));
  SetCard(2);
  FillCard(2);
}

void ScorecardPanel::FillCard(int volume) {
  const auto view = gd_.progress.View(volume);
  const QList<int> times = StoreArrays::GetIntArray(store_, view->keys.time);
  const QList<int> attempts = StoreArrays::GetIntArray(store_, view->keys.attempts);
  // The best credits go into the view, not a local list, and the loop below reads them back from
  // there beside the cleared marks and bonuses.
  view->best = StoreArrays::GetFloatArray(store_, view->keys.best);
  // Only the levels that exist get a row; arrays shorter than the count read as not played.
  const int count = std::clamp(gd_.tuning.LevelCountFromSerevr.value(volume - 1), 0, kRows);
  QList<QVariantMap> filled;
  for (int r = 0; r < count; ++r) {
    const bool cleared = view->cleared.value(r);
    const int time = times.value(r);
    const int tries = attempts.value(r);
    const float credits = view->best.value(r);
    // A cleared level with 8.5 credits and a bonus of 2 reads "8.5  :  2"; the same credits
    // uncleared read "8.5  :  _". Uncleared credits below 1, such as 0.4, truncate to 0 and read
    // "-  :  -".
    QString creditText;
    if (cleared)
      creditText = QStringLiteral("%1  :  %2").arg(double(credits)).arg(double(view->bonus.value(r)));
    else if (int(credits) != 0)
      creditText = QStringLiteral("%1  :  _").arg(double(credits));
    else
      creditText = QStringLiteral("-  :  -");
    // A dash needs both an uncleared level and a zero. A cleared level with time 0 still reads
    // "00:00", and an uncleared one with 75 seconds reads "01:15".
    filled.append(
        {{"level", r + 1},
         {"time", !cleared && time == 0 ? QStringLiteral("-") : startscript::FormatTimeRemaining(time)},
         {"attempts", !cleared && tries == 0 ? QStringLiteral("-") : QString::number(tries)},
         {"credits", creditText},
         {"unsent", view->tobesynced.value(r)}});
  }
  rows->Set(std::move(filled));
}

}  // namespace km
