#pragma once
// The volume panel and the level maps of the home scene: which volumes show, which map is open and
// the level buttons on it, coloured by progress.

#include <QtQml/qqmlregistration.h>

#include "platform/widgets.h"

namespace km {

class GameData;
class KeyValueStore;

/// The buttons of one level map. Each row is one level button: "levnum", "look" ("new", "attempted"
/// or "cleared"), "caption", "attempts", "credits" and "interactable".
class DyanmicLevels : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the home scene")
  Q_PROPERTY(km::Rows* level READ levels CONSTANT)

 public:
  DyanmicLevels(GameData& gd, const KeyValueStore& store, QObject* parent);
  Rows* levels() { return level_; }

  /// Builds `lvl` buttons for `selectedVol` from the state's progress.
  void DyanmicLevel(int lvl, int selectedVol);
  void DestroyDyanmicLevel() { level_->Clear(); }

 private:
  GameData& gd_;
  const KeyValueStore& store_;
  Rows* level_;
};

/// Opens and closes the level maps, and shows the volume buttons the server's configuration enables.
class GameNavigation : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the home scene")
  KM_WIDGET(Panel, NewVolume)
  KM_WIDGET(Panel, LevelPanel)
  KM_WIDGET(Panel, Volume1)
  KM_WIDGET(Panel, Volume2)
  KM_WIDGET(Panel, HatchCover)
  KM_WIDGET(Panel, EliminateDetention)
  KM_WIDGET(Button, Volume1_Button)
  KM_WIDGET(Button, Volume2_Button)
  KM_WIDGET(Button, Hatch_Cover_Button)
  KM_WIDGET(Picture, Volume1_Img)
  KM_WIDGET(Picture, Volume2_Img)
  KM_WIDGET(Picture, Hatch_Cover_Img)
  KM_WIDGET(Picture, White_Progress)
  KM_WIDGET(Label, MapTitle)
  KM_WIDGET(Picture, isVolumeComplete)

 public:
  GameNavigation(GameData& gd, DyanmicLevels& levels, QObject* parent);

  void OnClickPlayVolume1() { Open(1); }
  void OnClickPlayVolume2() { Open(2); }
  void OnClickPlayHatchCover() { Open(3); }
  Q_INVOKABLE void OnClickPlayEliminateDen() { Open(4); }
  /// Closes whichever map is open and shows the volume list again.
  Q_INVOKABLE void OnclickBack();
  /// The open map's panel, or null.
  Panel* OpenMap() const;
  /// Shows the button of each volume the configuration has, and hides those it dropped.
  void OnOffVolumeButtonOnServerInput();
  /// The covers that have arrived on disk.
  void ShowCovers();
  /// Where the cover of `volume` (1 to 3) is kept.
  static QString CoverPath(const QString& dataDir, const QString& userName, int volume);

 Q_SIGNALS:
  void closed();

 private:
  void Open(int volume);
  GameData& gd_;
  DyanmicLevels& levels_;
};

}  // namespace km
