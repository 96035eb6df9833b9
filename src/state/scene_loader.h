#pragma once
// Loading a level's scene once the level map has started the level.

#include "platform/behaviour.h"

namespace km {

/// What the level map tells the loader; the home scene's level map provides it.
class LevelStart {
 public:
  virtual ~LevelStart() = default;
  /// The level map has started a level and shows its loading screen.
  virtual bool isStartToLoadScreen() const = 0;
  /// The volume of that level, which is the build index of its scene.
  virtual int selectedVolume() const = 0;
};

/// A component of the home scene: one second after a level's start it loads the volume's scene
/// ("Levels", "Vol2_Levels" or "HatchCover"), once.
class SceneLoader : public Behaviour {
  Q_OBJECT

 public:
  SceneLoader(Engine& engine, const LevelStart& start, QObject* parent);

  bool loadScene = false;
  int scene = 0;

 protected:
  void Update() override;

 private:
  Routine Load();

  const LevelStart& start_;
};

}  // namespace km
