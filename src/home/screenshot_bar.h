#pragma once
// The shell's screenshot buttons over every scene, for players whom the server lets take them.

#include <QtQml/qqmlregistration.h>
#include <functional>

#include "platform/behaviour.h"
#include "state/screenshots.h"

namespace km {

class Device;
class GameData;

/// Three groups: upright, turned, and turned over the leaderboard. Each frame decides which shows.
class ScreenshotBar : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the shell")
  KM_WIDGET(ScreenshotButtons, ScreenSS)
  KM_WIDGET(ScreenshotButtons, landScreenShot)
  KM_WIDGET(ScreenshotButtons, leaderboardlandScreenShot)

 public:
  ScreenshotBar(Engine& engine, const GameData& gd, const Device& device, ScreenCapture& capture,
                std::function<bool()> leaderboardOpen, QObject* parent);

  Q_INVOKABLE void ClickOnScreenShotShowButton();
  Q_INVOKABLE void ClickOnScreenShotHideButton();
  Q_INVOKABLE void OnClickScreenCaptureButton() { capture_.OnClickScreenCaptureButton(); }

 protected:
  void Update() override;

 private:
  const GameData& gd_;
  const Device& device_;
  ScreenCapture& capture_;
  std::function<bool()> leaderboardOpen_;
};

}  // namespace km
