#include "home/mark_picture.h"

#include <utility>

namespace km {

MarkPicture::MarkPicture(std::shared_future<QImage> mark)
    : QQuickImageProvider(QQuickImageProvider::Image), mark_(std::move(mark)) {}

QImage MarkPicture::Read() {
  // Drawn as it is stored: premultiplied, so that the screens need no copy of it of their own.
  return QImage(QStringLiteral(":/qt/qml/Keelmark/Home/assets/mark_small.png"))
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage MarkPicture::requestImage(const QString& id, QSize* size, const QSize& /*requestedSize*/) {
  QImage mark = id == QStringLiteral("small") ? mark_.get() : QImage();
  if (size) *size = mark.size();
  return mark;
}

}  // namespace km
