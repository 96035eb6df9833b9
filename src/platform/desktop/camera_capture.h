#pragma once
// The desktop camera's working part, through Qt Multimedia. It is a library of its own beside the
// programs, loaded at the camera's first opening: a run that never opens the camera loads none of Qt
// Multimedia and the sound libraries it brings.

#include <QString>
#include <functional>

class QObject;

namespace km {

/// The default camera running, with its capture of a picture into a file.
class CameraCapture {
 public:
  /// What the capture reports; each comes once, and the camera is to be closed on it.
  struct Reports {
    std::function<void(const QString& path)> saved;
    std::function<void(const QString& text)> failed;
  };

  virtual ~CameraCapture() = default;
  /// What the view shows.
  virtual QObject* session() = 0;
  virtual bool Ready() const = 0;
  virtual void CaptureTo(const QString& file) = 0;
  /// Stops the camera. The capture goes once the event that closed it has been handled.
  virtual void Close() = 0;
};

/// The library's one call: starts the default camera, owned by `parent`; null when the device has none.
using OpenCamera = CameraCapture* (*)(QObject* parent, const CameraCapture::Reports& reports);
constexpr char kOpenCameraCall[] = "km_open_camera";

}  // namespace km
