/*
 * Builds the home scene and joins the level map to its content check. The map's request signal
 * starts the check, which is handed callbacks to start the level and to switch the loading bar.
 */
#include "home/home_scene.h"

#include "home/level_journey.h"
#include "home/loading_panel.h"
#include "state/game_data.h"

namespace km {

HomeScene::HomeScene(Engine& engine, startscript& shell, GameData& gd, KeyValueStore& store,
                     LevelContentAccess access)
    : shell_(&shell), panel_(new LoadingPanel(engine, shell, gd, store, this)) {
  // The panel must exist first, since its journey is used by both the callback and the connection.
  LevelJourney* journey = panel_->journey();
  content_ = new Volume2aseetdownload(engine, gd.level, gd.tuning, access.http, access.downloads,
                                      access.reachability, gd.Persistentpath(), std::move(access.password),
                                      {.StartLeveltoPLay = [journey] { journey->StartLeveltoPLay(); },
                                       .ActivateLoadingBar = [this] { shell_->ActivateLoadingBar(); },
                                       .DeactivateLoadingBar = [this] { shell_->DeactivateLoadingBar(); }},
                                      this);
  // The level map has set the volume and level in play before it asks.
  connect(journey, &LevelJourney::contentCheckRequested, content_,
          [this] { content_->onclkvolumefordownloadcheck(); });
}

}  // namespace km
