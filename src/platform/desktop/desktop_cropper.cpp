/*
 * Lets the player cut a rectangle out of a picture. Open writes the picture to a file for the
 * screen and places the frame; MoveFrame and ResizeFrame then change the frame within the bounds
 * of image_. Done or Cancel hides the panel and emits one signal, `cropped` or `cancelled`.
 */
#include "platform/desktop/desktop_cropper.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <algorithm>

#include "platform/log.h"

namespace km {

DesktopCropper::DesktopCropper(QString folder, QObject* parent)
    : Cropper(parent), folder_(std::move(folder)) {}

void DesktopCropper::Open(const QImage& source) {
  if (source.isNull()) {
    Q_EMIT cancelled();
    return;
  }
  image_ = source;
  Q_EMIT changed();
  // A new name each time: the screen would otherwise show the last picture from its cache.
  QDir().mkpath(folder_);
  if (shown_ > 0) QFile::remove(QDir(folder_).filePath(QStringLiteral("crop%1.png").arg(shown_)));
  const QString file = QDir(folder_).filePath(QStringLiteral("crop%1.png").arg(++shown_));
  if (!image_.save(file, "PNG")) LogWarning("cannot show the picture to crop: " + file);
  picture->SetSource(QUrl::fromLocalFile(file).toString());
  // The frame opens on the largest square in the middle: what an avatar shows.
  const int side = std::min(image_.width(), image_.height());
  // For an 800 by 600 picture the side is 600 and the frame starts at (100, 0).
  frame->SetWidth(side);
  frame->SetHeight(side);
  frame->SetPosition(QPointF((image_.width() - side) / 2.0, (image_.height() - side) / 2.0));
  cropPanel->Show();
}

void DesktopCropper::MoveFrame(qreal dx, qreal dy) {
  frame->SetX(std::clamp(frame->x() + dx, 0.0, image_.width() - frame->width()));
  frame->SetY(std::clamp(frame->y() + dy, 0.0, image_.height() - frame->height()));
}

void DesktopCropper::ResizeFrame(qreal dw, qreal dh) {
  // A picture narrower than kSmallest lowers the limit: 20 by 50 gives 20. Without that the lower
  // bound of the clamp could exceed the upper one, which std::clamp does not allow.
  const qreal smallest = std::min<qreal>(kSmallest, std::min(image_.width(), image_.height()));
  frame->SetWidth(std::clamp(frame->width() + dw, smallest, image_.width() - frame->x()));
  frame->SetHeight(std::clamp(frame->height() + dh, smallest, image_.height() - frame->y()));
}

void DesktopCropper::Done() {
  // A second tap during the fade answers nothing.
  if (!cropPanel->active() || cropPanel->trigger() == QLatin1String("Hide")) return;
  cropPanel->Hide();
  // Rounding to whole pixels can push an edge past the picture, so the area is cut back to it.
  const QRect area = QRectF(frame->x(), frame->y(), frame->width(), frame->height()).toRect() & image_.rect();
  Q_EMIT cropped(image_.copy(area));
}

void DesktopCropper::Cancel() {
  if (!cropPanel->active() || cropPanel->trigger() == QLatin1String("Hide")) return;
  cropPanel->Hide();
  Q_EMIT cancelled();
}

}  // namespace km
