/*
 * Builds the objects that hold the game's state, links them by callbacks and registers one
 * GameData as the shared instance. A booked level goes from the results to the queue, whose
 * callback starts the upload. Awake resets the run and session values, Start clears extracted
 * asset folders, and Update does work only in the registered copy.
 */
#include "state/game_data.h"

#include <QDir>
#include <QFile>
#include <QPointer>

#include "platform/engine.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/store.h"

namespace km {
namespace {

// A QPointer turns null when its object is destroyed, so Instance() then gives nullptr and the
// next copy to run Awake registers.
QPointer<GameData> registered;

}  // namespace

// Members are built in the order the header declares them, not the order written here. Several
// take references to earlier ones: results_ needs queue_, and upload_ dereferences connectivity_,
// so moving a declaration can hand out an unbuilt object.
GameData::GameData(Engine& engine, KeyValueStore& store, Http& http, Disk& disk, Config config,
                   QObject* parent)
    : Behaviour(engine, parent),
      store_(store),
      config_(std::move(config)),
      scores_(store, progress, tuning, session, this),
      queue_(store, disk, session, tuning, progress, level, config_.dataDir),
      results_(store, engine.clock(), progress, level, tuning, session, queue_),
      record_(store, disk, session, tuning, progress, level, config_.dataDir, config_.credentialPlain),
      connectivity_(new Connectivity(engine, http, config_.server, this)),
      upload_(new AttemptUpload(engine, http, store, disk, session, level, queue_, scores_, *connectivity_,
                                config_.dataDir, this)),
      switches_(new SoundSwitches(store, level, this)) {
  queue_.onQueued = [this] { upload_->SubmitYourQuizfinal(); };
  results_.onProbe = [this] { connectivity_->IsInternetConnection(); };
  connect(upload_, &AttemptUpload::profileRefreshed, this,
          [this](const QString&, const QString& rank, const QString& name) {
            userranktext->SetText(QStringLiteral("Rank: ") + rank);
            usernameHome->SetText(name);
            usernameUserDetails->SetText(name);
          });
}

GameData::~GameData() = default;

void GameData::Update() {
  if (registered == this) switches_->Follow();
}

GameData* GameData::Instance() { return registered; }

void GameData::AddMCQDataForTesting() {
  QFile file(QStringLiteral(":/qt/qml/Keelmark/State/data/sample_mcq.json"));
  const auto sample = file.open(QIODevice::ReadOnly) ? ParseJson(file.readAll().toStdString()) : std::nullopt;
  if (!sample) return;
  while (tuning.vol3Data.size() < 10) tuning.vol3Data.append(Volume3_Lev{});
  // The padding above makes index 9 exist; only that entry's questions are replaced, its other
  // fields stay.
  tuning.vol3Data[9].voyage_quizDetails = Volume3_Lev::FromJson(*sample).voyage_quizDetails;
}

void GameData::Awake() {
  // A later copy made by the home scene runs these steps too, then goes at the end of the frame.
  if (!registered)
    registered = this;
  else if (registered != this)
    engine().Destroy(this);
  engine().KeepAcrossScenes(this);
  // A copy marked for destruction also gets here; it resets its own level, session and tuning, not
  // those of the registered one.
  level.score = 0;
  level.TempCollectBonus = 0;
  level.CompTimeinQue = 0;
  level.correctAns = 0;
  level.lifeLineUsed = level.FreezeCount = level.HintCount = level.AttemptCount = 0;
  session.signoutOtherDevices = session.IsAbletoTakeScreenShot = session.isUserSSO = false;
  session.IsAbletoEditProfile = true;
  tuning.TotalLevels = 10;
  session.ApplicationVersion = config_.appVersion;
  tuning.ResetTuningArrays();
  AppversionOfHome->SetText(QStringLiteral("(v") + session.ApplicationVersion + QLatin1Char(')'));
  AppversionOfLogin->SetText(AppversionOfHome->text());
  session.offlineOrganization = QStringLiteral("Caldmoor");
  store_.SetString(QStringLiteral("cancel_account_deletion"), QStringLiteral("false"));
  store_.SetString(QStringLiteral("cancel_account_deletion_otp"), QString(""));
}

void GameData::Start() { Delete_Decrypted_AssetBundleFolders(); }

void GameData::Decalrevariables() {
  // Fresh lists replace the old ones, so earlier values are lost and indexes 0 to 9 are valid
  // whatever the lists held before.
  progress.ClearLevelScores = progress.ClearLevelScores_Vol2 = QList<float>(10, 0);
  progress.tobesynced_Vol1 = progress.tobesynced_Vol2 = progress.tobesynced_vol3 = QList<bool>(10, false);
  progress.isLevClear_vol1 = progress.isLevClear_vol2 = QList<bool>(10, false);
  tuning.max_mark_question = QList<int>(20, 0);
  progress.LevelAttempts_Vol2 = QList<int>(10, 0);
  tuning.ResetShortNames();
}

void GameData::HeaderUsernameString(const QString& name) { usernameHome->SetText(name); }

void GameData::Delete_Decrypted_AssetBundleFolders() {
  QDir folder(config_.dataDir + QStringLiteral("/AssetBundle"));
  // Before the first download there is nothing to delete.
  if (!folder.exists()) return;
  // removeRecursively() stands left of && in the loop, so one folder that fails does not stop the
  // others from being removed. Only directories are listed, hidden ones included, so files lying
  // beside them stay.
  bool ok = true;
  for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
    ok = QDir(folder.filePath(name)).removeRecursively() && ok;
  if (!ok) LogError("Something went wrong during Asset bundle File Deletion from persistent path");
}

}  // namespace km
