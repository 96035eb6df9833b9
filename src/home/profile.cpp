/*
 * Fills the profile page from three sources: the store's saved values, the progress state and the
 * volume settings from the server. Opening the page refreshes the header totals, the scorecard of
 * volume 1, the best-level labels and the volume cards. Picking a name in the drop-down reloads
 * only the scorecard. The page holds a level's timer from opening until OffProfilePanel releases
 * it.
 */
#include "home/profile.h"

#include <QPointer>

#include "home/shell.h"
#include "platform/engine.h"
#include "platform/store.h"
#include "state/game_data.h"
#include "state/sound_manager.h"
#include "state/store_arrays.h"

namespace km {
namespace {

QPointer<UserProfile> registered;

/// A profile value: "_" for zero, the general number format otherwise.
QString OrBlank(double value) { return value == 0 ? QStringLiteral("_") : QString::number(value); }

}  // namespace

DyanmicScoreBoardProfile::DyanmicScoreBoardProfile(GameData& gd, KeyValueStore& store, QObject* parent)
    : QObject(parent),
      levels(new Rows(
          {"levelText", "creditsText", "bonusText", "timeTakenText", "attempText", "syncup", "status"},
          this)),
      gd_(gd),
      store_(store) {}

void DyanmicScoreBoardProfile::GetVolume(int i) {
  // Recorded before the view is looked up, so the upload learns the choice even when the volume
  // has no view.
  gd_.upload()->SelectedDropDown = i;
  const auto view = gd_.progress.View(i);
  if (!view) {
    volNameText->SetText({});
    DestroyDyanmicLevel();
    return;
  }
  // Volumes count from 1 and the lists from 0, so volume 2 reads index 1. value() gives an empty
  // name when the list is too short.
  volNameText->SetText(gd_.tuning.VolumeNameFromServer.value(i - 1));
  const QList<float> credits = StoreArrays::GetFloatArray(store_, view->keys.best);
  const QList<float> bonus = StoreArrays::GetFloatArray(store_, view->keys.bonus);
  const QList<int> times = StoreArrays::GetIntArray(store_, view->keys.time);
  const QList<int> attempts = StoreArrays::GetIntArray(store_, view->keys.attempts);
  // The credits and bonus just read from the store replace those in the progress view, so both
  // hold the same figures as the rows.
  view->best = credits;
  view->bonus = bonus;
  const QStringList& names = i == 1   ? gd_.tuning.Vol1_Lev_Name
                             : i == 2 ? gd_.tuning.Vol2_Lev_Name
                                      : gd_.tuning.Vol3_Lev_Name;
  // The server's number is held to 0 to 10 rows: 12 gives 10, and a volume missing from the list
  // gives none.
  const int count = std::clamp(gd_.tuning.LevelCountFromSerevr.value(i - 1), 0, 10);
  QList<QVariantMap> rows;
  for (int j = 0; j < count; ++j) {
    const int time = times.value(j);
    const int tries = attempts.value(j);
    // Cleared wins over the attempt count, and a level counts as not started only when it is
    // uncleared with no attempts. An uncleared level with 2 attempts keeps this default.
    QString status = QStringLiteral("Progess");
    if (view->cleared.value(j))
      status = QStringLiteral("Completed");
    else if (view->attempts.value(j) < 1)
      status = QStringLiteral("Notstarted");
    // Stored lists may be shorter than the level count; value(j) then yields 0, which shows as
    // "_".
    rows.append({{"levelText", names.value(j)},
                 {"creditsText", OrBlank(credits.value(j))},
                 {"bonusText", OrBlank(bonus.value(j))},
                 {"timeTakenText", time == 0 ? QStringLiteral("_") : startscript::FormatTimeRemaining(time)},
                 {"attempText", tries == 0 ? QStringLiteral("_") : QString::number(tries)},
                 {"syncup", view->tobesynced.value(j)},
                 {"status", status}});
  }
  levels->Set(std::move(rows));
  SetBadge(i);
}

UserProfile::UserProfile(Engine& engine, GameData& gd, KeyValueStore& store, startscript& shell,
                         QObject* parent)
    : Behaviour(engine, parent),
      volumes(new Rows({"volume", "name", "credits", "ring", "complete"}, this)),
      Dp(new DyanmicScoreBoardProfile(gd, store, this)),
      gd_(gd),
      store_(store),
      shell_(shell) {
  ThreeStarButton->SetVisible(false);
}

UserProfile* UserProfile::Instance() { return registered; }

// Defined here because the header knows GameData only by name.
AttemptUpload* UserProfile::upload() const { return gd_.upload(); }

void UserProfile::Awake() {
  if (!registered)
    registered = this;
  else if (registered != this)
    engine().Destroy(this);
}

void UserProfile::openprofilePanel() {
  if (auto* sounds = SoundManager::Instance()) sounds->audioSource->Pause();
  Q_EMIT levelTimerHeld(true);
  Profile->SetActive(true);
  // Must run before FillVolumeCards at the end, since it reloads the VolumeScores that the cards
  // show.
  HomeSceneHeaderValues();
  Dp->GetVolume(1);
  // The picture prompt is asked for on the first opening only, until the flag is set again.
  if (ShowSuggestProfilePicFlag) {
    Q_EMIT suggestPictureAsked();
    ShowSuggestProfilePicFlag = false;
  }
  const int score = store_.GetInt(QStringLiteral("BestLevelScore"));
  const int bestVolume = store_.GetInt(QStringLiteral("BestVolume"));
  const QString code = store_.GetString(QStringLiteral("levelCode"));
  const int bonus = store_.GetInt(QStringLiteral("BestLevelBonus"));
  BestScore->SetText(score == 0 ? QStringLiteral("_") : QString::number(score));
  // BestVolume counts from 1, and 0 is kept from becoming index -1.
  BestVolname->SetText(gd_.tuning.VolumeNameFromServer.value(bestVolume > 0 ? bestVolume - 1 : 0));
  BestLevel->SetText(code == QLatin1String("0") ? QStringLiteral("_") : code);
  Bestbonus->SetText(bonus == 0 ? QStringLiteral("_") : QString::number(bonus));
  Name->SetText(gd_.session.isUserSSO ? QString() : store_.GetString(QStringLiteral("username")));
  Rank->SetText(gd_.session.rank);
  OldUserBestScorePanel->SetActive(gd_.session.OldScorecardExist);
  NewUserBestScorePanel->SetActive(!gd_.session.OldScorecardExist);
  FillVolumeCards();
}

void UserProfile::HomeSceneHeaderValues() {
  gd_.progress.VolumeScores = StoreArrays::GetIntArray(store_, QStringLiteral("VolumeScores"));
  // Pads a short list with zeros so that there is one score per volume: a stored 120 and 80 become
  // 120, 80, 0 with a total of 200.
  gd_.progress.VolumeScores.resize(3);
  int total = 0;
  for (int score : gd_.progress.VolumeScores) total += score;
  const int cleared = gd_.progress.totalClearVol;
  profileHeaderBadgeImg->SetSource(cleared < 1 ? QStringLiteral("disabled") : QStringLiteral("active"));
  VolumesCleared->SetText(cleared < 1 ? QStringLiteral("-") : QString::number(cleared));
  profileheaderScoreImg->SetSource(total <= 0 ? QStringLiteral("disabled") : QStringLiteral("active"));
  TotalCredits->SetText(total <= 0 ? QStringLiteral("-") : QString::number(total));
}

void UserProfile::FillVolumeCards() {
  // The rings are shares of the levels the server configured, whatever their number.
  const int cleared[] = {gd_.progress.totalClearLvl_vol1, gd_.progress.totalClearLvl_vol2,
                         gd_.progress.totalClearLvl_vol3};
  const bool exists[] = {gd_.tuning.IsVolume1Exist, gd_.tuning.IsVolume2Exist, gd_.tuning.IsVolume3Exist};
  QList<QVariantMap> cards;
  for (int v = 0; v < 3; ++v) {
    // Cards keep their volume's own number: without volume 2, the two cards carry 1 and 3.
    if (!exists[v]) continue;
    const int count = gd_.tuning.LevelCountFromSerevr.value(v);
    // 3 of 8 levels cleared fills 0.375 of the ring. A count of 0 avoids the division and gives an
    // empty, incomplete ring, and more clears than levels stop at 1.0.
    const double ring = count > 0 ? std::clamp(double(cleared[v]) / count, 0.0, 1.0) : 0.0;
    cards.append({{"volume", v + 1},
                  {"name", gd_.tuning.VolumeNameFromServer.value(v)},
                  {"credits", QString::number(gd_.progress.VolumeScores.value(v))},
                  {"ring", ring},
                  {"complete", count > 0 && cleared[v] >= count}});
  }
  volumes->Set(std::move(cards));
}

void UserProfile::OffProfilePanel() {
  Profile->SetActive(false);
  ThreeStarButton->SetVisible(false);
  Q_EMIT levelTimerHeld(false);
}

// Unnamed volumes are left out, so an option's position can differ from its volume's number. An
// empty list selects -1, meaning no option.
void UserProfile::ShowVolInVolfilter() {
  QStringList names;
  for (const QString& name : gd_.tuning.VolumeNameFromServer)
    if (!name.isEmpty()) names.append(name);
  dropdown->SetOptions(names);
  dropdown->SetIndex(names.isEmpty() ? -1 : 0);
}

void UserProfile::OnSelectionOption(int option) {
  dropdown->SetIndex(option);
  const QString chosen = dropdown->Current();
  // Looks the volume up by name to undo that shift: with the names "A", "" and "C", option 1 is
  // "C", found at index 2, and volume 3 is loaded. Names must differ, as the first match is taken.
  const qsizetype k = gd_.tuning.VolumeNameFromServer.indexOf(chosen);
  // An empty choice is refused separately because it would match the entry of an unnamed volume.
  if (!chosen.isEmpty() && k >= 0) Dp->GetVolume(int(k) + 1);
}

}  // namespace km
