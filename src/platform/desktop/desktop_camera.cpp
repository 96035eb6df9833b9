#include "platform/desktop/desktop_camera.h"

#include <QCamera>
#include <QDir>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>

#include "platform/log.h"

namespace km {

DesktopCamera::DesktopCamera(QString folder, QObject* parent) : Camera(parent), folder_(std::move(folder)) {}

DesktopCamera::~DesktopCamera() = default;

QObject* DesktopCamera::session() const { return session_.get(); }

bool DesktopCamera::Open() {
  const auto inputs = QMediaDevices::videoInputs();
  if (inputs.isEmpty()) {
    LogInfo("no camera on this device");
    return false;
  }
  session_ = std::make_unique<QMediaCaptureSession>();
  camera_ = std::make_unique<QCamera>(QMediaDevices::defaultVideoInput());
  capture_ = std::make_unique<QImageCapture>();
  session_->setCamera(camera_.get());
  session_->setImageCapture(capture_.get());
  connect(camera_.get(), &QCamera::errorOccurred, this, [this](QCamera::Error, const QString& text) {
    LogWarning("camera: " + text);
    Close();
    Q_EMIT captured(QString());
  });
  connect(capture_.get(), &QImageCapture::imageSaved, this, [this](int, const QString& path) {
    Close();
    Q_EMIT captured(path);
  });
  connect(capture_.get(), &QImageCapture::errorOccurred, this,
          [this](int, QImageCapture::Error, const QString& text) {
            LogWarning("camera: " + text);
            Close();
            Q_EMIT captured(QString());
          });
  camera_->start();
  Q_EMIT changed();
  cameraPanel->Show();
  return true;
}

void DesktopCamera::Capture() {
  if (!capture_ || !capture_->isReadyForCapture()) return;
  QDir().mkpath(folder_);
  capture_->captureToFile(QDir(folder_).filePath(QStringLiteral("camera.jpg")));
}

void DesktopCamera::Cancel() {
  if (!session_) return;
  Close();
  Q_EMIT captured(QString());
}

void DesktopCamera::Close() {
  if (cameraPanel->active()) cameraPanel->Hide();
  if (camera_) camera_->stop();
  // Released after the signal that closed it has been handled.
  if (session_) {
    session_.release()->deleteLater();
    camera_.release()->deleteLater();
    capture_.release()->deleteLater();
  }
  Q_EMIT changed();
}

}  // namespace km
