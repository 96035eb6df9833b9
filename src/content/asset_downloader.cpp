/*
 * Takes a level from its encrypted package to a filled LoadedLevel in the hands of the gameplay
 * hooks. Start fixes the names and calls Load, which either calls a hook directly or leads to
 * DecryptFile and its detached thread. That thread reports only through the atomics of the shared
 * Job; Update polls them once a frame and starts LoadAssetBundle, which ends in Hand or Fail.
 * Widgets are touched on the engine's side only, never by the worker.
 */
#include "content/asset_downloader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <thread>

#include "content/package_cipher.h"
#include "platform/log.h"
#include "state/level_play.h"

namespace km {

/// One decryption, shared by the loader and its worker thread, so that either may end first.
struct AssetDownloader::Job {
  // The paths and the key are set before the thread starts and not changed afterwards, so both
  // sides read them without a lock.
  QString inputFile, outputFile;
  std::string keyPassword;
  std::atomic<qint64> written{0};
  std::atomic<bool> fileDecryptionCompleted{false};  // set after the output is closed
  std::atomic<bool> failed{false};
  // Goes one way only, from false to true; a new decryption gets a new Job instead of a reset
  // flag.
  std::atomic<bool> abandoned{false};
  package_cipher::Failure failure;  // written before `failed` is set

