#pragma once
// The camera on the desktop, through Qt Multimedia: a view of the default camera with a button
// that takes the picture into a file of `folder`. Without a camera it does not open. Qt Multimedia
// is loaded with the camera's own library at the first opening.

#include <QtQml/qqmlregistration.h>

#include "platform/camera.h"
#include "platform/widgets.h"

namespace km {

class CameraCapture;

class DesktopCamera : public Camera {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the app")
  KM_WIDGET(Panel, cameraPanel)
  Q_PROPERTY(QObject* session READ session NOTIFY changed)

 public:
  DesktopCamera(QString folder, QObject* parent);

  bool Open() override;
  Q_INVOKABLE void Capture();
  Q_INVOKABLE void Cancel();

  /// What the view shows; null while the camera is closed.
  QObject* session() const;

 Q_SIGNALS:
  void changed();

 private:
  void Close();

  QString folder_;
  // Owned as a child while it runs.
  CameraCapture* capture_ = nullptr;
};

}  // namespace km
