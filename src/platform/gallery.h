#pragma once
// The device's photo gallery: screenshots are saved into an album of it, and the player picks a
// picture from it.

#include <QImage>
#include <QObject>
#include <QString>
#include <optional>

namespace km {

class Gallery : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  /// Saves `picture` as PNG in `album` under `fileName`, where "{0}" stands for whatever keeps the
  /// name unique. The saved file, or nothing when it could not be written.
  virtual std::optional<QString> Save(const QImage& picture, const QString& album,
                                      const QString& fileName) = 0;
  /// Opens the picker with a title and a type filter such as "image/*"; `picked` follows.
  virtual void Pick(const QString& title, const QString& filter) = 0;

 Q_SIGNALS:
  /// The chosen file; empty when the player cancelled.
  void picked(const QString& path);
};

}  // namespace km
