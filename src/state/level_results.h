#pragma once
// Booking a level's result: best credits, time, bonus, cleared flags, volume credits, best score,
// and the attempt's submission.

#include <QList>
#include <algorithm>
#include <functional>
#include <random>

namespace km {

class AttemptQueue;
class Clock;
class KeyValueStore;
class LevelInPlay;
class Progress;
class Session;
class Tuning;

/// The clear and fail bookings of the voyage levels and of the quit and sign-out paths in a level.
class LevelResults {
 public:
  LevelResults(KeyValueStore& store, const Clock& clock, Progress& progress, LevelInPlay& level,
               const Tuning& tuning, const Session& session, AttemptQueue& queue);

  /// Runs the connectivity probe at each booking; the app connects it.
  std::function<void()> onProbe;

  void SaveGameClearData();
  void SaveFaileLevelData();
  /// Counts the cleared levels and volumes again, the firm's players by their own count.
  void Recount();

  /// Shuffles in place with a generator seeded anew from the clock.
  template <typename T>
  static void ShuffleArray(QList<T>& items) {
    std::mt19937 random(std::random_device{}());
    for (qsizetype n = items.size(); n >= 2; --n) {
      std::uniform_int_distribution<qsizetype> pick(0, n - 1);
      std::swap(items[pick(random)], items[n - 1]);
    }
  }

 private:
  void SaveBest(int bonus, bool withBonus);

  KeyValueStore& store_;
  const Clock& clock_;
  Progress& progress_;
  LevelInPlay& level_;
  const Tuning& tuning_;
  const Session& session_;
  AttemptQueue& queue_;
};

}  // namespace km
