/*
 * Turns the attempt records that players send into database rows, and works out the score card,
 * best score and leaderboard from those rows on request. Store checks a record and writes it.
 * Results reduces a player's rows to one best attempt per level, and ScoreCard and Leaderboard
 * build on it, while BestScore and HasEarlier query the table themselves. No totals are kept
 * between calls, so a changed season start takes effect at the next one. A season is chosen by
 * comparing timestart with seasonStart_, and an attempt that starts exactly at that moment belongs
 * to the current season.
 */
#include "attempts.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "volume_config.h"

namespace km::server {

namespace {

// A number that may come as a JSON number or as its text.
std::optional<double> Number(const Json& record, const char* key) {
  auto it = record.find(key);
  if (it == record.end()) return std::nullopt;
  if (it->is_number()) return it->get<double>();
  if (it->is_string()) {
    const auto& text = it->get_ref<const std::string&>();
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // The whole text has to be a finite number: "12" and "1e3" give 12 and 1000, while "12x",
    // "inf" and an empty text count as missing.
    if (!text.empty() && end == text.c_str() + text.size() && std::isfinite(value)) return value;
  }
  return std::nullopt;
}

// Whole values go out as JSON integers and others with at most two decimals: 3.0 becomes 3 and
// 2.456 becomes 2.46.
Json Decimal(double value) {
  double whole = std::round(value);
  if (std::abs(value - whole) < 1e-9) return static_cast<std::int64_t>(whole);
  return std::round(value * 100) / 100;
}

}  // namespace

bool Attempts::Store(std::int64_t userId, const Json& record) {
  if (!record.is_object()) return false;
  auto volume = Number(record, "volume").value_or(1);  // records of old queues carry no volume
  auto level = Number(record, "level");
  auto attemptno = Number(record, "attemptno");
  auto timestart = Number(record, "timestart");
  if (!level || !attemptno || !timestart) return false;
  // Out-of-range numbers would not survive the conversions below.
  for (double n : {volume, *level, *attemptno, *timestart})
    if (!(std::abs(n) < 1e12)) return false;
  int v = static_cast<int>(volume), l = static_cast<int>(*level);
  // The comparison with the original numbers refuses fractions: a level of 2.5 is cut to 2,
  // differs and is turned down. Levels run from 1 to the volume's level count.
  if (v != volume || l != *level || l < 1 || l > volumes_.LevelCount(v)) return false;
  // A record without a finish counts as finished at its start, so a later copy that carries the
  // real finish can still replace it.
  double finish = Number(record, "timefinish").value_or(*timestart);
  std::string status = JsonText(record, "quizstatus");
  // The conflict columns must match the UNIQUE constraint of the attempts table. A known attempt
  // is overwritten only when the new finish is the same or later: with 500 stored, a copy that
  // finished at 450 changes nothing and one at 520 replaces the values and the raw record.
  db_.Execute(
      "INSERT INTO attempts (user_id, volume, level, attemptno, timestart, timefinish, quizstatus, credits, "
      "bonus, correct, record) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
      "ON CONFLICT (user_id, volume, level, attemptno, timestart) DO UPDATE SET timefinish = "
      "excluded.timefinish, "
      "quizstatus = excluded.quizstatus, credits = excluded.credits, bonus = excluded.bonus, "
      "correct = excluded.correct, record = excluded.record WHERE excluded.timefinish >= attempts.timefinish",
      {userId, std::int64_t(v), std::int64_t(l), static_cast<std::int64_t>(*attemptno), *timestart, finish,
       status, Number(record, "totalmarks").value_or(0), Number(record, "bonus_credits").value_or(0),
       static_cast<std::int64_t>(Number(record, "noofquestioncorrect").value_or(0)), DumpJson(record)});
  // True says that the record was acceptable, not that a row changed; an outdated copy also ends
  // here.
  return true;
}

// The inner select picks one attempt per level by highest credits, then shortest time, then lowest
// id: of two attempts with 80 credits, one of 240 seconds beats one of 300. The best attempt need
// not be a completed one, since the completed count looks at all attempts of the level.
std::vector<LevelResult> Attempts::Results(std::int64_t userId, Season season) {
  // Per level of the season: the best credits with the bonus and time of that attempt, the number of
  // attempts, and whether any attempt was completed.
  auto rows = db_.Query(
      "WITH s AS (SELECT * FROM attempts WHERE user_id = ? AND (timestart < ?) = ?) "
      "SELECT volume, level, credits, bonus, CAST(MAX(timefinish - timestart, 0) AS INTEGER), "
      "(SELECT COUNT(*) FROM s b WHERE b.volume = a.volume AND b.level = a.level), "
      "(SELECT COUNT(*) FROM s c WHERE c.volume = a.volume AND c.level = a.level "
      " AND c.quizstatus = 'completed') "
      "FROM s a WHERE id = (SELECT id FROM s d WHERE d.volume = a.volume AND d.level = a.level "
      " ORDER BY d.credits DESC, d.timefinish - d.timestart, d.id LIMIT 1) ORDER BY volume, level",
      {userId, seasonStart_, std::int64_t(season == Season::kEarlier)});
  std::vector<LevelResult> results;
  results.reserve(rows.size());
  for (const Row& row : rows) {
    // The values follow the field order of LevelResult, not the column order, which is why column
    // 5, the attempt count, comes third.
    results.push_back({static_cast<int>(row.Int(0)), static_cast<int>(row.Int(1)),
                       static_cast<int>(row.Int(5)), row.Number(2), row.Number(3), row.Int(4),
                       row.Int(6) > 0});
  }
  return results;
}

Json Attempts::ScoreCard(std::int64_t userId, Season season) {
  Json card = Json::object();
  for (const LevelResult& r : Results(userId, season)) {
    Json& list = card[std::to_string(r.volume)];
    // The first level of a volume finds a null here that the lookup just created; later levels
    // find the list. Results sorts by volume and level, so each list ascends by level.
    if (list.is_null()) list = Json::array();
    list.push_back({{"level", r.level},
                    {"credits_earned", Decimal(r.credits)},
                    {"attempts", r.attempts},
                    {"duration", r.duration},
                    {"bonus_credits", Decimal(r.bonus)},
                    {"status", r.finished ? "Finished" : "Not Finished"}});
  }
  return card;
}

// Only completed attempts count here, unlike in Results. Equal credits go to the higher volume,
// then the higher level; the bonus plays no part. Credits are rounded to whole numbers, so 87.5 is
// reported as 88.
Json Attempts::BestScore(std::int64_t userId, Season season) {
  auto rows = db_.Query(
      "SELECT id, credits, level, volume, bonus FROM attempts WHERE user_id = ? AND quizstatus = 'completed' "
      "AND (timestart < ?) = ? ORDER BY credits DESC, volume DESC, level DESC LIMIT 1",
      {userId, seasonStart_, std::int64_t(season == Season::kEarlier)});
  if (rows.empty()) return Json::object();
  const Row& row = rows[0];
  int volume = static_cast<int>(row.Int(3)), level = static_cast<int>(row.Int(2));
  return {{"id", std::to_string(row.Int(0))},
          {"credits_earned", static_cast<std::int64_t>(std::lround(row.Number(1)))},
          {"level", level},
          {"volume", volume},
          {"bonus_credits", static_cast<std::int64_t>(std::lround(row.Number(4)))},
          {"levelCode", volumes_.LevelCode(volume, level)}};
}

// With the default season start of 0, no attempt with a start of zero or later counts as earlier.
bool Attempts::HasEarlier(std::int64_t userId) {
  return !db_.Query("SELECT 1 FROM attempts WHERE user_id = ? AND timestart < ? LIMIT 1",
                    {userId, seasonStart_})
              .empty();
}

Json Attempts::Leaderboard(const LeaderboardFilter& filter, const std::string& defaultPicture,
                           const std::string& base) {
  struct Player {
    std::int64_t id;
    std::string firstname, lastname, rank, avatar;
    double credits = 0;
    int attempts = 0, badges = 0, volume = 0, level = 0;
    std::int64_t duration = 0;
  };
  // Players who asked for deletion drop out of the ranking at once, even while their attempts are
  // still stored.
  auto users = db_.Query(
      "SELECT id, firstname, lastname, rank, avatar FROM users WHERE deletion_requested IS NULL "
      "AND id IN (SELECT user_id FROM attempts)");
  std::vector<Player> players;
  for (const Row& u : users) {
    Player p{u.Int(0), u.Text(1), u.Text(2), u.Text(3), u.Text(4)};
    if (!filter.rank.empty() && filter.rank != "All" && p.rank != filter.rank) continue;
    std::map<int, int> finishedPerVolume;
    bool any = false;
    for (const LevelResult& r : Results(p.id)) {
      // Counted before the volume and level filters, so the badges cover all volumes whatever the
      // leaderboard is narrowed to.
      if (r.finished) ++finishedPerVolume[r.volume];
      if (filter.volume != "All" && std::to_string(r.volume) != filter.volume) continue;
      if (filter.level != "All" && std::to_string(r.level) != filter.level) continue;
      // A player with no result under the filters is left out instead of being listed with zero
      // credits.
      any = true;
      p.credits += r.credits;
      p.attempts += r.attempts;
      p.duration += r.duration;
      // Pairs compare by volume first, so volume 2 level 1 ranks above volume 1 level 9. The
      // furthest level counts whether or not it was finished, but only among the filtered results.
      if (std::pair(r.volume, r.level) > std::pair(p.volume, p.level)) {
        p.volume = r.volume;
        p.level = r.level;
      }
    }
    // Results gives one entry per level, so repeating a level can't earn a badge: nine finished
    // levels of ten give none.
    for (auto [volume, finished] : finishedPerVolume)
      if (finished >= volumes_.LevelCount(volume) && finished > 0) ++p.badges;
    if (any) players.push_back(std::move(p));
  }
  // Equal credits go to the shorter total time. Players equal in both keep the order in which the
  // query returned them.
  std::stable_sort(players.begin(), players.end(), [](const Player& a, const Player& b) {
    return a.credits != b.credits ? a.credits > b.credits : a.duration < b.duration;
  });
  Json rows = Json::array();
  for (const Player& p : players) {
    rows.push_back({{"total_credits_earned", Decimal(p.credits)},
                    {"firstname", p.firstname},
                    {"lastname", p.lastname},
                    {"current_level", std::to_string(p.level)},
                    {"picture", p.avatar.empty() ? defaultPicture : base + p.avatar},
                    {"total_attempts", std::to_string(p.attempts)},
                    {"total_duration", std::to_string(p.duration)},
                    {"player_rank", p.rank},
                    {"current_volume", std::to_string(p.volume)},
                    {"volBadgeCount", std::to_string(p.badges)},
                    {"id", std::to_string(p.id)}});
  }
  return rows;
}

}  // namespace km::server
