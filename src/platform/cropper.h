#pragma once
// The image cropper: the player frames part of a picture.

#include <QImage>
#include <QObject>

namespace km {

class Cropper : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  /// Opens the cropper on `picture`; `cropped` or `cancelled` follows.
  virtual void Open(const QImage& picture) = 0;

 Q_SIGNALS:
  /// The framed part, at its own size.
  void cropped(const QImage& picture);
  void cancelled();
};

}  // namespace km
