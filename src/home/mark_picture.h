#pragma once
// The game's mark as the splash and the login, home and tutorial pages draw it, served to them as
// "image://mark/small". It is read on the start's own thread, beside the fonts, so that the first page
// does not wait to decode it.

#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>
#include <future>

namespace km {

class MarkPicture : public QQuickImageProvider {
 public:
  /// Serves the mark that `mark` reads or has read.
  explicit MarkPicture(std::shared_future<QImage> mark);

  /// Reads the mark at the one size every page asks for, ready to draw.
  static QImage Read();

  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

 private:
  std::shared_future<QImage> mark_;
};

}  // namespace km
