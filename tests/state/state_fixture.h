#pragma once
// The game state's topics put together over a store and a folder of their own, without the engine.

#include <QTemporaryDir>

#include "platform/clock.h"
#include "platform/store.h"
#include "state/attempt_queue.h"
#include "state/disk.h"
#include "state/file_cipher.h"
#include "state/level_play.h"
#include "state/level_results.h"
#include "state/progress.h"
#include "state/score_card.h"
#include "state/session.h"
#include "state/store_arrays.h"
#include "state/tuning.h"

namespace km {

/// A disk whose n-th write from now fails (0: none fails).
class FailingDisk : public Disk {
 public:
  using Disk::Disk;
  int failAt = 0;
  int writes = 0;
  bool Write(const QString& path, const QByteArray& bytes) override {
    ++writes;
    if (failAt != 0 && writes == failAt) return false;
    return Disk::Write(path, bytes);
  }
  bool Remove(const QString& path) override {
    ++writes;
    if (failAt != 0 && writes == failAt) return false;
    return Disk::Remove(path);
  }
};

struct StateFixture {
  /// Over `folder`, or over a fresh folder of its own.
  explicit StateFixture(const QString& folder = {}) : path(folder.isEmpty() ? own.path() : folder) {
    Setup();
  }

  QTemporaryDir own;
  QString path;
  KeyValueStore store{path + "/store"};
  Encryption encryption{cipher_defaults::kFileKeyText, cipher_defaults::kFileSaltHex};
  FailingDisk disk{Disk::Through(encryption)};
  Clock clock;
  Session session;
  Tuning tuning;
  Progress progress;
  LevelInPlay level;
  AttemptQueue queue{store, disk, session, tuning, progress, level, path};
  LevelResults results{store, clock, progress, level, tuning, session, queue};
  ScoreCard scores{store, progress, tuning, session};

  void Setup() {
    session.userName = "mate";
    session.token = "t1";
    session.userId = "7";
    session.ApplicationVersion = "1.0.0";
    tuning.LevelCountFromSerevr = {5, 5, 10};
    tuning.IsVolume1Exist = tuning.IsVolume2Exist = tuning.IsVolume3Exist = true;
    tuning.LevelQuizIdArray = tuning.LevelCourseIdArray = QStringList(20, QString(""));
    for (int i = 0; i < 20; ++i) {
      tuning.LevelQuizIdArray[i] = QString("q%1").arg(i);
      tuning.LevelCourseIdArray[i] = QString("c%1").arg(i);
    }
  }

  /// Starts a level as the level map and the gameplay do: counts the attempt, then queues the placeholder.
  void Start(int volume, int lev, double at) {
    level.selectedVol = volume;
    level.selectedLev = lev;
    auto view = progress.View(volume);
    Reach(view->attempts, lev - 1);
    ++view->attempts[lev - 1];
    StoreArrays::SetIntArray(store, view->keys.attempts, view->attempts);
    level.startTime = at;
    level.score = 0;
    level.TempCollectBonus = 0;
    level.quizQuestionListAnsforSubmit = Json::array();
    queue.FirstAteemptFile();
  }

  Json Document(const QString& path) {
    auto text = disk.ReadEncrypted(path);
    if (!text) return Json();
    return ParseJson(*text).value_or(Json());
  }
};

}  // namespace km
