/*
 * Runs the default camera through Qt Multimedia and forwards saved files and errors to the
 * caller's callbacks. km_open_camera returns null when there is no video input; otherwise the
 * camera starts during construction, and Close stops it and disposes of the object.
 */
#include "platform/desktop/camera_capture.h"

#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>

namespace km {
namespace {

class MultimediaCapture final : public QObject, public CameraCapture {
 public:
  MultimediaCapture(QObject* parent, const Reports& reports) : QObject(parent) {
    session_.setCamera(&camera_);
    session_.setImageCapture(&capture_);
    // The reports are copied into the connections, which outlive this object's closing.
    connect(&camera_, &QCamera::errorOccurred, this,
            [failed = reports.failed](QCamera::Error, const QString& text) { failed(text); });
    connect(&capture_, &QImageCapture::imageSaved, this,
            [saved = reports.saved](int, const QString& path) { saved(path); });
    connect(&capture_, &QImageCapture::errorOccurred, this,
            [failed = reports.failed](int, QImageCapture::Error, const QString& text) { failed(text); });
    camera_.start();
  }

  QObject* session() override { return &session_; }
  bool Ready() const override { return capture_.isReadyForCapture(); }
  void CaptureTo(const QString& file) override { capture_.captureToFile(file); }
  void Close() override {
    camera_.stop();
    // Deletion waits for the event loop, so Close can be called from inside a report while this
    // object's signal is still being delivered.
    deleteLater();
  }

 private:
  // Declared first so that it is destroyed last, after the camera and capture attached to it.
  QMediaCaptureSession session_;
  QCamera camera_{QMediaDevices::defaultVideoInput()};
  QImageCapture capture_;
};

}  // namespace
}  // namespace km

// C linkage keeps the name unmangled and default visibility exports it, so it can be looked up by
// name.
extern "C" __attribute__((visibility("default"))) km::CameraCapture* km_open_camera(
    QObject* parent, const km::CameraCapture::Reports& reports) {
  if (QMediaDevices::videoInputs().isEmpty()) return nullptr;
  return new km::MultimediaCapture(parent, reports);
}
