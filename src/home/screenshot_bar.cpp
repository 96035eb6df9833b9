/*
 * Picks, on each frame, which of three screenshot button groups is visible, from the session's
 * permission, the device's orientation, the leaderboard and the scene. The conditions exclude one
 * another, so at most one group shows. Expanding or collapsing goes to all three, so the choice
 * carries over when the device is turned.
 */
#include "home/screenshot_bar.h"

#include "platform/device.h"
#include "platform/engine.h"
#include "state/game_data.h"

namespace km {

ScreenshotBar::ScreenshotBar(Engine& engine, const GameData& gd, const Device& device, ScreenCapture& capture,
                             std::function<bool()> leaderboardOpen, QObject* parent)
    : Behaviour(engine, parent),
      gd_(gd),
      device_(device),
      capture_(capture),
      leaderboardOpen_(std::move(leaderboardOpen)) {}

void ScreenshotBar::ClickOnScreenShotShowButton() {
  for (ScreenshotButtons* group : {ScreenSS, landScreenShot, leaderboardlandScreenShot}) group->Expand(true);
}

void ScreenshotBar::ClickOnScreenShotHideButton() {
  for (ScreenshotButtons* group : {ScreenSS, landScreenShot, leaderboardlandScreenShot}) group->Expand(false);
}

void ScreenshotBar::Update() {
  const bool allowed = gd_.session.IsAbletoTakeScreenShot;
  const bool turned = device_.landscape();
  // The callback may be unset, and calling an empty std::function throws, so it is tested first.
  const bool overBoard = allowed && turned && leaderboardOpen_ && leaderboardOpen_();
  // The course's levels without photos carry a turned group of their own.
  const int level = gd_.level.selectedLev;
  // Turned on level 1 of this scene, no group shows from here unless the leaderboard is open; on
  // level 4 the ordinary turned group does.
  const bool courseOwn = engine().SceneName() == QLatin1String("HatchCover") &&
                         (level == 1 || level == 2 || level == 3 || level == 8 || level == 10);
  leaderboardlandScreenShot->SetShown(overBoard);
  landScreenShot->SetShown(allowed && turned && !overBoard && !courseOwn);
  ScreenSS->SetShown(allowed && !turned);
}

}  // namespace km
