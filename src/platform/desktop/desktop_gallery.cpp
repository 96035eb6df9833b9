/*
 * Saves pictures into album folders and lets the player pick one from the gallery folder. Save
 * finds a free name, encodes the picture and writes the file, returning its path or nothing on
 * failure. Pick fills the `pictures` rows and shows the panel; Choose or Cancel then closes it and
 * emits `picked`, with an empty path when there is no choice.
 */
#include "platform/desktop/desktop_gallery.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

#include "platform/files.h"
#include "platform/log.h"

namespace km {
namespace {

const QStringList kPictureNames{QStringLiteral("*.png"), QStringLiteral("*.jpg"),  QStringLiteral("*.jpeg"),
                                QStringLiteral("*.bmp"), QStringLiteral("*.webp"), QStringLiteral("*.gif")};

}  // namespace

Settings::Entry DesktopGallery::Setting() {
  return {
      QStringLiteral("gallery_folder"), QString(),
      QStringLiteral("folder that stands in for the photo gallery; empty for the user's Pictures folder")};
}

DesktopGallery::DesktopGallery(const QString& folder, QObject* parent)
    : Gallery(parent),
      pictures(new Rows({"path", "source", "name"}, this)),
      folder_(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                               : folder) {}

std::optional<QString> DesktopGallery::Save(const QImage& picture, const QString& album,
                                            const QString& fileName) {
  // Album and file names are the game's own, never outside text.
  const QString albumFolder = QDir(folder_).filePath(album);
  if (!QDir().mkpath(albumFolder)) {
    LogWarning("cannot make the album " + albumFolder);
    return std::nullopt;
  }
  // "{0}" becomes nothing, or a number when a picture of that name is already there.
  QString path;
  // With "shot{0}.png" the names tried are shot.png, shot2.png, shot3.png and so on, until one is
  // free.
  for (int n = 1; path.isEmpty() || QFileInfo::exists(path); ++n)
    path = QDir(albumFolder)
               .filePath(
                   QString(fileName).replace(QStringLiteral("{0}"), n == 1 ? QString() : QString::number(n)));
  // Encoded in memory first, so a picture that cannot be encoded leaves no file behind.
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) return std::nullopt;
  }
  if (!WriteFileAtomic(path, bytes, false)) {
    LogWarning("cannot save the picture " + path);
    return std::nullopt;
  }
  LogInfo("picture saved: " + path);
  return path;
}

void DesktopGallery::Pick(const QString& title, const QString&) {
  // Only pictures are ever asked for; the list and the dialog show picture files alone.
  QList<QFileInfo> found;
  // Subfolders are searched too, so pictures that Save put into albums are found.
  QDirIterator it(folder_, kPictureNames, QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
  while (it.hasNext()) found.append(QFileInfo(it.next()));
  // Sorted before the list is cut to kListed, so of 200 pictures the 60 most recently modified are
  // shown.
  std::sort(found.begin(), found.end(),
            [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() > b.lastModified(); });
  QList<QVariantMap> rows;
  for (const QFileInfo& info : found) {
    if (rows.size() == kListed) break;
    rows.append({{"path", info.absoluteFilePath()},
                 {"source", QUrl::fromLocalFile(info.absoluteFilePath()).toString()},
                 {"name", info.fileName()}});
  }
  pictures->Set(std::move(rows));
  pickerTitle->SetText(title);
  pickerPanel->Show();
}

namespace {

/// Open and not already closing: a second tap during the fade answers nothing.
bool Open(const Panel& panel) { return panel.active() && panel.trigger() != QLatin1String("Hide"); }

}  // namespace

void DesktopGallery::Choose(const QUrl& file) {
  if (!Open(*pickerPanel)) return;
  pickerPanel->Hide();
  // An address that is not a local file is answered with an empty path, just as Cancel does.
  Q_EMIT picked(file.isLocalFile() ? file.toLocalFile() : QString());
}

void DesktopGallery::Cancel() {
  if (!Open(*pickerPanel)) return;
  pickerPanel->Hide();
  Q_EMIT picked(QString());
}

}  // namespace km
