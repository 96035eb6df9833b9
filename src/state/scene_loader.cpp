#include "state/scene_loader.h"

#include "platform/engine.h"

namespace km {

SceneLoader::SceneLoader(Engine& engine, const LevelStart& start, QObject* parent)
    : Behaviour(engine, parent), start_(start) {}

void SceneLoader::Update() {
  if (!start_.isStartToLoadScreen() || loadScene) return;
  // Never cleared: the loader goes with the home scene it loads away from.
  loadScene = true;
  StartRoutine(Load());
}

Routine SceneLoader::Load() {
  co_await Wait{1};
  scene = start_.selectedVolume();
  engine().LoadScene(scene);
}

}  // namespace km
