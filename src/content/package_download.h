#pragma once
// The level scene's older download of one content package with the game's own download code, which
// reports each download to the server. Kept for the scene controls that may bind it; no player's
// control leads here. A download is judged only after it has ended well and matches the size the
// server gave, and is only then unpacked and decrypted.

#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "content/download_watch.h"
#include "platform/behaviour.h"

namespace km {

class AssetDownloader;
class Connectivity;
class Download;
class Downloads;
class Http;
class LevelInPlay;
class Session;
class Tuning;

class PackageDownload : public Behaviour {
  Q_OBJECT

 public:
  /// The level scene's pop-ups, connected by whoever builds the scene.
  struct Hooks {
    std::function<void()> Showconfirmdownloadpopup{};
    std::function<void()> ShowNoNetPanel{};
    std::function<void()> ShowNoAssetBundlePanel{};
    std::function<void()> ShowSomethingWrong{};
    std::function<void()> HideSomethingWrongPanel{};
    std::function<void()> OnClickHomeButton{};
  };
  struct Services {
    Http& http;
    Downloads& downloads;
    Connectivity& connectivity;
    const Session& session;
    const Tuning& tuning;
    const LevelInPlay& level;
  };

  /// `loader` is the scene's content loader, which decrypts and loads what arrives.
  PackageDownload(Engine& engine, AssetDownloader& loader, Services services, QString dataDir,
                  std::string password, std::string keyText, Hooks hooks, QObject* parent);
  ~PackageDownload() override;

  Q_INVOKABLE void StartDownload();
  Q_INVOKABLE void OnClkConfirmDownloadAsset();
  Q_INVOKABLE void CancelDownload();
  void DeleteModule();
  /// The archive is whole: its length is the one the server gave (any length when it gave none).
  bool IsFileVerified() const;
  /// The download-tracking request, "is_download" "1" and "0".
  void Updatedownloadonserver();
  void OnStartUpdatedownloadonserver();
  void ExtractFile(const QString& zipToUnpack, const QString& unpackDirectory);

  /// The archive's address without ".zip"; the package folder and its parts.
  QString url, moduleFilePath, packageFolder, archive, encryptedFilePath, decryptedFilePath;
  qint64 serverFileSize = -1;  // -1 until the server has said
  DownloadWatch watch;

 private:
  void Layout();
  Routine Confirm();
  Routine Follow(std::shared_ptr<Download> download);
  Routine IsDownloading();
  Routine Extract(QString zipToUnpack, QString unpackDirectory);
  Routine SendTracking(QByteArray body);
  QByteArray TrackingBody(const char* isDownload) const;

  AssetDownloader& loader_;
  Services services_;
  QString dataDir_;
  std::string password_, keyText_;
  Hooks hooks_;
  QString packageName_;
  std::shared_ptr<Download> download_;
  bool cancelled_ = false;
};

}  // namespace km
