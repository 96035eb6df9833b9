#pragma once
// The attempts that players sent, and the score cards, best scores and leaderboard made from them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "database.h"
#include "platform/json.h"

namespace km::server {

class VolumeConfig;

/// A player's best result on one level.
struct LevelResult {
  int volume = 0, level = 0, attempts = 0;
  double credits = 0, bonus = 0;
  std::int64_t duration = 0;
  bool finished = false;
};

/// The attempts of the season that is running, or those of the seasons before it, told apart by the
/// start of their play.
enum class Season { kCurrent, kEarlier };

struct LeaderboardFilter {
  std::string volume = "All";  // "All" or a volume number
  std::string level = "All";   // "All" or a level number
  std::string rank;            // empty or "All" for every rank
};

class Attempts {
 public:
  Attempts(Database& db, const VolumeConfig& volumes) : db_(db), volumes_(volumes) {}
  /// Unix seconds at which the running season began; attempts started earlier belong to the
  /// earlier scorecard.
  void SetSeasonStart(double start) { seasonStart_ = start; }
  double SeasonStart() const { return seasonStart_; }

  /// Stores one attempt record of a queue document. An attempt that is already known (same user,
  /// volume, level, attempt number and start) is kept once, with the later of the two finishes.
  /// False for a record that is not an attempt of a configured level.
  bool Store(std::int64_t userId, const Json& record);

  std::vector<LevelResult> Results(std::int64_t userId, Season season = Season::kCurrent);
  /// The "scorecard_all" object: volume number to the list of level entries.
  Json ScoreCard(std::int64_t userId, Season season = Season::kCurrent);
  /// The "bestScore" object; without "id" when the player has cleared nothing.
  Json BestScore(std::int64_t userId, Season season = Season::kCurrent);
  /// Whether the player has any attempt of an earlier season.
  bool HasEarlier(std::int64_t userId);
  /// Rows of the running season in ranking order, with `defaultPicture` for players without one.
  Json Leaderboard(const LeaderboardFilter& filter, const std::string& defaultPicture,
                   const std::string& base);

 private:
  Database& db_;
  const VolumeConfig& volumes_;
  double seasonStart_ = 0;
};

}  // namespace km::server
