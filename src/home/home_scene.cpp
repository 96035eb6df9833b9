#include "home/home_scene.h"

#include "home/loading_panel.h"

namespace km {

HomeScene::HomeScene(Engine& engine, startscript& shell, GameData& gd, KeyValueStore& store)
    : shell_(&shell), panel_(new LoadingPanel(engine, shell, gd, store, this)) {}

}  // namespace km
