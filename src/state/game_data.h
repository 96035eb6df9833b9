#pragma once
// The central state that outlives scenes: it owns one object per topic and hands each what it needs.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <memory>

#include "platform/behaviour.h"
#include "platform/widgets.h"
#include "state/attempt_queue.h"
#include "state/attempt_upload.h"
#include "state/connectivity.h"
#include "state/level_play.h"
#include "state/level_results.h"
#include "state/player_record.h"
#include "state/progress.h"
#include "state/score_card.h"
#include "state/session.h"
#include "state/sound_switches.h"
#include "state/tuning.h"

namespace km {

class Disk;
class Http;
class KeyValueStore;

/// Owner of the session, tuning, progress, the level in play, the attempt queue and its upload.
class GameData : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the app")
  KM_WIDGET(Label, usernameHome)
  KM_WIDGET(Label, userranktext)
  KM_WIDGET(Label, UserIdText)
  KM_WIDGET(Label, usernameUserDetails)
  KM_WIDGET(Label, AppversionOfHome)
  KM_WIDGET(Label, AppversionOfLogin)
  Q_PROPERTY(km::AttemptUpload* upload READ upload CONSTANT)
  Q_PROPERTY(km::SoundSwitches* switches READ switches CONSTANT)

 public:
  /// What the state is configured with.
  struct Config {
    QString dataDir;     // the persistent data folder
    QString server;      // base address, ending with "/"
    QString appKey;      // sent as "h_kg"
    QString appVersion;  // the installed version
    std::function<std::optional<QString>(const QString&)> credentialPlain;
  };

  GameData(Engine& engine, KeyValueStore& store, Http& http, Disk& disk, Config config, QObject* parent);
  ~GameData() override;

  /// The registered central state, or nullptr.
  static GameData* Instance();

  Session session;
  Tuning tuning;
  Progress progress;
  LevelInPlay level;

  AttemptQueue& queue() { return queue_; }
  LevelResults& results() { return results_; }
  ScoreCard& scores() { return scores_; }
  PlayerRecord& record() { return record_; }
  Connectivity& connectivity() { return *connectivity_; }
  AttemptUpload* upload() { return upload_; }
  SoundSwitches* switches() { return switches_; }

  QString IPServer() const { return config_.server; }
  QString LoginH_KGKey() const { return config_.appKey; }
  QString Persistentpath() const { return config_.dataDir; }

  /// Re-creates the per-level arrays and short codes before the server's configuration is read.
  void Decalrevariables();
  void HeaderUsernameString(const QString& name);
  /// Deletes the folders extracted from level archives; the archives stay.
  void Delete_Decrypted_AssetBundleFolders();
  /// For trying the multiple-choice screens: the tenth Volume 3 level becomes a sample quiz of 25
  /// questions. Nothing in play calls it.
  void AddMCQDataForTesting();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  KeyValueStore& store_;
  Config config_;
  ScoreCard scores_;
  AttemptQueue queue_;
  LevelResults results_;
  PlayerRecord record_;
  Connectivity* connectivity_;
  AttemptUpload* upload_;
  SoundSwitches* switches_;
};

}  // namespace km
