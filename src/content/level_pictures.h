#pragma once
// The pictures of a loaded level, kept as stored (PNG or JPEG) and decoded only when asked for, and the
// image provider that hands them to the screens as "image://level/<name>", decoded off the main thread.

#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>
#include <map>
#include <memory>

#include "content/content_package.h"

namespace km {

class LevelPictures {
 public:
  void Add(PackageReader::Picture picture);
  bool Has(const QString& name) const { return pictures_.count(name) != 0; }
  /// The size from the picture's header; invalid when there is no such picture.
  QSize Size(const QString& name) const;
  /// Decodes a picture. Safe from any thread once the level is loaded; null when missing or damaged.
  QImage Image(const QString& name) const;

 private:
  std::map<QString, PackageReader::Picture> pictures_;
};

class LevelPictureProvider : public QQuickImageProvider {
 public:
  LevelPictureProvider();
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

  /// The level whose pictures are served; null for none.
  static void Serve(std::shared_ptr<const LevelPictures> pictures);
};

}  // namespace km
