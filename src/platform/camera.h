#pragma once
// The device's camera: a picture taken by the player, handed over as a file.

#include <QObject>
#include <QString>

namespace km {

class Camera : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  /// Opens the camera's view. False when the device has no camera or the app may not use it.
  virtual bool Open() = 0;

 Q_SIGNALS:
  /// The picture taken; empty when the player closed the camera without one.
  void captured(const QString& path);
};

}  // namespace km