  // Runs on the worker thread and sets exactly one of `failed` and `fileDecryptionCompleted`. The
  // release stores pair with the acquire exchanges in Update, so that `failure` is complete by the
  // time the loader reads it.
  void Run() {
    if (auto f = package_cipher::DecryptFile(inputFile, outputFile, keyPassword, &written, &abandoned)) {
      failure = *f;
      failed.store(true, std::memory_order_release);
      return;
    }
    fileDecryptionCompleted.store(true, std::memory_order_release);
    // The loader may have gone while the last bytes were written; then the copy is this side's to delete.
    if (abandoned.load()) QFile::remove(outputFile);
  }
};

// The level and the encryption are kept as references and must outlive the loader. The names are
// not formed here but in Start, from the level selected at that moment.
AssetDownloader::AssetDownloader(Engine& engine, const LevelInPlay& level, const Encryption& encryption,
                                 QString dataDir, std::string keyText, Hooks hooks, QObject* parent)
    : Behaviour(engine, parent),
      level_(level),
      encryption_(encryption),
      dataDir_(std::move(dataDir)),
      keyText_(std::move(keyText)),
      hooks_(std::move(hooks)) {}

AssetDownloader::~AssetDownloader() {
  // A worker still writing stops and removes its output itself; a finished copy is removed here.
  if (job_) {
    // The flag must be set before the file is removed. If the worker finishes in between, it then
    // sees the flag and deletes the copy; if it looked before the flag was set, the output was
    // already closed and the removal here gets it.
    job_->abandoned.store(true);
    QFile::remove(job_->outputFile);
  }
  // Null when Start has not run.
  if (names_) QFile::remove(names_->decryptedPackage);
}

void AssetDownloader::Start() {
  selectedLev = level_.selectedLev;
  names_ = std::make_unique<ContentNames>(dataDir_, level_.selectedVol, selectedLev);
  // Shown before Load, because the branches of Load that need no package take the screen down
  // again.
  loadingScn->SetActive(true);
  if (hooks_.HidePlayArea) hooks_.HidePlayArea();
  Load();
}

void AssetDownloader::Load() {
  const int v = names_->volume, l = names_->level;
  if (v == 3 && l == 10) {
    // Its questions come with the configuration: nothing to wait for.
    if (hooks_.LoadMCQQuestionsData) hooks_.LoadMCQQuestionsData();
    loadingScn->SetActive(false);
  } else if (v == 1 && (l == 1 || l == 2)) {
    if (hooks_.LoadPrefab) hooks_.LoadPrefab();
    loadingScn->SetActive(false);
  } else if (ContentNames::HasArchive(v, l)) {
    StartAssetBundleDescription();
  }
}

void AssetDownloader::StartAssetBundleDescription() {
  QDir().mkpath(names_->extraFolder);
  QDir().mkpath(names_->decryptedFilePath);
  if (QFile::exists(names_->encryptedPackage)) {
    // Read before the worker starts, as Update divides by it to get the percentage.
    encryptedFileSize = double(QFileInfo(names_->encryptedPackage).size());
    DecryptFile(names_->encryptedPackage, names_->decryptedPackage, keyText_);
    return;
  }
  // Leftovers of the older whole-volume layout go with it.
  const QString stem = names_->moduleFilePath + QStringLiteral("/V%1AssetBundle").arg(names_->volume);
  // For volume 2 these are V2AssetBundle.zip and the folder V2AssetBundle. Removing what does not
  // exist only returns false, which is ignored.
  QFile::remove(stem + ".zip");
  QDir(stem).removeRecursively();
  Fail(tr("This level's content is missing."));
}

// The result is always true and says only that the worker was started; success or failure arrives
// later through Update.
bool AssetDownloader::DecryptFile(const QString& inputFile, const QString& outputFile,
                                  const std::string& keyPassword) {
  if (job_) {  // an earlier decryption is not wanted any more
    job_->abandoned.store(true);
    QFile::remove(job_->outputFile);
  }
  // A fresh Job keeps a late result of the abandoned worker away from Update, which looks only at
  // the current one.
  job_ = std::make_shared<Job>();
  job_->inputFile = inputFile;
  job_->outputFile = outputFile;
  job_->keyPassword = keyPassword;
  // The worker holds the job, never the loader: leaving the scene mid-way touches nothing that is gone.
  std::thread([job = job_] { job->Run(); }).detach();
  decryptStart = true;
  return true;
}

void AssetDownloader::Update() {
  if (!job_) return;
  // The exchange clears the flag as it reads it. With a plain load, every later frame would start
  // LoadAssetBundle again.
  if (job_->fileDecryptionCompleted.exchange(false, std::memory_order_acquire)) {
    decryptStart = false;
    StartRoutine(LoadAssetBundle());
    return;
  }
  if (job_->failed.exchange(false, std::memory_order_acquire)) {
    decryptStart = false;
    LogWarning("decryption failed: " + job_->failure.error);
    if (job_->failure.storage)
      Fail(tr("There is not enough space on this device to open the level."), true);
    else
      Fail(tr("This level's content could not be opened."));
    return;
  }
  if (decryptStart && encryptedFileSize > 0) {
    // With 3,000,000 bytes written of 12,000,000 this gives 0.25 * 100, shown as 25%. A slightly
    // stale count does no harm to a display, so a relaxed load is enough.
    const int p = int(double(job_->written.load(std::memory_order_relaxed)) / encryptedFileSize * 100);
    DownloadPercent->SetText(QStringLiteral("Initializing....%1%").arg(p));
  }
}

// Package errors are gathered in `problem` instead of ending the routine at once, so that success
// and failure both pass the one place that deletes the decrypted copy.
Routine AssetDownloader::LoadAssetBundle() {
  LoadedLevel loaded;
  loaded.volume = names_->volume;
  loaded.level = names_->level;
  PackageReader package;
  std::string problem;
  auto pictures = std::make_shared<LevelPictures>();
  try {
    if (auto e = package.Open(PlainCopy())) throw std::runtime_error(*e);
    auto object = package.LoadObject(names_->colliderString);
    if (!object || !object->root)
      throw std::runtime_error("the package has no " + names_->colliderString.toStdString());
    loaded.levelObject = std::move(object->root);
    loaded.lists = std::move(object->lists);
    if (!names_->ArrowName().isEmpty()) {
      // The arrow is optional: if the package lacks it, arrowObject stays empty and loading goes
      // on, whereas a missing collider object refuses the package.
      if (auto arrow = package.LoadObject(names_->ArrowName())) loaded.arrowObject = std::move(arrow->root);
    }
  } catch (const std::exception& e) {
    problem = e.what();
  }
  // One picture a frame: reading them keeps no frame waiting, and decoding waits until one is shown.
  for (const QString& name : problem.empty() ? package.PictureNames() : QStringList()) {
    PackageReader::Picture picture;
    if (auto e = package.ReadPicture(name, picture)) {
      problem = *e;
      break;
    }
    pictures->Add(std::move(picture));
    co_await NextFrame{};
  }
  // The copy can go only now, when the object and the pictures have been read from it. Fail may
  // remove it a second time, without effect.
  QFile::remove(PlainCopy());
  if (!problem.empty()) {
    LogWarning("content package refused: " + problem);
    Fail(tr("This level's content could not be opened."));
    co_return;
  }
  loaded.pictures = pictures;
  try {
    const Json quiz = ReadQuizFile(names_->quizFile, encryption_);
    const int v = names_->volume, l = names_->level;
    const std::size_t children = loaded.levelObject->children().size();
    // These levels use the drag format and have no count check. The others need at least one
    // question per child of the level object: with 12 children, 11 questions are refused and 12 or
    // more accepted.
    if (v == 3 && (l == 1 || l == 2 || l == 3 || l == 8)) {
      loaded.dragQuestions = ReadDragQuestions(quiz);
    } else if (v == 3) {
      loaded.defectQuestions = ReadQueDataOfDefects(quiz);
      if (loaded.defectQuestions.size() < children)
        throw QuizDataError("it has fewer questions than the level");
    } else {
      loaded.questions = ReadQueData(quiz);
      if (loaded.questions.size() < children) throw QuizDataError("it has fewer questions than the level");
    }
  } catch (const QuizDataError& e) {
    LogWarning(std::string("quiz data refused: ") + e.what());
    Fail(tr("This level's questions could not be read."));
    co_return;
  }
  Hand(loaded);
}

// The choice of hook must match the choice of quiz reader in LoadAssetBundle, since each reader
// fills a different list. Volume 3 level 8 has dragQuestions and goes to IntegratVol3AssetBundle;
// level 5 has defectQuestions and goes to IntegrateVol3SameQueType.
void AssetDownloader::Hand(LoadedLevel& loaded) {
  const int v = loaded.volume, l = loaded.level;
  const auto& setUp = v != 3                                   ? hooks_.IntegratVol2AssetBundle
                      : (l == 1 || l == 2 || l == 3 || l == 8) ? hooks_.IntegratVol3AssetBundle
                                                               : hooks_.IntegrateVol3SameQueType;
  try {
    // Served before the set-up runs, so that the set-up can already ask for this level's pictures.
    LevelPictureProvider::Serve(loaded.pictures);
    if (setUp) setUp(loaded);
    loadingScn->SetActive(false);
  } catch (const std::exception& e) {
    LogWarning(std::string("level set-up refused the content: ") + e.what());
    Fail(tr("This level's content could not be opened."));
  }
}

// Follows the job's own output path once there is a job; before that it needs names_, so Start
// must have run.
QString AssetDownloader::PlainCopy() const { return job_ ? job_->outputFile : names_->decryptedPackage; }

void AssetDownloader::Fail(const QString& message, bool keepArchive) {
  QFile::remove(PlainCopy());
  // Damaged content is removed whole, so that the next tap downloads it afresh.
  if (!keepArchive) QFile::remove(names_->destinationFile);
  // The folder goes even when the archive is kept. The check on the level map then finds an
  // archive without its folder and unpacks it again, with no new download.
  QDir(names_->extractedfilepath).removeRecursively();
  loadingScn->SetActive(false);
  ContentErrorText->SetText(message + u' ' + tr("Tap the level again to download it afresh."));
  // Replaces the text set just above, as freeing space is what helps here, not a download.
  if (keepArchive) ContentErrorText->SetText(message + u' ' + tr("Free some space and tap the level again."));
  ContentErrorPanel->Show();
}

void AssetDownloader::OnClkBackToLevels() {
  ContentErrorPanel->SetActive(false);
  if (hooks_.leave) hooks_.leave();
}

}  // namespace km
