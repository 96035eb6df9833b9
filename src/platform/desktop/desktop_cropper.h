#pragma once
// The cropper on the desktop: a screen of ours showing the picture under a frame that the player
// drags and resizes. The frame is kept in the picture's own pixels.

#include <QtQml/qqmlregistration.h>

#include "platform/cropper.h"
#include "platform/widgets.h"

namespace km {

class DesktopCropper : public Cropper {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the app")
  KM_WIDGET(Panel, cropPanel)
  KM_WIDGET(Picture, picture)
  KM_WIDGET(Placement, frame)
  Q_PROPERTY(QSize size READ size NOTIFY changed)

 public:
  /// The smallest frame side, in picture pixels.
  static constexpr int kSmallest = 32;

  /// The picture is shown from a file in `folder`.
  DesktopCropper(QString folder, QObject* parent);

  void Open(const QImage& source) override;

  /// Moves the frame by picture pixels; it stays on the picture.
  Q_INVOKABLE void MoveFrame(qreal dx, qreal dy);
  /// Moves the frame's lower right corner; the frame keeps at least the smallest side.
  Q_INVOKABLE void ResizeFrame(qreal dw, qreal dh);
  Q_INVOKABLE void Done();
  Q_INVOKABLE void Cancel();

  QSize size() const { return image_.size(); }

 Q_SIGNALS:
  void changed();

 private:
  QString folder_;
  QImage image_;  // the picture being cropped
  int shown_ = 0;
};

}  // namespace km
