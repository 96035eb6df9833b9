/*
 * Stores quiz attempts in an encrypted file per user and tracks which may still be sent. A level's
 * start writes a failed placeholder, and its end swaps in the final record under the same key.
 * Every rewrite of the current queue goes through Write, which merges finals that are still
 * waiting and drops records the server already took. An upload takes a batch from ForUpload and
 * hands it back to Accepted once the server agrees. Waiting finals and accepted keys are forgotten
 * only after the disk has taken the change, so a failed write loses nothing held in memory.
 */
#include "state/attempt_queue.h"

#include <QTimeZone>
#include <cmath>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/store.h"
#include "state/disk.h"
#include "state/level_play.h"
#include "state/progress.h"
#include "state/session.h"
#include "state/store_arrays.h"
#include "state/tuning.h"

namespace km {
namespace {

std::string Std(const QString& text) { return text.toStdString(); }

// A missing member or one that is not a number, such as the text "3", reads as 0.
int IntMember(const Json& record, const char* key) {
  auto it = record.find(key);
  return it != record.end() && it->is_number() ? it->get<int>() : 0;
}

// Hatch-cover levels of Volume 3 report their own result; the others are voyages.
bool IsCourseLevel(int volume, int level) { return volume == 3 && (level <= 3 || level == 8 || level == 10); }

}  // namespace

// KeyOf finds a record again by volume, level, attemptno and timestart, and placeholders are known
// by their quizstatus. Renaming one of these members would cut stored records off from their
// finals.
Json SubmitQuizData::ToJson() const {
  return Json{{"volume", volume},
              {"volumeScore", volumeScore},
              {"noofquestioncorrect", noofquestioncorrect},
              {"attemptno", attemptno},
              {"timestart", timestart},
              {"timefinish", timefinish},
              {"quizstate", Std(quizstate)},
              {"quizid", Std(quizid)},
              {"userid", Std(userid)},
              {"tokenid", Std(tokenid)},
              {"totalmarks", Std(totalmarks)},
              {"quizstatus", Std(quizstatus)},
              {"courseid", Std(courseid)},
              {"level", level},
              {"bonus_credits", JsonFloat(bonus_credits)},
              {"userPlayReqdForQuiz", userPlayReqdForQuiz},
              {"resetcourse", resetcourse},
              {"version", Std(version)}};
}

AttemptQueue::AttemptQueue(KeyValueStore& store, Disk& disk, const Session& session, const Tuning& tuning,
                           Progress& progress, LevelInPlay& level, QString dataDir)
    : store_(store),
      disk_(disk),
      session_(session),
      tuning_(tuning),
      progress_(progress),
      level_(level),
      dataDir_(std::move(dataDir)) {}

namespace {

// Turns ".../quizDataV2.txt" into ".../quizDataV2.sent", beside the queue it belongs to.
QString SentPath(const QString& path) {
  return path.left(path.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".sent");
}

}  // namespace

// Reads the list from disk the first time a path is asked for and from memory after that. The
// reference stays valid while other paths are added, as map nodes do not move.
std::set<AttemptQueue::Key>& AttemptQueue::AcceptedOf(const QString& path) {
  auto [it, fresh] = accepted_.try_emplace(path);
  if (fresh)
    if (auto text = disk_.Read(SentPath(path)))
      for (const QByteArray& line : text->split('\n')) {
        // A line reads like "3:2:1:1700000000". The empty piece after the last newline splits into
        // one part, not four, and is skipped.
        const QList<QByteArray> parts = line.split(':');
        if (parts.size() == 4)
          it->second.insert({parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toDouble()});
      }
  return it->second;
}

// Rewrites the whole list. An empty set removes the file instead of leaving an empty one.
bool AttemptQueue::KeepAccepted(const QString& path) {
  const std::set<Key>& keys = AcceptedOf(path);
  if (keys.empty()) return disk_.Remove(SentPath(path));
  QByteArray text;
  // The start time is written without decimals, so it must be whole seconds for the key to compare
  // equal when read back.
  for (const Key& key : keys)
    text += QStringLiteral("%1:%2:%3:%4\n")
                .arg(key.volume)
                .arg(key.level)
                .arg(key.attemptno)
                .arg(key.timestart, 0, 'f', 0)
                .toLatin1();
  return disk_.Write(SentPath(path), text);
}

// The level being played keeps its record even if its key is in the accepted set.
void AttemptQueue::DropAccepted(const QString& path, std::vector<Json>& records) {
  const std::set<Key>& accepted = AcceptedOf(path);
  if (accepted.empty()) return;
  std::erase_if(records, [&](const Json& r) {
    return accepted.count(KeyOf(r)) && !(running_ && KeyOf(r) == *running_);
  });
}

// Follows the user signed in at the moment of the call. Code that waits for an answer must hold on
// to the path it began with.
QString AttemptQueue::CurrentPath() const {
  return SafePath(dataDir_ + QStringLiteral("/UserInfo"), session_.userName) +
         QStringLiteral("/QuizDetail/V2/quizDataV2.txt");
}

QString AttemptQueue::OlderPath() const {
  return SafePath(dataDir_ + QStringLiteral("/UserInfo"), session_.userName) +
         QStringLiteral("/QuizDetail/quizData.txt");
}

// Whole seconds, rounded down: 1700000000999 milliseconds become 1700000000.
double AttemptQueue::ConvertToUnixTimestamp(const QDateTime& local) {
  return std::floor(double(local.toUTC().toMSecsSinceEpoch()) / 1000.0);
}

int AttemptQueue::firstquecount() const { return store_.GetInt(QStringLiteral("firstquecount")); }
int AttemptQueue::savingofflinedatacount() const {
  return store_.GetInt(QStringLiteral("savingofflinedatacount"));
}

// The identity of one attempt. A placeholder and its final match only while the level, its attempt
// count and its start time stay the same between the two Build calls.
AttemptQueue::Key AttemptQueue::KeyOf(const Json& record) {
  auto start = record.find("timestart");
  return {IntMember(record, "volume"), IntMember(record, "level"), IntMember(record, "attemptno"),
          start != record.end() && start->is_number() ? start->get<double>() : 0};
}

// Reads the level, progress and session as they stand now, so the caller sets quizstatus and the
// other results first. Levels count from 1 and the lists from 0: level 5 is index 4.
Json AttemptQueue::Build(bool placeholder) const {
  const int v = level_.selectedVol, l = level_.selectedLev, i = l - 1;
  auto view = progress_.View(v);
  // In Volume 3 every placeholder takes its figures from the course, but only the course levels do
  // so at their end. Level 5 therefore starts with course figures and finishes with those of
  // level_ and progress_, while level 8 uses the course both times. Without a connected course the
  // figures are 0.
  const bool fromCourse = v == 3 && (placeholder || IsCourseLevel(v, l));
  const int global = tuning_.GlobalIndex(v, l);
  SubmitQuizData header;
  header.volume = v;
  header.volumeScore = progress_.VolumeScores.value(v - 1);
  header.noofquestioncorrect =
      fromCourse ? (course_ ? course_->corectedQue() : 0) : progress_.noofQuestionCorrect.value(i);
  header.attemptno = view ? view->attempts.value(i) : 0;
  header.timestart = level_.startTime;
  header.timefinish = fromCourse ? (course_ ? course_->endTime() : 0) : level_.endTime;
  header.quizstate = placeholder || v == 3 ? QStringLiteral("finished") : level_.quizstate;
  header.quizid = tuning_.LevelQuizIdArray.value(global);
  header.userid = session_.userId;
  header.tokenid = session_.token;
  header.totalmarks = QString::number(view ? view->best.value(i) : 0);
  header.quizstatus = level_.quizstatus;
  header.courseid = tuning_.LevelCourseIdArray.value(global);
  header.level = l;
  if (fromCourse)
    header.bonus_credits = course_ ? course_->earnedBonusCredits() : 0;
  else
    header.bonus_credits = view ? view->bonus.value(i) : 0;
  header.version = session_.ApplicationVersion;
  // The answers follow the header. SubmitYourQuizfinal empties that list, so a final record must
  // be built before the upload is started.
  Json record = header.ToJson();
  record["questions"] =
      level_.quizQuestionListAnsforSubmit.is_array() ? level_.quizQuestionListAnsforSubmit : Json::array();
  return record;
}

// Marks the level as failed before it is played. If play never reaches SubmitYourQuiz, this record
// stays queued and counts as a failed attempt.
void AttemptQueue::FirstAteemptFile() {
  level_.IsLevelFailed = true;
  level_.quizstatus = QStringLiteral("failed");
  Json record = Build(true);
  // Set before the write, because DropAccepted spares the running record by this key and ForUpload
  // holds it back.
  running_ = KeyOf(record);
  auto records = Load(CurrentPath());
  if (!records) {
    LogError("The attempt queue could not be read; the placeholder was not queued");
    return;
  }
  records->push_back(std::move(record));
  // From zero, a first start gives firstquecount 1 and savingofflinedatacount 0, and its end makes
  // the latter 1. A second start raises both to 2, and its end gives 2 and 3.
  if (firstquecount() != 0)
    store_.SetInt(QStringLiteral("savingofflinedatacount"), savingofflinedatacount() + 1);
  store_.SetInt(QStringLiteral("firstquecount"), firstquecount() + 1);
  const bool written = Write(CurrentPath(), *records);
  if (!written) LogError("The attempt queue could not be written at the level's start");
  // After a successful Write, records equals the file's content and saves reading it again.
  // Otherwise SyncMarks loads the queue itself.
  SyncMarks(written ? &*records : nullptr);
}

bool AttemptQueue::SubmitYourQuiz() {
  // The final joins the waiting list before the disk is touched. Write merges it from there, and a
  // failed load or write leaves it there for the next try.
  unwritten_[CurrentPath()].push_back(Build(false));
  // From here the placeholder is held back by the waiting final, if that could not be written, and
  // no longer by running_.
  running_.reset();
  store_.SetInt(QStringLiteral("savingofflinedatacount"), savingofflinedatacount() + 1);
  auto records = Load(CurrentPath());
  const bool written = records && Write(CurrentPath(), *records);
  if (!written)
    LogError("The attempt queue could not be written at the level's end; kept for the next write");
  SyncMarks(written ? &*records : nullptr);
  // Called even after a failed write, as older records may still be ready to send.
  if (onQueued) onQueued();
  return written;
}

// Changes only the given records. The waiting list is left as it is, since Records uses this just
// to look; Write clears it.
void AttemptQueue::Apply(const QString& path, std::vector<Json>& records) const {
  auto pending = unwritten_.find(path);
  if (pending == unwritten_.end()) return;
  for (const Json& final : pending->second) {
    const Key key = KeyOf(final);
    // Searches from the end, so the newest failed record with this key is replaced. If there is
    // none, the final is appended.
    auto placeholder = std::find_if(records.rbegin(), records.rend(), [&](const Json& r) {
      return KeyOf(r) == key && r.value("quizstatus", std::string()) == "failed";
    });
    if (placeholder != records.rend())
      *placeholder = final;
    else
      records.push_back(final);
  }
}

// Finals are merged before accepted records are dropped, so a waiting final whose key was already
// accepted goes as well. On return, records holds what was meant for the file, even after a
// failure.
bool AttemptQueue::Write(const QString& path, std::vector<Json>& records) {
  Apply(path, records);
  DropAccepted(path, records);
  bool ok = false;
  // An empty queue is a missing file, which Accepted relies on when it resets the counters.
  if (records.empty()) {
    ok = disk_.Remove(path);
    if (ok) known_.erase(path);
  } else {
    Json document = {{"attempts", Json(records)}};
    QByteArray stored = disk_.Encrypted(DumpJson(document));
    ok = disk_.Write(path, stored);
    if (ok) known_[path] = {std::move(stored), records};
  }
  // Waiting finals and accepted keys stay in place, and the next Write tries them again.
  if (!ok) return false;
  unwritten_.erase(path);
  // The keys may go only now that the file no longer holds their records. Cleared before a failed
  // write, they would let those records be sent twice.
  if (!AcceptedOf(path).empty()) {
    AcceptedOf(path).clear();
    if (!KeepAccepted(path)) LogWarning("A list of sent attempts could not be removed; it is harmless");
  }
  return true;
}

// An empty list means there is no queue yet or a damaged one was moved away. Nothing at all means
// the file is still there but unusable, and callers must not write over it.
std::optional<std::vector<Json>> AttemptQueue::Load(const QString& path) {
  if (!disk_.Exists(path)) return std::vector<Json>{};
  auto stored = disk_.Read(path);
  // Comparing the stored bytes, not just the path, also notices a file that was changed elsewhere.
  if (stored)
    if (auto known = known_.find(path); known != known_.end() && known->second.stored == *stored)
      return known->second.records;
  auto text = stored ? disk_.Decrypted(*stored) : std::nullopt;
  auto document = text ? ParseJson(*text) : std::nullopt;
  if (document && document->is_object() && document->contains("attempts") &&
      (*document)["attempts"].is_array()) {
    std::vector<Json> records;
    // Array elements that are not objects are left out, and so disappear from the file at the next
    // Write.
    for (Json& r : (*document)["attempts"])
      if (r.is_object()) records.push_back(std::move(r));
    known_[path] = {*stored, records};
    return records;
  }
  known_.erase(path);
  // A damaged queue would block every later level: keep it aside, untouched, and begin anew.
  auto aside = disk_.SetAside(path);
  if (!aside) return std::nullopt;
  LogError(QStringLiteral("The attempt queue could not be read and was set aside as ") + *aside);
  return std::vector<Json>{};
}

// Shows the queue as the next Write would leave it, without writing. A queue that could not be
// loaded looks empty here.
std::vector<Json> AttemptQueue::Records(const QString& path) {
  auto records = Load(path);
  if (!records) return {};
  Apply(path, *records);
  DropAccepted(path, *records);
  return *records;
}

std::optional<AttemptQueue::Batch> AttemptQueue::ForUpload(const QString& path) {
  auto records = Load(path);
  if (!records) return std::nullopt;
  // Only failed records under these keys are withheld: the placeholder of the running level, and
  // one whose final still waits. Other records with the same key may go.
  std::set<Key> held;
  if (running_) held.insert(*running_);
  if (auto pending = unwritten_.find(path); pending != unwritten_.end())
    for (const Json& final : pending->second) held.insert(KeyOf(final));
  DropAccepted(path, *records);
  Batch batch{path, {}, {}};
  Json sent = Json::array();
  for (const Json& record : *records) {
    std::string text = DumpJson(record);
    if (held.count(KeyOf(record)) && record.value("quizstatus", std::string()) == "failed") continue;
    sent.push_back(record);
    batch.records.push_back(std::move(text));
  }
  if (batch.records.empty()) return std::nullopt;
  batch.document = DumpJson(Json{{"attempts", sent}});
  return batch;
}

// The keys are saved beside the queue before the queue is rewritten. If the program stops in
// between, the next start reads them back and does not send the records again.
bool AttemptQueue::Accepted(const Batch& batch) {
  std::set<Key>& accepted = AcceptedOf(batch.path);
  for (const std::string& text : batch.records)
    if (auto record = ParseJson(text)) accepted.insert(KeyOf(*record));
  if (!KeepAccepted(batch.path)) LogWarning("The list of sent attempts could not be kept");
  bool ok = false;
  // Judged by the ending and not by CurrentPath, because another user may have signed in since the
  // batch was made.
  if (batch.path.endsWith(QStringLiteral("/V2/quizDataV2.txt"))) {
    auto records = Load(batch.path);
    ok = records && Write(batch.path, *records);
    // The counters belong to the present user's queue and start over only once nothing is left in
    // it.
    if (ok && batch.path == CurrentPath() && !disk_.Exists(batch.path)) {
      store_.SetInt(QStringLiteral("firstquecount"), 0);
      store_.SetInt(QStringLiteral("savingofflinedatacount"), 0);
    }
  } else {
    // The older queue is never written: once sent and accepted it goes as a whole.
    ok = disk_.Remove(batch.path);
    if (ok) {
      // Clearing the set first makes KeepAccepted delete the list file. If the queue could not be
      // removed, the keys stay and keep hiding its records.
      AcceptedOf(batch.path).clear();
      KeepAccepted(batch.path);
    }
  }
  return ok;
}

// An empty queue counts as success and is not written. A token is only replaced, never added to a
// record that has none.
bool AttemptQueue::Restamp() {
  auto records = Load(CurrentPath());
  if (!records) return false;
  if (records->empty()) return true;
  for (Json& record : *records) {
    if (!record.contains("volume")) record["volume"] = 1;
    if (record.contains("tokenid")) record["tokenid"] = Std(session_.token);
  }
  return Write(CurrentPath(), *records);
}

// Clears the marks of all three volumes, then sets them again from both queues, so a level whose
// last record has gone loses its mark.
void AttemptQueue::SyncMarks(const std::vector<Json>* current) {
  for (int v = 1; v <= 3; ++v) {
    auto view = progress_.View(v);
    view->tobesynced.fill(false);
  }
  const std::vector<Json> older = disk_.Exists(OlderPath()) ? Records(OlderPath()) : std::vector<Json>{};
  const std::vector<Json> fresh = current ? std::vector<Json>{} : Records(CurrentPath());
  for (const std::vector<Json>* list : {&older, current ? current : &fresh}) {
    for (const Json& record : *list) {
      // A record without a volume counts as Volume 1. One without a level gives index -1, hence
      // the Reach test before the mark is set.
      const int volume = record.contains("volume") ? IntMember(record, "volume") : 1;
      auto view = progress_.View(volume);
      const int i = IntMember(record, "level") - 1;
      if (view && Reach(view->tobesynced, i)) view->tobesynced[i] = true;
    }
  }
  progress_.SaveMarks(store_);
}

}  // namespace km
