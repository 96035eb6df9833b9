#pragma once
// The device as the game sees it: how it is held, its screen size, whether flight mode is on, whether
// the on-screen keyboard is up, and the back key. The desktop window feeds it; the game only reads it.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QSize>

namespace km {

class Device : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the app")
  Q_PROPERTY(int orientation READ orientation NOTIFY changed)
  Q_PROPERTY(bool landscape READ landscape NOTIFY changed)
  Q_PROPERTY(QSize screen READ screen NOTIFY changed)
  Q_PROPERTY(bool flightMode READ flightMode NOTIFY changed)
  Q_PROPERTY(bool keyboard READ keyboard NOTIFY changed)

 public:
  enum Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };
  Q_ENUM(Orientation)

  explicit Device(QObject* parent = nullptr) : QObject(parent) {}

  Orientation orientationValue() const { return orientation_; }
  int orientation() const { return orientation_; }
  bool landscape() const { return orientation_ == LandscapeLeft || orientation_ == LandscapeRight; }
  /// Screen size in pixels, as the device is held.
  QSize screen() const { return screen_; }
  bool flightMode() const { return flightMode_; }
  /// The on-screen keyboard covers the lower part of the screen.
  bool keyboard() const { return keyboard_; }

  void SetOrientation(Orientation orientation);
  void SetScreen(QSize size);
  void SetFlightMode(bool on);
  void SetKeyboard(bool up);

  /// The back key is read as a held key. A press counts once, however long it is held.
  bool BackHeld() const { return backHeld_; }
  /// True in the one frame after the back key went down.
  bool BackPressed() const { return backPressed_; }
  void SetBackHeld(bool held);
  /// Called by the frame loop at the end of each frame.
  void EndFrame();
  /// A desktop's zoom keys, read as held: 1 zooms in, -1 out, 0 neither.
  int ZoomKey() const { return zoomKey_; }
  void SetZoomKey(int direction) { zoomKey_ = direction; }

 Q_SIGNALS:
  void changed();

 private:
  Orientation orientation_ = Portrait;
  QSize screen_{886, 1920};
  bool flightMode_ = false;
  bool keyboard_ = false;
  bool backHeld_ = false;
  bool backPressed_ = false;
  bool backSeen_ = false;
  int zoomKey_ = 0;
};

}  // namespace km
