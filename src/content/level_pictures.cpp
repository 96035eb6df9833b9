/*
 * Keeps a level's pictures in their stored form and decodes one when the image provider is asked
 * for it. Serve swaps in the current level's set through an atomic shared pointer, and
 * requestImage takes its own reference from it.
 */
#include "content/level_pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <atomic>

namespace km {
namespace {

// Written on the main thread when a level loads, read by the image loading threads.
std::atomic<std::shared_ptr<const LevelPictures>> served;

}  // namespace

void LevelPictures::Add(PackageReader::Picture picture) {
  // The name is copied first because the move empties the picture. A second picture of the same
  // name replaces the first.
  const QString name = picture.name;
  pictures_[name] = std::move(picture);
}

QSize LevelPictures::Size(const QString& name) const {
  const auto found = pictures_.find(name);
  return found == pictures_.end() ? QSize() : found->second.size;
}

QImage LevelPictures::Image(const QString& name) const {
  const auto found = pictures_.find(name);
  if (found == pictures_.end()) return {};
  QBuffer buffer;
  buffer.setData(found->second.bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // The header was checked against the package's limits when the level loaded.
  if (reader.size() != found->second.size) return {};
  return reader.read();
}

LevelPictureProvider::LevelPictureProvider()
    : QQuickImageProvider(QQuickImageProvider::Image, QQuickImageProvider::ForceAsynchronousImageLoading) {}

QImage LevelPictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  // Holding this reference keeps the set alive until decoding ends, even if Serve replaces it
  // meanwhile.
  const auto pictures = served.load();
  QImage image = pictures ? pictures->Image(id) : QImage();
  // Reports the size before scaling; a missing picture gives a null image.
  if (size) *size = image.size();
  if (!image.isNull() && requestedSize.isValid() && !requestedSize.isEmpty())
    image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return image;
}

void LevelPictureProvider::Serve(std::shared_ptr<const LevelPictures> pictures) {
  served.store(std::move(pictures));
}

}  // namespace km
