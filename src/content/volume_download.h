#pragma once
// The home scene's older download of one archive for a whole volume, on the same download and
// extraction code as a level's archive. Kept for the scene controls that may bind it; no player's
// control leads here. Its expected size comes from the server and is kept for flight mode.

#include <QString>
#include <functional>
#include <memory>

#include "content/download_watch.h"
#include "platform/behaviour.h"

namespace km {

class Connectivity;
class Download;
class Downloads;
class Http;
class KeyValueStore;
class Volume2aseetdownload;

class VolumeDownload : public Behaviour {
  Q_OBJECT

 public:
  /// `check` is the home scene's content check, whose panels, address list and extraction this uses;
  /// `StartLeveltoPLay` starts the selected level.
  VolumeDownload(Engine& engine, Volume2aseetdownload& check, Http& http, Downloads& downloads,
                 Connectivity& connectivity, KeyValueStore& store, QString dataDir,
                 std::function<void()> StartLeveltoPLay, QObject* parent);
  ~VolumeDownload() override;

  Q_INVOKABLE void checkV2Assetfile();
  Q_INVOKABLE void OnDWnldfirmDownloadAssetV2();
  Q_INVOKABLE void CancelDownload();
  void DeleteModule();
  /// Deletes an archive whose length is not the size the server gave; true when the archive is
  /// absent, of that size, or no size is known.
  bool IsFileVerified();

  /// The archive's address without ".zip", the archive and the folder extracted from it.
  QString url, archive, folder;
  qint64 serverFileSizeV2 = 0;  // 0 while no size is known
  DownloadWatch watch;

 private:
  Routine SizeQuery();
  Routine Confirmed();
  Routine Follow(std::shared_ptr<Download> download);
  Routine IsDownloading();

  Volume2aseetdownload& check_;
  Http& http_;
  Downloads& downloads_;
  Connectivity& connectivity_;
  KeyValueStore& store_;
  QString dataDir_;
  std::function<void()> start_;
  std::shared_ptr<Download> download_;
  bool cancelled_ = false;
};

}  // namespace km
