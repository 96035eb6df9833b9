/*
 * Brings a level's package from the server to the decrypted file. StartDownload decrypts a package
 * already on disk, or else asks the player; the confirmed path runs Confirm, Follow and Extract as
 * coroutines, one starting the next, and ends in the loader's DecryptFile. IsDownloading runs
 * beside Follow and shares its watch, reporting a download that stops moving. Paths come from
 * Layout and stay fixed for the selected level, while download_ and cancelled_ tell a resumed
 * routine whether its download still counts.
 */
#include "content/package_download.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "content/asset_downloader.h"
#include "content/content_names.h"
#include "content/extraction.h"
#include "platform/device_info.h"
#include "platform/downloads.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/log.h"
#include "state/connectivity.h"
#include "state/level_play.h"
#include "state/session.h"
#include "state/tuning.h"

namespace km {
namespace {

// Hooks are optional, so an unset one is skipped; calling an empty std::function would throw.
void Call(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

PackageDownload::PackageDownload(Engine& engine, AssetDownloader& loader, Services services, QString dataDir,
                                 std::string password, std::string keyText, Hooks hooks, QObject* parent)
    : Behaviour(engine, parent),
      loader_(loader),
      services_(services),
      dataDir_(std::move(dataDir)),
      password_(std::move(password)),
      keyText_(std::move(keyText)),
      hooks_(std::move(hooks)) {}

PackageDownload::~PackageDownload() {
  if (download_) services_.downloads.Release(download_);
}

// The archive lies in the package folder itself, beside "Encrypted" and "Decrypted". Clearing
// "Encrypted" therefore leaves the archive alone, while DeleteModule takes all three.
void PackageDownload::Layout() {
  packageName_ = ContentNames::PackageName(services_.level.selectedVol, services_.level.selectedLev);
  moduleFilePath = dataDir_;
  packageFolder = dataDir_ + QStringLiteral("/AssetBundle/") + packageName_;
  archive = packageFolder + u'/' + packageName_ + QStringLiteral(".zip");
  encryptedFilePath = packageFolder + QStringLiteral("/Encrypted");
  decryptedFilePath = packageFolder + QStringLiteral("/Decrypted");
}

void PackageDownload::StartDownload() {
  Layout();
  QDir().mkpath(encryptedFilePath);
  QDir().mkpath(decryptedFilePath);
  const QString sealed = encryptedFilePath + u'/' + packageName_;
  // The sealed package is kept after decryption starts, so a level downloaded once is opened again
  // without the network or the popup.
  if (QFile::exists(sealed)) {
    loader_.encryptedFileSize = double(QFileInfo(sealed).size());
    loader_.DecryptFile(sealed, decryptedFilePath + u'/' + packageName_, keyText_);
    return;
  }
  Call(hooks_.Showconfirmdownloadpopup);
}

void PackageDownload::OnClkConfirmDownloadAsset() {
  if (packageFolder.isEmpty()) Layout();
  if (download_) return;  // one download at a time
  StartRoutine(Confirm());
}

Routine PackageDownload::Confirm() {
  bool answered = false, online = false;
  StartRoutine(services_.connectivity.checkInternetConnectionforAllCases([&](bool ok) {
    online = ok;
    answered = true;
  }));
  // The callback writes to this coroutine's locals by reference; they stay valid because the
  // routine remains suspended here until the answer has come.
  co_await Until{[&] { return answered; }};
  if (!online) {
    Call(hooks_.ShowNoNetPanel);
    co_return;
  }
  if (url.isEmpty()) {
    LogWarning("the package download has no address");
    Call(hooks_.ShowNoAssetBundlePanel);
    co_return;
  }
  OnStartUpdatedownloadonserver();
  // The size the archive must have comes from the server, before the download.
  auto head = services_.http.Send({.method = QStringLiteral("HEAD"), .url = url + QStringLiteral(".zip")});
  co_await Until{[&] { return head->Done(); }};
  bool known = false;
  const qint64 length = head->Result().headers.value("content-length").trimmed().toLongLong(&known);
  // -1 stands for an unknown size, when the request failed or the header is missing or not a
  // number. IsFileVerified then accepts whatever file exists. A header of "1048576" demands
  // exactly that many bytes.
  serverFileSize = head->Result().Ok() && known && length >= 0 ? length : -1;
  cancelled_ = false;
  QDir().mkpath(packageFolder);
  download_ = services_.downloads.Start(
      url + QStringLiteral(".zip"),
      QStringLiteral("AssetBundle/") + packageName_ + u'/' + packageName_ + QStringLiteral(".zip"));
  // Must come before IsDownloading starts. Begin stores 1, so the first check compares 0 with 1,
  // passes and stores 0; if the percentage is still 0 five seconds later, that is a stall. Without
  // the reset to 0, a 1 left by an earlier download could match at the first check.
  watch.Begin();
  watch.percentage = 0;
  StartRoutine(Follow(download_));
  StartRoutine(IsDownloading());
}

// Holds its own reference to the download, so the object outlives CancelDownload letting go of
// download_ while this routine is suspended.
Routine PackageDownload::Follow(std::shared_ptr<Download> download) {
  while (download->status() == Download::Status::Downloading) {
    // Cut to a whole number, so 0.429 shows as 42. The watchdog compares this same number, and
    // progress within one percent does not count as movement.
    watch.percentage = int(download->progress() * 100);
    loader_.DownloadPercent->SetText(QStringLiteral("Downloading... %1%").arg(watch.percentage));
    co_await NextFrame{};
  }
  // Cancellation and errors are looked at first: nothing is unpacked from a download that went wrong.
  watch.IsInProg = false;
  // After a cancel download_ is null or already belongs to a newer download. Either way this
  // routine must not release or unpack anything.
  if (cancelled_ || download != download_) co_return;
  const bool failed = download->status() == Download::Status::Failed;
  const QString error = download->error();
  services_.downloads.Release(download);
  // Clearing this lets OnClkConfirmDownloadAsset start again, which matters when the player
  // retries after an error.
  download_.reset();
  if (failed) {
    LogWarning("package download failed: " + error);
    DeleteModule();
    Call(hooks_.ShowSomethingWrong);
    co_return;
  }
  const QString sealed = encryptedFilePath + u'/' + packageName_, old = sealed + QStringLiteral("_Old");
  if (!IsFileVerified()) {
    LogWarning(QStringLiteral("package download has %1 bytes, the server gave %2")
                   .arg(QFileInfo(archive).size())
                   .arg(serverFileSize));
    QFile::remove(archive);
    // Puts the "_Old" package back only where no sealed one stands, so that StartDownload finds it
    // next time. Once a download passes the size check, the "_Old" file is deleted instead.
    if (QFile::exists(old) && !QFile::exists(sealed)) QFile::rename(old, sealed);
    Call(hooks_.ShowSomethingWrong);
    co_return;
  }
  Updatedownloadonserver();
  QFile::remove(old);
  ExtractFile(archive, encryptedFilePath);
}

Routine PackageDownload::IsDownloading() {
  // Checked at once and every 5 seconds, until the download ends or the level is being opened.
  while (watch.IsInProg && !loader_.decryptStart) {
    // A stall ends the watch and shows the panel but does not release the download; Follow goes on
    // until the transfer ends or CancelDownload is called.
    if (watch.Stalled()) {
      watch.IsInProg = false;
      Call(hooks_.ShowSomethingWrong);
      co_return;
    }
    co_await Wait{5};
  }
}

bool PackageDownload::IsFileVerified() const {
  const QFileInfo file(archive);
  if (!file.exists()) return false;
  return serverFileSize < 0 || file.size() == serverFileSize;
}

void PackageDownload::ExtractFile(const QString& zipToUnpack, const QString& unpackDirectory) {
  StartRoutine(Extract(zipToUnpack, unpackDirectory));
}

// The paths are taken by value because the coroutine runs on over many frames, after the
// references given to ExtractFile may have gone.
Routine PackageDownload::Extract(QString zipToUnpack, QString unpackDirectory) {
  // Lives in the coroutine's frame, so it keeps its place in the archive between slices of about 8
  // ms per frame.
  Extraction extraction(zipToUnpack, unpackDirectory, password_);
  while (extraction.Step(0.008) == Extraction::State::Running) co_await NextFrame{};
  for (const QString& skipped : extraction.skipped())
    LogWarning("archive entry not extracted, it would leave the package folder: " + skipped);
  const QString sealed = unpackDirectory + u'/' + packageName_;
  // An archive can unpack without error and still lack the file named after the package. That
  // counts as a failure too, and since failure() is then None, the whole package folder is
  // deleted, as for a damaged archive.
  if (extraction.state() != Extraction::State::Done || !QFile::exists(sealed)) {
    LogWarning("package extraction failed: " + (extraction.error().empty()
                                                    ? std::string("the archive lacks the package")
                                                    : extraction.error()));
    // A full disk keeps the archive; anything else is damaged and goes, so the next try downloads.
    if (extraction.failure() == Extraction::Failure::Storage)
      QDir(unpackDirectory).removeRecursively();
    else
      DeleteModule();
    Call(hooks_.ShowNoAssetBundlePanel);
    co_return;
  }
  loader_.encryptedFileSize = double(QFileInfo(sealed).size());
  loader_.DecryptFile(sealed, decryptedFilePath + u'/' + packageName_, keyText_);
}

QByteArray PackageDownload::TrackingBody(const char* isDownload) const {
  const Session& s = services_.session;
  const int l = services_.level.selectedLev;
  Json body = Json::object();
  body["is_download"] = isDownload;
  body["token"] = s.token.toStdString();
  body["userid"] = s.userId.toStdString();
  // Levels count from 1 and the list from 0, so level 4 reads index 3. value() gives an empty id
  // when the index is out of range.
  body["courseid"] = services_.tuning.LevelCourseIdArray.value(l - 1).toStdString();
  body["deviceid"] = device_info::DeviceId(dataDir_).toStdString();
  body["version"] = s.ApplicationVersion.toStdString();
  return QByteArray::fromStdString(DumpJson(body));
}

// Sent once the archive's size has been accepted, before it is unpacked; the "0" form goes out
// before the download begins.
void PackageDownload::Updatedownloadonserver() { StartRoutine(SendTracking(TrackingBody("1"))); }

void PackageDownload::OnStartUpdatedownloadonserver() { StartRoutine(SendTracking(TrackingBody("0"))); }

// Runs on its own with nobody waiting for it, so a slow or failed tracking call does not hold up
// the download.
Routine PackageDownload::SendTracking(QByteArray body) {
  auto call = services_.http.Send(
      {.method = QStringLiteral("POST"),
       .url = services_.connectivity.IPServer() + QStringLiteral("/tesswebservice/qdr_downloadtrack.php"),
       .body = body,
       .contentType = QStringLiteral("application/json"),
       .headers = {{"Accept", "application/json"}}});
  co_await Until{[&] { return call->Done(); }};
  // The answer is not read; a failure is only noted.
  if (!call->Result().Ok()) LogWarning("download tracking was not delivered: " + call->Result().error);
}

void PackageDownload::DeleteModule() {
  // An empty path would make QDir mean the current working directory, and the recursive removal
  // would then empty that instead.
  if (!packageFolder.isEmpty()) QDir(packageFolder).removeRecursively();
}

void PackageDownload::CancelDownload() {
  // The flag and the cleared download_ are in place before the folder goes, so when Follow resumes
  // it returns without unpacking. Clearing IsInProg makes IsDownloading leave at its next check.
  cancelled_ = true;
  if (download_) services_.downloads.Release(download_);
  download_.reset();
  DeleteModule();
  watch.IsInProg = false;
  Call(hooks_.OnClickHomeButton);
  Call(hooks_.HideSomethingWrongPanel);
}

}  // namespace km
