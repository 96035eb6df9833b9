#pragma once
// Finished attempts as quiz submissions, queued in the user's encrypted queue file until the server
// has accepted them. The file is the truth: a level's start adds its placeholder record, its end
// replaces that placeholder, and an accepted upload removes exactly the records it sent.

#include <QDateTime>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/json.h"

namespace km {

class Disk;
class KeyValueStore;
class LevelInPlay;
class Progress;
class Session;
class Tuning;

/// The header of an attempt record, its members in their order on the wire.
struct SubmitQuizData {
  int volume = 0, volumeScore = 0, noofquestioncorrect = 0, attemptno = 0;
  double timestart = 0, timefinish = 0;
  QString quizstate, quizid, userid, tokenid, totalmarks, quizstatus, courseid;
  int level = 0;
  float bonus_credits = 0;
  bool userPlayReqdForQuiz = false, resetcourse = true;
  QString version;

  Json ToJson() const;
};

/// What a hatch-cover level reports of its own result; the course connects it.
class CourseResult {
 public:
  virtual ~CourseResult() = default;
  virtual int corectedQue() const = 0;
  virtual double endTime() const = 0;
  virtual float earnedBonusCredits() const = 0;
};

/// The queue of attempt records and its two files.
class AttemptQueue {
 public:
  AttemptQueue(KeyValueStore& store, Disk& disk, const Session& session, const Tuning& tuning,
               Progress& progress, LevelInPlay& level, QString dataDir);

  void SetCourseResult(const CourseResult* course) { course_ = course; }
  /// Called once a level's final record is queued: the upload starts.
  std::function<void()> onQueued;

  /// Queues the "failed" placeholder of the level whose play begins.
  void FirstAteemptFile();
  /// Queues the level's final record in place of its placeholder. False when it could not be
  /// written yet; it is then kept and written with the next change of the queue.
  bool SubmitYourQuiz();

  static double ConvertToUnixTimestamp(const QDateTime& local);

  QString CurrentPath() const;
  QString OlderPath() const;

  /// What an upload of one file sends: the document and the records in it.
  struct Batch {
    QString path;
    std::string document;
    std::vector<std::string> records;
  };
  /// The records of `path` that may be sent now (not the placeholder of a level being played or
  /// one whose final record is not yet written). Nothing when there is none.
  std::optional<Batch> ForUpload(const QString& path);
  /// The server accepted `batch`: removes its records from the file, once each. False when the file
  /// could not be written; the records are then removed at the next change.
  bool Accepted(const Batch& batch);

  /// Gives every record the current token and a volume (1 when it has none); rewrites the file.
  bool Restamp();
  /// Sets the unsent marks of exactly the levels that have a queued record; `current`, when given,
  /// is what the current queue file holds.
  void SyncMarks(const std::vector<Json>* current = nullptr);

  /// Records in `path`; a file that does not decrypt or parse is set aside and reads as empty.
  std::vector<Json> Records(const QString& path);

  int firstquecount() const;
  int savingofflinedatacount() const;

 private:
  struct Key {
    int volume, level, attemptno;
    double timestart;
    auto operator<=>(const Key&) const = default;
  };
  static Key KeyOf(const Json& record);
  Json Build(bool placeholder) const;
  /// Applies what is waiting and writes the file whole; false (nothing written) when it failed.
  bool Write(const QString& path, std::vector<Json>& records);
  std::optional<std::vector<Json>> Load(const QString& path);
  void Apply(const QString& path, std::vector<Json>& records) const;

  KeyValueStore& store_;
  Disk& disk_;
  const Session& session_;
  const Tuning& tuning_;
  Progress& progress_;
  LevelInPlay& level_;
  QString dataDir_;
  const CourseResult* course_ = nullptr;

  std::optional<Key> running_;  // the placeholder of the level being played
  // Per queue file: final records whose write failed, and accepted records whose removal was not yet
  // written. The accepted ones are also kept in a small file beside the queue, so that neither a
  // restart nor a sign-out, which wipes the store, lets them be sent again.
  std::map<QString, std::vector<Json>> unwritten_;
  // The records of each file as last read or written, with the stored bytes they came from: a file
  // whose bytes are unchanged need not be decrypted and parsed again.
  struct Known {
    QByteArray stored;
    std::vector<Json> records;
  };
  std::map<QString, Known> known_;
  std::map<QString, std::set<Key>> accepted_;
  std::set<Key>& AcceptedOf(const QString& path);
  bool KeepAccepted(const QString& path);
  void DropAccepted(const QString& path, std::vector<Json>& records);
};

}  // namespace km
