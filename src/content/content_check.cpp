/*
 * Decides, when a level is tapped, whether it can start, must be unpacked or must first be
 * downloaded, and carries that through to the StartLeveltoPLay hook. A download goes from a size
 * request to the player's confirmation, then to a routine that watches the transfer, then to
 * extraction; an archive already on disk enters at extraction. FormNames stores the paths and
 * numbers of the tapped level in members, and the later steps work from those. The long steps are
 * routines that yield between frames, so taps can arrive while they run.
 */
#include "content/content_check.h"

#include <QDir>
#include <QFile>
#include <cmath>

#include "content/content_names.h"
#include "content/extraction.h"
#include "platform/downloads.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/reachability.h"
#include "state/level_play.h"
#include "state/tuning.h"

namespace km {
namespace {

/// Removes a damaged archive and the folder made from it, so that the next tap downloads afresh.
void RemoveContent(const QString& archive, const QString& folder) {
  // An empty archive name is skipped, but the folder must not be empty: QDir takes an empty path
  // as the working directory.
  if (!archive.isEmpty()) QFile::remove(archive);
  QDir(folder).removeRecursively();
}

}  // namespace

// The level, tuning and service objects are kept as references and must outlive this object.
Volume2aseetdownload::Volume2aseetdownload(Engine& engine, const LevelInPlay& level, const Tuning& tuning,
                                           Http& http, Downloads& downloads, const Reachability& reachability,
                                           QString dataDir, std::string password, Hooks hooks,
                                           QObject* parent)
    : Behaviour(engine, parent),
      level_(level),
      tuning_(tuning),
      http_(http),
      downloads_(downloads),
      reachability_(reachability),
      dataDir_(std::move(dataDir)),
      password_(std::move(password)),
      hooks_(std::move(hooks)) {
  // Taken with volume and level 0 and not refreshed by FormNames, so archives of different levels
  // are unpacked into this same folder.
  moduleFilePath = ContentNames(dataDir_, 0, 0).moduleFilePath;
}

Volume2aseetdownload::~Volume2aseetdownload() = default;

void Volume2aseetdownload::Start() { moduleFilePath = ContentNames(dataDir_, 0, 0).moduleFilePath; }

// Without an archive the level is downloaded, even if an unpacked folder is still there. With an
// archive it starts only if the folder and the quiz file exist too; otherwise the archive is
// unpacked again, which also covers an unpacking that stopped before the quiz file was written.
void Volume2aseetdownload::onclkvolumefordownloadcheck() {
  const int v = level_.selectedVol, l = level_.selectedLev;
  // The level map sends only levels with an archive; any other would act on the last level's names.
  if (!ContentNames::HasArchive(v, l)) {
    LogWarning(QStringLiteral("content check for V%1L%2, which has no archive").arg(v).arg(l));
    return;
  }
  // Must come before FormNames: the running Extract still reads quizFile_ and packageFile_ after
  // its last wait, and new names would make it check the wrong level.
  if (busy_) return;  // the running extraction starts the level
  FormNames();
  const bool archive = QFile::exists(destinationFile);
  if (archive && QDir(extractedfilepath).exists() && QFile::exists(quizFile_)) {
    hooks_.StartLeveltoPLay();
  } else if (!archive) {
    GetAssetBundleUrl();
  } else {
    ExtractFile(destinationFile, moduleFilePath);
  }
}

void Volume2aseetdownload::FormNames() {
  const ContentNames names(dataDir_, level_.selectedVol, level_.selectedLev);
  volume_ = names.volume;
  lev_ = names.level;
  destinationFile = names.destinationFile;
  extractedfilepath = names.extractedfilepath;
  fileName = names.fileName;
  quizFile_ = names.quizFile;
  packageFile_ = names.encryptedPackage;
}

// Levels count from 1 and the lists from 0, so level 3 takes list[2]. A list of two addresses
// gives an empty string for level 3, which GetAssetBundleUrl reports to the player. Any volume
// other than 1 or 2 reads the list of volume 3.
QString Volume2aseetdownload::LevelAddress() const {
  const QStringList& list = volume_ == 1   ? tuning_.Vol1Lev_Asset_Url
                            : volume_ == 2 ? tuning_.Vol2Lev_Asset_Url
                                           : tuning_.Vol3Lev_Asset_Url;
  return lev_ >= 1 && lev_ <= list.size() ? list[lev_ - 1] : QString();
}

void Volume2aseetdownload::GetAssetBundleUrl() {
  url = LevelAddress();
  if (url.isEmpty()) {
    ShowError(tr("This level can't be downloaded yet. Please try again later."));
    return;
  }
  StartRoutine(FindAssetSize());
}

Routine Volume2aseetdownload::FindAssetSize() {
  if (hooks_.ActivateLoadingBar) hooks_.ActivateLoadingBar();
  // HEAD brings the headers without the body, so the size is known before any of the archive is
  // transferred.
  auto call = http_.Send({.method = QStringLiteral("HEAD"), .url = url});
  co_await Until{[&] { return call->Done(); }};
  if (hooks_.DeactivateLoadingBar) hooks_.DeactivateLoadingBar();
  const HttpResult& result = call->Result();
  // Tested before the result, so that a player who is offline gets the network panel and not a raw
  // connection error.
  if (!reachability_.Online()) {
    showV2nonetpanel();
  } else if (!result.Ok()) {
    ShowError(result.networkError ? QStringLiteral("ConnectionError: ") + result.error
                                  : QStringLiteral("ProtocolError: HTTP %1").arg(result.status));
  } else {
    bool ok = false;
    // A missing header reads as empty text, which fails to parse and leads to the question without
    // a number.
    const qint64 bytes = result.headers.value("content-length").trimmed().toLongLong(&ok);
    if (ok && bytes >= 0) {
      // Whole division rounds down: 8,000,000 bytes are shown as 7 MB, and anything under
      // 1,048,576 bytes as 0 MB.
      assetFileSize = QString::number(bytes / 1048576);
      conformDownloadText->SetText(QStringLiteral("You are about to download ") + assetFileSize +
                                   QStringLiteral(" MB of data. Please confirm to start."));
    } else {
      // Without a size the player is still asked, only without the number.
      assetFileSize.clear();
      conformDownloadText->SetText(
          tr("You are about to download this level's data. Please confirm to start."));
    }
    if (!ConfirmDwnld->active()) ConfirmDwnld->Show();
  }
}

void Volume2aseetdownload::OnClkConfirmDownloadAssetV2() {
  HideV2nonetpanel();
  ConfirmDwnld->Hide();
  // Volume 2 takes entry 1 of the names; if the server sent fewer names, the title stays empty.
  const int index = volume_ - 1;
  LedingScnText->SetText(index >= 0 && index < tuning_.VolumeNameFromServer.size()
                             ? tuning_.VolumeNameFromServer[index]
                             : QString());
  DownloadBar->SetFill(0);
  loadingScn->Show();
  BackgroundDownloading();
}

void Volume2aseetdownload::OnClkDeclineDownload() { ConfirmDwnld->Hide(); }

// Starts the download or joins one already running. The file name is all that Downloads is given,
// while unpacking reads destinationFile, so the two must lead to the same file.
void Volume2aseetdownload::BackgroundDownloading() {
  fileName = ContentNames(dataDir_, volume_, lev_).fileName;
  DownloadPercent->SetText(QStringLiteral("Downloading... "));
  // The list is read afresh after every release, so that none is skipped.
  for (bool released = true; released;) {
    released = false;
    for (const auto& d : downloads_.List()) {
      // Keeps a download only if it is still running and belongs to the file asked for last time.
      // Confirming the same level twice therefore picks up the running transfer, while confirming
      // another level releases it and starts anew.
      if (d->status() != Download::Status::Downloading || fileName != PreFileName) {
        downloads_.Release(d);
        released = true;
        break;
      }
    }
  }
  // Set only after the loop, which compares against the previous name.
  PreFileName = fileName;
  const auto running = downloads_.List();
  auto download = running.empty() ? downloads_.Start(url, fileName) : running.front();
  // Otherwise two routines could watch the same download, and both would unpack the archive when
  // it ended.
  if (waitRoutine_) StopRoutine(waitRoutine_);
  waitRoutine_ = StartRoutine(WaitForDownload(std::move(download)));
}

// The pointer is taken by value so that the routine itself keeps the download alive across its
// waits.
Routine Volume2aseetdownload::WaitForDownload(std::shared_ptr<Download> download) {
  // A download that reports 100% may still be writing; it is waited for until it ends.
  while (download->status() == Download::Status::Downloading) {
    // Rounds up, so a progress of 0.421 shows 43%, and 100% can appear shortly before the end.
    const int percent = int(std::ceil(download->progress() * 100));
    DownloadPercent->SetText(QStringLiteral("Downloading... %1%").arg(percent));
    DownloadBar->SetFill(std::min(1.0, download->progress()));
    co_await Wait{2};
    if (percent >= 100) co_await Wait{1};
  }
  // A finished download is not released here; the next call of BackgroundDownloading does that,
  // because its status is no longer Downloading.
  if (download->status() == Download::Status::Done) {
    DownloadBar->SetFill(1);
    ExtractFile(destinationFile, moduleFilePath);
  } else {
    // Copied before the release below, so that the message does not depend on the released
    // download.
    const QString error = download->error();
    loadingScn->SetActive(false);
    downloads_.Release(download);
    ShowError(error.isEmpty() ? tr("The download did not finish. Please try again.")
                              : tr("The download did not finish: %1").arg(error));
  }
}

void Volume2aseetdownload::ExtractFile(const QString& zipToUnpack, const QString& unpackDirectory) {
  // Set before the routine starts and cleared once unpacking has ended, whatever the outcome, so
  // that a tap after a failure is accepted again.
  busy_ = true;
  StartRoutine(Extract(zipToUnpack, unpackDirectory));
}

// The paths are copies because callers pass members, which could change while the routine is
// suspended.
Routine Volume2aseetdownload::Extract(QString zipToUnpack, QString unpackDirectory) {
  if (!loadingScn->active()) loadingScn->Show();
  DownloadPercent->SetText(tr("Unpacking..."));
  // A few milliseconds a frame keep the screen moving while a large archive is written out.
  Extraction extraction(zipToUnpack, unpackDirectory, password_);
  while (extraction.Step(0.008) == Extraction::State::Running) co_await NextFrame{};
  busy_ = false;
  for (const QString& skipped : extraction.skipped())
    LogWarning("archive entry not extracted, it would leave the content folder: " + skipped);
  loadingScn->SetActive(false);
  // A completed extraction is not enough: an archive that lacks the quiz file or the package
  // counts as damaged. Skipped entries are only logged, and matter here only if one of these two
  // files is missing as a result.
  if (extraction.state() == Extraction::State::Done && QFile::exists(quizFile_) &&
      QFile::exists(packageFile_)) {
    hooks_.StartLeveltoPLay();
    co_return;
  }
  if (extraction.failure() == Extraction::Failure::Storage) {
    // The archive may be sound: keep it, so that the next tap only unpacks it again.
    LogWarning("extraction failed for lack of space: " + extraction.error());
    // A half-written folder might already hold the quiz file, and the next tap would then start
    // the level from it.
    QDir(extractedfilepath).removeRecursively();
    ShowError(
        tr("There is not enough space on this device to unpack the level. Free some space and tap "
           "the level again."));
    co_return;
  }
  LogWarning("extraction failed: " + (extraction.error().empty()
                                          ? std::string("the archive lacks the level's files")
                                          : extraction.error()));
  // With the archive gone too, the next tap takes the download branch.
  RemoveContent(zipToUnpack, extractedfilepath);
  ShowError(tr("The level's download was damaged and has been removed. Tap the level to download it again."));
}

void Volume2aseetdownload::HideV2nonetpanel() {
  if (Nonetpanel->active()) Nonetpanel->Hide();
}

void Volume2aseetdownload::showV2nonetpanel() { Nonetpanel->Show(); }

void Volume2aseetdownload::HideErrorPanel() {
  if (ErrorPanel->active()) ErrorPanel->Hide();
}

void Volume2aseetdownload::ShowError(const QString& text) {
  ErrorText->SetText(text);
  ErrorPanel->Show();
}

}  // namespace km
