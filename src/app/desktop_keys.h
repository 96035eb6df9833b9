#pragma once
// The desktop as a phone: Escape is the back key, F2 and F3 turn the device left and right, F6
// toggles flight mode, and a window wider than tall is a device held sideways.

#include <QObject>

class QQuickWindow;

namespace km {

class Device;

class DesktopKeys : public QObject {
 public:
  DesktopKeys(QQuickWindow& window, Device& device);
  bool eventFilter(QObject* watched, QEvent* event) override;

  /// Turns the device: swaps the window's sides, or turns it back upright.
  void Turn(bool left);

 private:
  void FollowWindow();
  QQuickWindow& window_;
  Device& device_;
  bool lastLeft_ = true;
};

}  // namespace km
