#pragma once
// The desktop as a phone: Escape is the back key, F2 and F3 turn the device left and right, F6
// toggles flight mode, up or W and down or S zoom a level's photo, and a window wider than tall is a
// device held sideways.

#include <QObject>
#include <QSet>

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
  /// A zoom key went down or up; the device reads what is held.
  void ZoomKey(int key, bool held);
  QQuickWindow& window_;
  Device& device_;
  bool lastLeft_ = true;
  QSet<int> zoomKeys_;
};

}  // namespace km
