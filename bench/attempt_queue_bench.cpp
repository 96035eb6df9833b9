// The cost of a level's end with many attempts queued: booking the result, then reading, decrypting,
// changing and writing the whole queue file. It must stay within 50 ms at 200 queued attempts and
// grow no faster than the queue.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <map>

#include "platform/clock.h"
#include "platform/store.h"
#include "state/attempt_queue.h"
#include "state/disk.h"
#include "state/file_cipher.h"
#include "state/level_play.h"
#include "state/level_results.h"
#include "state/progress.h"
#include "state/session.h"
#include "state/store_arrays.h"
#include "state/tuning.h"

namespace km {
namespace {

// Times how long booking a finished level takes while many attempts already wait in the queue
// file. A device is built in a temporary folder and filled by pairs of Start and End, after which
// the file and two store counts are kept as a snapshot. Each iteration puts the snapshot back,
// starts one more level untimed and times only its End. The mean goes into a map shared between
// queue sizes, so that a size can be compared with half of it, and this limit, in seconds, judges
// sizes up to 200.
constexpr double kLimit = 0.050;

/// Ten answer records of the usual sixteen keys, as a voyage writes them.
Json Answers() {
  Json answers = Json::array();
  // Start and end times stay 12 s apart, in step with "timetaken": question 3 runs from 1749000003
  // to 1749000015.
  for (int q = 1; q <= 10; ++q)
    answers.push_back({{"questionid", q},
                       {"questiontext", "Find the corroded coaming"},
                       {"attempts", 2},
                       {"hintsused", 1},
                       {"timetaken", 12},
                       {"marks", 4},
                       {"maxmarks", 5},
                       {"penalty", 1},
                       {"bonus", 0.5},
                       {"status", "correct"},
                       {"skipped", false},
                       {"freezeused", false},
                       {"answerposition", "0.42,-1.3"},
                       {"questiontype", 1},
                       {"starttime", 1749000000 + q},
                       {"endtime", 1749000012 + q}});
  return answers;
}

// Member order matters: the queue and the results take references to members above them, and the
// folder must exist before the store's path is formed. Destruction runs backwards, so the folder
// is removed last.
struct Device {
  QTemporaryDir folder;
  KeyValueStore store{folder.path() + "/store"};
  Encryption encryption{cipher_defaults::kFileKeyText, cipher_defaults::kFileSaltHex};
  Disk disk{Disk::Through(encryption)};
  Clock clock;
  Session session;
  Tuning tuning;
  Progress progress;
  LevelInPlay level;
  AttemptQueue queue{store, disk, session, tuning, progress, level, folder.path()};
  LevelResults results{store, clock, progress, level, tuning, session, queue};

  Device() {
    session.userName = "mate";
    session.token = "0123456789abcdef0123456789abcdef0123456789abcdef";
    session.userId = "7";
    session.ApplicationVersion = "1.0.0";
    tuning.LevelCountFromSerevr = {5, 5, 10};
  }

  void Start(int n) {
    // Volumes alternate between 1 and 2 and levels run from 1 to 5, so the pairs repeat every ten
    // attempts; n = 7 gives volume 2, level 3.
    level.selectedVol = 1 + n % 2;
    level.selectedLev = 1 + n % 5;
    auto view = progress.View(level.selectedVol);
    // Levels count from 1 and the slots from 0, so level 3 uses slot 2; Reach comes before the
    // increment that indexes that slot.
    Reach(view->attempts, level.selectedLev - 1);
    ++view->attempts[level.selectedLev - 1];
    level.startTime = 1749000000.0 + 100 * n;
    level.quizQuestionListAnsforSubmit = Answers();
    queue.FirstAteemptFile();
  }
  // Needs a Start with the same n before it, since the volume, level and start time booked here
  // are the ones Start left in `level`.
  void End(int n) {
    level.quizstate = "finished";
    level.score = 20 + n % 30;
    level.CompTimeinLevel = 90;
    level.quizQuestionListAnsforSubmit = Answers();
    results.SaveGameClearData();
  }
};

// Lives outside the benchmark because the library calls the function afresh for each size, and
// often several times while it settles the iteration count; the last call's mean stays.
std::map<std::int64_t, double> means;  // queue length to mean seconds, for the growth check

void BM_LevelEndWithQueue(benchmark::State& state) {
  // The store saves on a timer, which wants an application object.
  static int argc = 1;
  // QCoreApplication keeps references to argc and argv, so both are static like the application,
  // which is made once however often this function is called.
  static char name[] = "bench_attempt_queue";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
  const int queued = int(state.range(0));
  Device device;
  for (int n = 0; n < queued; ++n) {
    device.Start(n);
    device.End(n);
  }
  const QString path = device.queue.CurrentPath();
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  const QByteArray saved = file.readAll();
  file.close();
  // These two counts belong to the saved file and are restored with it; otherwise they would go on
  // rising while the file went back to its old length.
  const int first = device.store.GetInt("firstquecount"),
            saving = device.store.GetInt("savingofflinedatacount");

  double total = 0, slowest = 0;
  // Numbering goes on from the filled queue, so a new attempt has a start time of its own: with
  // 200 queued, the first timed one is n = 200.
  int n = queued;
  for ([[maybe_unused]] auto _ : state) {
    device.disk.Write(path, saved);
    device.store.SetInt("firstquecount", first);
    device.store.SetInt("savingofflinedatacount", saving);
    device.Start(n);
    const auto begin = std::chrono::steady_clock::now();
    device.End(n);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    // UseManualTime makes the library count this figure alone, leaving out the restoring and
    // Start.
    state.SetIterationTime(seconds);
    total += seconds;
    slowest = std::max(slowest, seconds);
    ++n;
  }
  state.SetComplexityN(queued);
  const double mean = total / double(state.iterations());
  means[queued] = mean;
  state.counters["bytes"] = double(saved.size());
  state.counters["mean_ms"] = 1000 * mean;
  state.counters["slowest_ms"] = 1000 * slowest;
  state.counters["target_ms_max"] = 1000 * kLimit;
  // Size 25 looks for 12, finds nothing and gets no growth figures; size 100 is compared with 50.
  // With means of 10 ms and 18 ms the growth is 1.8.
  if (auto half = means.find(queued / 2); half != means.end()) {
    state.counters["baseline_half_queue_ms"] = 1000 * half->second;
    state.counters["growth_vs_half"] = mean / half->second;
    state.counters["target_growth_max"] = 3;
  }
  // The size of 400 is exempt from the time limit and is judged by its growth alone.
  if (queued <= 200 && mean > kLimit)
    state.SkipWithError(
        ("a level's end takes " + std::to_string(1000 * mean) + " ms: more than the target of 50").c_str());
  // Twice the queue may cost at most three times as much: the cost grows no faster than the queue.
  if (auto half = means.find(queued / 2); half != means.end() && mean > 3 * half->second)
    state.SkipWithError(("a level's end grows " + std::to_string(mean / half->second) +
                         " times for twice the queue: more than the target of 3")
                            .c_str());
}
// Each size doubles the one before and they run in rising order, so the half is already in `means`
// when it is looked up.
BENCHMARK(BM_LevelEndWithQueue)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace km
