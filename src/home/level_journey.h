#pragma once
// Choosing a volume and a level, and starting it.

#include <QtQml/qqmlregistration.h>

#include "home/level_map.h"
#include "platform/behaviour.h"
#include "platform/widgets.h"

namespace km {

class DyanmicLevels;
class GameData;
class GameNavigation;
class KeyValueStore;

/// The volume panel's progress marks, the volume captions, the coming-soon panel, the level click and
/// the level start with its one-second wait before the level's scene loads.
class LevelJourney : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the home scene")
  KM_WIDGET(Panel, LoadingScenePanel)
  KM_WIDGET(Panel, ComingSoon)
  KM_WIDGET(Label, vol1Name)
  KM_WIDGET(Label, vol2Name)
  KM_WIDGET(Label, vol3Name)
  KM_WIDGET(Label, ClearLevel_V1)
  KM_WIDGET(Label, ClearLevel_V2)
  KM_WIDGET(Label, ClearLevel_V3)
  KM_WIDGET(Picture, White_Ring_vol1)
  KM_WIDGET(Picture, White_Ring_vol2)
  KM_WIDGET(Picture, White_Ring_vol3)
  KM_WIDGET(Picture, VolumesComplete1)
  KM_WIDGET(Picture, VolumesComplete2)
  KM_WIDGET(Picture, VolumesComplete3)
  KM_WIDGET(Picture, volumeStart1)
  KM_WIDGET(Picture, volumeStart2)
  KM_WIDGET(Picture, volumeStart3)
  Q_PROPERTY(km::GameNavigation* navigation READ navigation CONSTANT)
  Q_PROPERTY(km::DyanmicLevels* levels READ levels CONSTANT)

 public:
  LevelJourney(Engine& engine, GameData& gd, KeyValueStore& store, QObject* parent);

  GameNavigation* navigation() { return nav_; }
  DyanmicLevels* levels() { return levels_; }

  Q_INVOKABLE void OnSelectionVolume(int Volume);
  Q_INVOKABLE void OnClkLevel(int levNum);
  /// Counts the attempt and has the level's scene load a second later.
  void StartLeveltoPLay();
  void SetGameName();
  void ShowStatusOfAllVolumn();
  Q_INVOKABLE void ShowComingPanel() { ComingSoon->Show(); }
  Q_INVOKABLE void HideComingPanel() { ComingSoon->Hide(); }

  int selectedVolume = 0;
  int selectedLevtoPlay = 1;
  bool isStartToLoadScreen = false;

 Q_SIGNALS:
  /// The level's content has to be checked (and maybe downloaded) before it starts.
  void contentCheckRequested(int volume, int level);

 protected:
  void OnEnable() override { isStartToLoadScreen = false; }

 private:
  Routine LoadLevelScene();
  GameData& gd_;
  KeyValueStore& store_;
  DyanmicLevels* levels_;
  GameNavigation* nav_;
  bool loading_ = false;
};

}  // namespace km
