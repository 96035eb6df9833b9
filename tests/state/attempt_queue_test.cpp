/*
 * Checks that an attempt, once played, is neither lost nor doubled on its way from the game to the
 * server. Starting a level queues a placeholder on disk, ending it replaces that with the final
 * record, ForUpload takes a batch, and Accepted removes what the server has taken. The tests walk
 * this path through Queue and compare the file itself, first in single steps, then with a failing
 * write at each position, and last with seeded random sequences.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTimeZone>
#include <map>
#include <random>

#include "state_fixture.h"

namespace km {
namespace {

// The inherited constructors let a test open a queue over a folder of its choice, which the random
// mix uses to imitate a restart.
struct Queue : StateFixture {
  using StateFixture::StateFixture;
  // The branch on cleared decides the outcome; the scores 50 and 10 only go with it. The level
  // fields are set first because saving copies them into the record.
  void End(bool cleared) {
    level.quizstate = "finished";
    level.score = cleared ? 50 : 10;
    if (cleared)
      results.SaveGameClearData();
    else
      results.SaveFaileLevelData();
  }
  // Reads the file and not the queue's memory, so it shows what would survive a crash.
  std::vector<std::string> Statuses() {
    std::vector<std::string> list;
    const Json document = Document(queue.CurrentPath());
    for (const Json& r : document["attempts"]) list.push_back(r["quizstatus"]);
    return list;
  }
};

TEST(AttemptQueue, TheFinalRecordTakesItsPlaceholdersPlaceAndAnAbandonedOneStays) {
  Queue q;
  q.Start(1, 1, 100);
  const Json placeholder = q.Document(q.queue.CurrentPath());
  ASSERT_EQ(placeholder["attempts"].size(), 1u);
  // The placeholder already counts as failed, so a level that is never ended needs no later
  // correction.
  EXPECT_EQ(placeholder["attempts"][0]["quizstatus"], "failed");
  q.End(true);
  EXPECT_EQ(q.Statuses(), (std::vector<std::string>{"completed"}));

  q.Start(2, 3, 200);  // abandoned: the app stops here
  q.Start(1, 2, 300);
  q.End(false);
  EXPECT_EQ(q.Statuses(), (std::vector<std::string>{"completed", "failed", "failed"}));
  // The middle record is level 3, the abandoned one: the next start added its own placeholder and
  // did not reuse this one.
  EXPECT_EQ(q.Document(q.queue.CurrentPath())["attempts"][1]["level"], 3);
  EXPECT_FALSE(q.disk.Exists(q.queue.OlderPath()));
}

TEST(AttemptQueue, ARecordIsExactOnTheWire) {
  Queue q;
  q.tuning.LevelCountFromSerevr = {5, 5, 10};
  q.Start(2, 3, 1700000000);
  q.level.quizQuestionListAnsforSubmit = Json::array({Json{{"qid", 1}}});
  // The finish time is taken from the clock, so this gives 1700000100.0 in the record, 100 seconds
  // after the start.
  q.clock.SetDate(QDateTime::fromSecsSinceEpoch(1700000100, Qt::UTC));
  q.End(false);
  const std::string text = DumpJson(q.Document(q.queue.CurrentPath()));
  // Compared as one text because key order and number form count too: times and the bonus carry a
  // decimal point, and totalmarks is a string.
  EXPECT_EQ(
      text,
      R"({"attempts":[{"volume":2,"volumeScore":0,"noofquestioncorrect":0,"attemptno":1,)"
      R"("timestart":1700000000.0,"timefinish":1700000100.0,"quizstate":"finished","quizid":"q7",)"
      R"("userid":"7","tokenid":"t1","totalmarks":"10","quizstatus":"failed","courseid":"c7","level":3,)"
      R"("bonus_credits":0.0,"userPlayReqdForQuiz":false,"resetcourse":true,"version":"1.0.0",)"
      R"("questions":[{"qid":1}]}]})");
}

TEST(AttemptQueue, AQueueThatDoesNotReadIsSetAsideAndANewOneBegins) {
  Queue q;
  const QString path = q.queue.CurrentPath();
  ASSERT_TRUE(q.disk.Write(path, "not a queue"));
  // The stored count speaks of three records while the file has none that can be read; the new
  // queue must still hold just the one played now.
  q.store.SetInt("firstquecount", 3);
  q.Start(1, 1, 100);
  q.End(true);
  EXPECT_EQ(q.Statuses(), (std::vector<std::string>{"completed"}));
  const QStringList aside = QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files);
  // One file is the new queue, the other the old one under a name the test leaves open; its bytes
  // must be unchanged.
  ASSERT_EQ(aside.size(), 2);
  for (const QString& name : aside) {
    if (name == "quizDataV2.txt") continue;
    EXPECT_EQ(q.disk.Read(QFileInfo(path).absolutePath() + "/" + name), "not a queue");
  }
}

TEST(AttemptQueue, AWipedStoreKeepsTheQueuedAttempts) {
  Queue q;
  q.Start(1, 1, 100);
  q.End(false);
  // The second attempt must be added to the first, so the queue may not take an emptied store to
  // mean an empty file.
  q.store.DeleteAll();
  q.Start(1, 2, 200);
  q.End(false);
  EXPECT_EQ(q.Statuses().size(), 2u);
}

TEST(AttemptQueue, MarksFollowTheQueue) {
  Queue q;
  q.Start(1, 2, 100);
  q.End(false);
  q.Start(3, 4, 200);
  // Marks are indexed by level minus one: level 2 sets index 1 here, and level 4 of volume 3 sets
  // index 3 below.
  EXPECT_EQ(q.progress.tobesynced_Vol1,
            (QList<bool>{false, true, false, false, false, false, false, false, false, false}));
  EXPECT_TRUE(q.progress.tobesynced_vol3[3]);
  auto batch = q.queue.ForUpload(q.queue.CurrentPath());
  ASSERT_TRUE(batch);
  EXPECT_EQ(batch->records.size(), 1u);  // the running level's placeholder stays home
  ASSERT_TRUE(q.queue.Accepted(*batch));
  // Marks are brought in line with what is still queued: volume 1 loses its mark, while volume 3
  // keeps it for the placeholder that was not sent.
  q.queue.SyncMarks();
  EXPECT_FALSE(q.progress.tobesynced_Vol1[1]);
  EXPECT_TRUE(q.progress.tobesynced_vol3[3]);
  EXPECT_EQ(StoreArrays::GetBoolArray(q.store, "tobesynced_vol3").value(3), true);
}

// Every write of a level's end and of an accepted upload fails in turn; nothing is lost or doubled.
TEST(AttemptQueue, FailingEachWriteInTurnLosesNothing) {
  // By the numbering below the steps make six writes, so 7 is a round in which none fails.
  for (int failAt = 1; failAt <= 7; ++failAt) {
    Queue q;
    q.Start(1, 1, 100);
    q.End(false);
    q.Start(1, 2, 200);
    // Reset after the starts, so that the counting begins with the end of level 2.
    q.disk.writes = 0;
    q.disk.failAt = failAt;
    q.End(true);  // write 1
    auto batch = q.queue.ForUpload(q.queue.CurrentPath());
    ASSERT_TRUE(batch) << failAt;
    const size_t sent = batch->records.size();
    q.queue.Accepted(*batch);  // writes 2 to 4: the list of sent ones, the queue, the list's removal
    q.Start(1, 3, 300);        // write 5
    q.End(false);              // write 6
    q.disk.failAt = 0;
    q.Start(1, 4, 400);
    q.End(false);
    std::vector<int> levels;
    const Json document = q.Document(q.queue.CurrentPath());
    for (const Json& r : document["attempts"]) levels.push_back(r["level"]);
    // With both records sent, levels 3 and 4 remain. If only level 1 went out, level 2 remains as
    // well.
    std::vector<int> expected = sent == 2 ? std::vector<int>{3, 4} : std::vector<int>{2, 3, 4};
    if (failAt == 1) {
      EXPECT_EQ(sent, 1u) << "the unwritten final record's placeholder is held back";
      expected = {2, 3, 4};
    }
    EXPECT_EQ(levels, expected) << failAt;
    // With failAt 1 the first record is level 2, whose lost final write must have been made good
    // as "completed". Otherwise it is level 3, which ended as failed.
    EXPECT_EQ(q.Statuses().front(), failAt == 1 ? "completed" : "failed") << failAt;
  }
}

// A seeded mix of starts, ends, abandons, refused and failed uploads, sign-outs and restarts: every
// finished attempt is accepted exactly once or is still queued.
TEST(AttemptQueue, RandomMixAcceptsEveryAttemptOnceOrKeepsIt) {
  // Fixed seeds make each sequence repeatable, so a reported seed is enough to replay a failure.
  for (unsigned seed = 1; seed <= 20; ++seed) {
    std::mt19937 random(seed);
    QTemporaryDir folder;
    auto q = std::make_unique<Queue>(folder.path());
    // The start time can serve as the key because t grows by 10 with every start and is never used
    // twice.
    std::map<double, int> accepted;  // by start time
    std::set<double> finished, started;
    std::optional<AttemptQueue::Batch> inFlight;
    double t = 1000;
    bool playing = false;
    for (int step = 0; step < 60; ++step) {
      switch (random() % 7) {
        case 0:
        case 1:
          q->Start(1 + int(random() % 3), 1 + int(random() % 5), t);
          started.insert(t);
          t += 10;
          playing = true;
          break;
        case 2:
          if (playing) {
            finished.insert(q->level.startTime);
            q->End(random() % 2);
            playing = false;
          }
          break;
        case 3:  // an upload goes out
          if (!inFlight) inFlight = q->queue.ForUpload(q->queue.CurrentPath());
          break;
        case 4:  // its answer: accepted, refused or lost
          if (inFlight) {
            if (random() % 3 == 0) {
              // The result is ignored on purpose of the count below: the server has taken these
              // records even if the local write fails, and they must not be sent again.
              q->queue.Accepted(*inFlight);
              for (const std::string& text : inFlight->records)
                ++accepted[(*ParseJson(text))["timestart"].get<double>()];
            }
            inFlight.reset();
          }
          break;
        case 5:  // a write fails now and then
          q->disk.writes = 0;
          q->disk.failAt = random() % 2 ? 1 : 0;
          break;
        case 6: {  // the app restarts over the same folder; the store survives, the memory does not
          q->store.Save();
          q.reset();
          q = std::make_unique<Queue>(folder.path());
          q->progress.Reload(q->store);
          // An answer still under way is lost with the old process, so its records have to be
          // found in the queue again.
          inFlight.reset();
          playing = false;
          break;
        }
      }
    }
    q->disk.failAt = 0;
    std::map<double, int> queued;
    const Json document = q->Document(q->queue.CurrentPath());
    for (const Json& r : document["attempts"]) ++queued[r["timestart"].get<double>()];
    for (double start : started) {
      const int count = accepted[start] + queued[start];
      // A finished attempt is accepted or queued exactly once; an abandoned one at most once.
      EXPECT_EQ(count, finished.count(start) || count > 0 ? 1 : 0) << "seed " << seed << " attempt " << start;
    }
    for (auto [start, n] : accepted) EXPECT_LE(n, 1) << "seed " << seed;
  }
}

}  // namespace
}  // namespace km
