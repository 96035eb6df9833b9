#include "platform/desktop/desktop_camera.h"

#include <QDir>
#include <utility>

#include "platform/desktop/camera_capture.h"
#include "platform/library_calls.h"
#include "platform/log.h"

namespace km {
namespace {

/// The camera library's call, or null when it cannot be loaded. Loaded at the first opening; it
/// stays for the program's life.
OpenCamera LoadCamera() {
  static const auto open =
      reinterpret_cast<OpenCamera>(CallBesidePrograms("keelmark-camera.so", kOpenCameraCall));
  return open;
}

}  // namespace

DesktopCamera::DesktopCamera(QString folder, QObject* parent) : Camera(parent), folder_(std::move(folder)) {}

QObject* DesktopCamera::session() const { return capture_ ? capture_->session() : nullptr; }

bool DesktopCamera::Open() {
  const OpenCamera open = LoadCamera();
  if (!open) return false;
  // A second opening starts the camera afresh.
  if (capture_) std::exchange(capture_, nullptr)->Close();
  CameraCapture::Reports reports;
  reports.saved = [this](const QString& path) {
    Close();
    Q_EMIT captured(path);
  };
  reports.failed = [this](const QString& text) {
    LogWarning("camera: " + text);
    Close();
    Q_EMIT captured(QString());
  };
  capture_ = open(this, reports);
  if (!capture_) {
    LogInfo("no camera on this device");
    return false;
  }
  Q_EMIT changed();
  cameraPanel->Show();
  return true;
}

void DesktopCamera::Capture() {
  if (!capture_ || !capture_->Ready()) return;
  QDir().mkpath(folder_);
  capture_->CaptureTo(QDir(folder_).filePath(QStringLiteral("camera.jpg")));
}

void DesktopCamera::Cancel() {
  if (!capture_) return;
  Close();
  Q_EMIT captured(QString());
}

void DesktopCamera::Close() {
  if (cameraPanel->active()) cameraPanel->Hide();
  // Released after the signal that closed it has been handled.
  if (capture_) std::exchange(capture_, nullptr)->Close();
  Q_EMIT changed();
}

}  // namespace km
