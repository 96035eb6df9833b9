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

struct LeaderboardFilter {
  std::string volume = "All";  // "All" or a volume number
  std::string level = "All";   // "All" or a level number
  std::string rank;            // empty or "All" for every rank
};

class Attempts {
 public:
  Attempts(Database& db, const VolumeConfig& volumes) : db_(db), volumes_(volumes) {}

  /// Stores one attempt record of a queue document. An attempt that is already known (same user,
  /// volume, level, attempt number and start) is kept once, with the later of the two finishes.
  /// False for a record that is not an attempt of a configured level.
  bool Store(std::int64_t userId, const Json& record);

  std::vector<LevelResult> Results(std::int64_t userId);
  /// The "scorecard_all" object: volume number to the list of level entries.
  Json ScoreCard(std::int64_t userId);
  /// The "bestScore" object; without "id" when the player has cleared nothing.
  Json BestScore(std::int64_t userId);
  /// Rows in ranking order. `pictureFor` gives each player's picture address.
  Json Leaderboard(const LeaderboardFilter& filter, const std::string& defaultPicture,
                   const std::string& base);

 private:
  Database& db_;
  const VolumeConfig& volumes_;
};

}  // namespace km::server
