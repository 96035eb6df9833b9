#pragma once
// A content package: a level's objects (trees of named nodes with hit areas and sprite names) and
// its pictures (PNG or JPEG), in one file. Data only: nothing in it is run. The layout is in
// docs/content-package.md.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/json.h"
#include "platform/node.h"

namespace km {

/// One object of a package: its node tree and the named lists of sprite names that go with it
/// ("quesSprite", "quesSpriteR": a picture per question, in question order).
struct PackageObject {
  std::unique_ptr<Node> root;
  std::map<QString, QStringList> lists;
};

/// Limits a package is checked against before anything is taken into memory.
struct PackageLimits {
  static constexpr qint64 kIndexBytes = 8 << 20;
  static constexpr int kObjects = 64;
  static constexpr int kNodes = 4096;  // per object
  static constexpr int kDepth = 16;
  static constexpr int kShapes = 64;   // per node
  static constexpr int kPoints = 256;  // per shape
  static constexpr int kPictures = 256;
  static constexpr qint64 kPictureBytes = 32 << 20;
  static constexpr int kPictureSide = 8192;
};

/// Builds a package in memory, as the packer does.
class PackageWriter {
 public:
  void AddObject(const QString& name, const Node& root, const std::map<QString, QStringList>& lists = {});
  /// An error line when the bytes are not a PNG or JPEG within the limits, or the name is taken.
  std::optional<std::string> AddPicture(const QString& name, const QByteArray& bytes);
  bool Has(const QString& picture) const;
  QByteArray Bytes() const;

 private:
  Json objects_ = Json::array();
  Json pictures_ = Json::array();
  QByteArray blobs_;
};

/// Reads a package file. Opening reads and checks the index; objects and pictures are read on demand.
class PackageReader {
 public:
  /// An error line when the file is not a package of a known version or breaks a limit.
  std::optional<std::string> Open(const QString& path);

  QStringList ObjectNames() const;
  QStringList PictureNames() const;
  /// Nothing when there is no such object.
  std::optional<PackageObject> LoadObject(const QString& name) const;

  struct Picture {
    QString name;
    QByteArray bytes;  // PNG or JPEG, as stored
    QSize size;
  };
  /// Reads one picture and checks its header against the index; an error line on any mismatch.
  std::optional<std::string> ReadPicture(const QString& name, Picture& picture) const;

 private:
  QString path_;
  qint64 blobStart_ = 0;
  Json objects_;
  std::map<QString, Json> pictures_;
};

/// A node tree as the package stores it, and back. Reading checks every limit; an error is thrown as
/// std::runtime_error naming what is wrong.
Json NodeToJson(const Node& node);
std::unique_ptr<Node> NodeFromJson(const Json& json);

/// Size and kind of a PNG or JPEG from its header, without decoding it; nothing when it is neither.
std::optional<QSize> PictureSize(const QByteArray& bytes);

}  // namespace km
