/*
 * Fetches one archive for a volume, judges it by length alone and hands it to the home scene's
 * content check for unpacking. One entry point learns the expected size and drops an archive that
 * does not match; the other unpacks, starts the level, shows the no-network panel or begins a
 * download, depending on what is on disk. During a download two routines run side by side: Follow
 * shows progress and finishes the work, IsDownloading cancels on a stall. They share `watch`,
 * `download_` and `cancelled_`, and a new download can start only while `download_` is empty.
 */
#include "content/volume_download.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "content/content_check.h"
#include "platform/downloads.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/store.h"
#include "state/connectivity.h"
#include "state/store_arrays.h"

namespace km {
namespace {

const QString kSizeKey = QStringLiteral("serverFileSizeV2");
// Given to Downloads as it stands and to `archive` under the data folder; both must name the same
// file, or the checks would miss what was downloaded.
const QString kTarget = QStringLiteral("AssetBundle/V2AssetBundle.zip");

}  // namespace

VolumeDownload::VolumeDownload(Engine& engine, Volume2aseetdownload& check, Http& http, Downloads& downloads,
                               Connectivity& connectivity, KeyValueStore& store, QString dataDir,
                               std::function<void()> StartLeveltoPLay, QObject* parent)
    : Behaviour(engine, parent),
      check_(check),
      http_(http),
      downloads_(downloads),
      connectivity_(connectivity),
      store_(store),
      dataDir_(std::move(dataDir)),
      start_(std::move(StartLeveltoPLay)) {
  archive = dataDir_ + u'/' + kTarget;
  folder = dataDir_ + QStringLiteral("/AssetBundle/V2AssetBundle");
}

VolumeDownload::~VolumeDownload() {
  // `download_` is cleared on finish and on cancel, so this releases only one still held.
  if (download_) downloads_.Release(download_);
}

void VolumeDownload::checkV2Assetfile() { StartRoutine(SizeQuery()); }

Routine VolumeDownload::SizeQuery() {
  check_.FormNames();
  url = check_.LevelAddress();
  auto head = http_.Send({.method = QStringLiteral("HEAD"), .url = url + QStringLiteral(".zip")});
  co_await Until{[&head] { return head->Done(); }};
  bool known = false;
  const qint64 length = head->Result().headers.value("content-length").trimmed().toLongLong(&known);
  // An empty address, a failed request and a missing, unreadable or non-positive length all fall
  // back to the stored size, and none of them overwrites it.
  if (url.isEmpty() || !head->Result().Ok() || !known || length <= 0) {
    // Offline, or no answer: the size the server gave last time.
    if (!head->Result().Ok()) LogWarning("volume size query failed: " + head->Result().error);
    serverFileSizeV2 = StoreArrays::GetLong(store_, kSizeKey);
  } else {
    serverFileSizeV2 = length;
    StoreArrays::SetLong(store_, kSizeKey, length);
  }
  // Called for its side effect: a mismatched archive is deleted now, so the next confirmation
  // downloads afresh.
  IsFileVerified();
}

bool VolumeDownload::IsFileVerified() {
  const QFileInfo file(archive);
  // Without a size from the server nothing can be judged, and a sound archive is not thrown away.
  if (!file.exists() || serverFileSizeV2 <= 0 || file.size() == serverFileSizeV2) return true;
  if (!QFile::remove(archive)) LogWarning("cannot delete " + archive);
  if (!QDir(folder).removeRecursively()) LogWarning("cannot delete " + folder);
  return false;
}

void VolumeDownload::OnDWnldfirmDownloadAssetV2() { StartRoutine(Confirmed()); }

Routine VolumeDownload::Confirmed() {
  co_await Wait{0.1};
  QDir().mkpath(dataDir_ + QStringLiteral("/AssetBundle"));
  bool answered = false, online = false;
  // The check answers through a callback that writes to this routine's locals, which stay alive
  // because the routine waits for `answered`.
  StartRoutine(connectivity_.checkInternetConnectionforAllCases([&](bool ok) {
    online = ok;
    answered = true;
  }));
  co_await Until{[&] { return answered; }};
  const bool hasArchive = QFile::exists(archive), hasFolder = QDir(folder).exists();
  check_.FormNames();
  // An archive on disk is used even offline; the connection matters only when there is none.
  if (hasArchive && !hasFolder) {
    check_.ExtractFile(archive, check_.moduleFilePath);
  } else if (hasArchive) {
    if (start_) start_();
  } else if (!online) {
    check_.showV2nonetpanel();
  } else if (!download_) {
    // Still empty if the size query has not run.
    if (url.isEmpty()) url = check_.LevelAddress();
    check_.DownloadPercent->SetText(QString());
    check_.loadingScn->Show();
    cancelled_ = false;
    download_ = downloads_.Start(url + QStringLiteral(".zip"), kTarget);
    watch.Begin();
    watch.percentage = 0;
    StartRoutine(Follow(download_));
    StartRoutine(IsDownloading());
  }
}

Routine VolumeDownload::Follow(std::shared_ptr<Download> download) {
  while (download->status() == Download::Status::Downloading) {
    // The cast drops the fraction, so a progress of 0.999 shows as 99%.
    watch.percentage = int(download->progress() * 100);
    check_.DownloadPercent->SetText(QStringLiteral("Downloading... %1%").arg(watch.percentage));
    co_await NextFrame{};
  }
  // A cancel has already cleaned up. If a new download has since reset `cancelled_`, the pointer
  // comparison still stops this older routine.
  if (cancelled_ || download != download_) co_return;
  const bool failed = download->status() == Download::Status::Failed;
  const QString error = download->error();
  downloads_.Release(download);
  download_.reset();
  watch.IsInProg = false;
  // The size is judged only when the transfer did not fail.
  if (failed || !IsFileVerified()) {
    LogWarning("volume download failed: " + (failed ? error : QStringLiteral("it is not the size given")));
    DeleteModule();
    check_.loadingScn->SetActive(false);
    check_.ErrorText->SetText(tr("The download did not finish. Please try again."));
    check_.ErrorPanel->Show();
    co_return;
  }
  check_.FormNames();
  check_.ExtractFile(archive, check_.moduleFilePath);
}

Routine VolumeDownload::IsDownloading() {
  // The flag is looked at once per wait, so after a finish or cancel this routine lingers until
  // its next wake-up.
  while (watch.IsInProg) {
    if (watch.Stalled()) {
      CancelDownload();
      check_.DownloadPercent->SetText(QStringLiteral("Download Interrupted"));
      check_.loadingScn->SetActive(false);
      check_.showV2nonetpanel();
      co_return;
    }
    co_await Wait{60};
  }
}

// Both must go: Confirmed would unpack a leftover archive, or start the level if the folder were
// there too.
void VolumeDownload::DeleteModule() {
  QFile::remove(archive);
  QDir(folder).removeRecursively();
}

// Deletes the archive and folder even when no download is running.
void VolumeDownload::CancelDownload() {
  cancelled_ = true;
  if (download_) downloads_.Release(download_);
  download_.reset();
  DeleteModule();
  watch.IsInProg = false;
}

}  // namespace km
