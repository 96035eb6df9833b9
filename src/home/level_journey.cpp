/*
 * Leads the player from a volume to a level and on to its scene, and paints the progress marks of
 * the volume panel. Choosing a volume opens its map through GameNavigation; clicking a level there
 * either starts it or emits contentCheckRequested, which leaves the start to whoever handles the
 * signal. StartLeveltoPLay counts the attempt and hands over to LoadLevelScene. The choice is kept
 * both here and in gd_.level, where the rest of the game state lives.
 */
#include "home/level_journey.h"

#include "home/level_map.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/store.h"
#include "state/game_data.h"
#include "state/sound_manager.h"
#include "state/store_arrays.h"

namespace km {

// nav_ is given *levels_, so levels_ must exist first. Members are initialised in the order the
// class declares them, so that order must be kept in the header.
LevelJourney::LevelJourney(Engine& engine, GameData& gd, KeyValueStore& store, QObject* parent)
    : Behaviour(engine, parent),
      gd_(gd),
      store_(store),
      levels_(new DyanmicLevels(gd, store, this)),
      nav_(new GameNavigation(gd, *levels_, this)) {
  for (Picture* mark : {VolumesComplete1, VolumesComplete2, VolumesComplete3}) mark->SetVisible(false);
  for (Picture* ring : {White_Ring_vol1, White_Ring_vol2, White_Ring_vol3}) ring->SetFill(0);
  // On the way back from a map the marks are painted again from the current progress, and the
  // map's level rows are dropped.
  connect(nav_, &GameNavigation::closed, this, [this] {
    ShowStatusOfAllVolumn();
    levels_->DestroyDyanmicLevel();
  });
}

void LevelJourney::OnSelectionVolume(int Volume) {
  // One sound for the choice and the map it opens, which would each play it.
  if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySeBest();
  gd_.level.selectedVol = selectedVolume = Volume;
  isStartToLoadScreen = false;
  if (Volume == 1) nav_->OnClickPlayVolume1();
  if (Volume == 2) nav_->OnClickPlayVolume2();
  if (Volume == 3) nav_->OnClickPlayHatchCover();
  if (Volume == 4) nav_->OnClickPlayEliminateDen();
}

void LevelJourney::OnClkLevel(int levNum) {
  selectedLevtoPlay = levNum;
  // The volume comes from the shared state, not from the last call of OnSelectionVolume on this
  // object.
  selectedVolume = gd_.level.selectedVol;
  gd_.level.selectedLev = levNum;
  if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySeBest();
  switch (selectedVolume) {
    case 1:
      // Levels 1 and 2 come with the app.
      if (levNum == 1 || levNum == 2) return StartLeveltoPLay();
      if (levNum >= 3) Q_EMIT contentCheckRequested(1, levNum);
      return;
    case 2:
      return Q_EMIT contentCheckRequested(2, levNum);
    case 3:
      // Level 10 takes its questions from the server's configuration.
      if (levNum == 10) return StartLeveltoPLay();
      return Q_EMIT contentCheckRequested(3, levNum);
    case 4:
      return ShowComingPanel();
    default:
      return;
  }
}

void LevelJourney::StartLeveltoPLay() {
  const int i = selectedLevtoPlay - 1;
  LevelInPlay& level = gd_.level;
  Progress& p = gd_.progress;
  Tuning& t = gd_.tuning;
  // Only levels 1 to 10 are counted. Any other number skips the bookkeeping but still goes on to
  // load the scene.
  if (i >= 0 && i < 10) {
    if (selectedVolume == 1) {
      level.score = level.CompTimeinLevel = 0;
      p.TimeTakeninlevel = QList<int>(10, 0);
      p.LevelAttempts = StoreArrays::GetIntArray(store_, QStringLiteral("LevelAttemps"));
      // Reach has to come before the index is used, as the stored list may hold fewer than i + 1
      // values.
      Reach(p.LevelAttempts, i);
      ++p.LevelAttempts[i];
      StoreArrays::SetIntArray(store_, QStringLiteral("LevelAttemps"), p.LevelAttempts);
      level.QuesScore = t.max_mark_question.value(i);
    } else if (selectedVolume == 2) {
      level.score = level.CompTimeinLevel = 0;
      Reach(p.TimeTakeninlevel_Vol2, i);
      p.TimeTakeninlevel_Vol2[i] = 0;
      Reach(p.LevelAttempts_Vol2, i);
      ++p.LevelAttempts_Vol2[i];
      StoreArrays::SetIntArray(store_, QStringLiteral("LevelAttempts_Vol2"), p.LevelAttempts_Vol2);
      // One list holds the marks of all volumes, so a level of volume 2 needs its global index,
      // while volume 1 uses i directly.
      level.QuesScore = t.max_mark_question.value(t.GlobalIndex(2, selectedLevtoPlay));
    } else if (selectedVolume == 3) {
      p.LevelAttempts_Vol3 = StoreArrays::GetIntArray(store_, QStringLiteral("LevelAttempts_Vol3"));
      Reach(p.TimeTakeninlevel_Vol3, i);
      p.TimeTakeninlevel_Vol3[i] = 0;
      Reach(p.LevelAttempts_Vol3, i);
      ++p.LevelAttempts_Vol3[i];
      StoreArrays::SetIntArray(store_, QStringLiteral("LevelAttempts_Vol3"), p.LevelAttempts_Vol3);
    }
  }
  isStartToLoadScreen = true;
  LoadingScenePanel->SetActive(true);
  // Guards against a second wait and scene load when the start is called again within the second.
  // Nothing in this class lowers the flag, so one object loads one scene.
  if (!loading_) {
    loading_ = true;
    StartRoutine(LoadLevelScene());
  }
}

Routine LevelJourney::LoadLevelScene() {
  co_await Wait{1};
  // The scene's number is the volume's number, read after the wait and not when the level was
  // clicked.
  engine().LoadScene(selectedVolume);
}

void LevelJourney::SetGameName() {
  const QStringList& names = gd_.tuning.VolumeNameFromServer;
  Label* captions[] = {vol1Name, vol2Name, vol3Name};
  Button* buttons[] = {nav_->Volume1_Button, nav_->Volume2_Button, nav_->Hatch_Cover_Button};
  // With fewer than three names the remaining captions and buttons keep the text they have.
  for (int v = 0; v < 3 && v < names.size(); ++v) {
    captions[v]->SetText(names[v].trimmed());
    buttons[v]->SetText(names[v].trimmed());
  }
}

void LevelJourney::ShowStatusOfAllVolumn() {
  const Progress& p = gd_.progress;
  const int cleared[] = {p.totalClearLvl_vol1, p.totalClearLvl_vol2, p.totalClearLvl_vol3};
  Label* counts[] = {ClearLevel_V1, ClearLevel_V2, ClearLevel_V3};
  Picture* rings[] = {White_Ring_vol1, White_Ring_vol2, White_Ring_vol3};
  Picture* starts[] = {volumeStart1, volumeStart2, volumeStart3};
  Picture* completes[] = {VolumesComplete1, VolumesComplete2, VolumesComplete3};
  for (int v = 0; v < 3; ++v) {
    const int c = cleared[v];
    const int n = gd_.tuning.LevelCountFromSerevr.value(v);
    // An untouched volume shows only its start mark; its count and ring are left as they are.
    if (c <= 0) {
      starts[v]->SetVisible(true);
      continue;
    }
    counts[v]->SetText(QString::number(c));
    // Three cleared levels of six fill the ring to 0.5. A missing or zero level count gives 0 and
    // avoids a division by zero.
    rings[v]->SetFill(n > 0 ? double(c) / double(n) : 0.0);
    starts[v]->SetVisible(false);
    // The mark is only ever switched on here; the constructor is what hides it at first.
    if (c == n) completes[v]->SetVisible(true);
  }
}

}  // namespace km
