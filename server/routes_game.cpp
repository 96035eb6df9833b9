// Quiz completion, leaderboard, earlier scorecard, feedback and the game's background reports.

#include "platform/log.h"
#include "profile.h"
#include "service.h"

namespace km::server {

namespace {

// Keeps the body as JSON text under its kind, with the service's own clock. Without a user id the
// column is NULL.
void Note(Service& s, const std::string& kind, std::optional<std::int64_t> userId, const Json& body) {
  s.db.Execute("INSERT INTO notes (kind, user_id, body, at) VALUES (?, ?, ?, ?)",
               {kind, userId ? Value(*userId) : Value(nullptr), DumpJson(body), s.Now()});
}

// Works in two passes: first each record's sign-in is looked up, then the records are stored in
// one transaction. One dead token thus refuses the whole batch before anything is written, and the
// game can send it again complete.
Reply QuizComplete(Service& s, const Call& call) {
  auto body = s.Body(call);
  if (!body || !body->contains("attempts") || !(*body)["attempts"].is_array())
    return ErrorReply(400, "The attempts could not be read.");
  const Json& records = (*body)["attempts"];
  if (records.empty()) return StatusReply("fail", "No attempts were sent.");
  // Every record must carry a live sign-in; the game stamps the queue with the new token at sign-in.
  std::vector<Account> owners;
  for (const Json& record : records) {
    auto account = record.is_object() ? s.accounts.BySession(JsonText(record, "tokenid")) : std::nullopt;
    if (!account)
      return StatusReply("fail",
                         "Your session has timed out, please Sign In again and re-try. Your attempts "
                         "will sync automatically on your next Sign In.");
    // Pushed once per record, so owners[i] belongs to records[i]; the storing loop relies on that.
    owners.push_back(*account);
  }
  int stored = 0;
  {
    // Held from BEGIN to COMMIT, so that statements of other requests don't slip into this
    // transaction.
    auto lock = s.db.Lock();
    s.db.Execute("BEGIN");
    for (size_t i = 0; i < records.size(); ++i) {
      // The userid may be left out, but if given it has to be the owner's. A record that fails
      // here or in Store is skipped while the rest are kept: with one bad record of three the
      // answer is still a success and says "2 of 3 attempts received."
      const std::string userid = JsonText(records[i], "userid");
      if ((userid.empty() || userid == std::to_string(owners[i].id)) &&
          s.attempts.Store(owners[i].id, records[i]))
        ++stored;
      else
        LogWarning(
            "keelmark-server: an attempt record that is no attempt of a configured level was left out");
    }
    s.db.Execute("COMMIT");
  }
  // The scorecard, best score and user details are those of the first record's owner, even when
  // the batch holds several. The refusal of an empty list above guarantees that there is a first
  // one.
  const Account& account = owners.front();
  return JsonReply(
      {{"status", "success"},
       {"message", std::to_string(stored) + " of " + std::to_string(records.size()) + " attempts received."},
       {"scorecard_all", s.attempts.ScoreCard(account.id)},
       {"bestScore", s.attempts.BestScore(account.id)},
       {"userDetail", UserDetail(account)},
       {"android_latest_app_version", s.LatestVersion(JsonText(records.front(), "version"))}});
}

Reply Leaderboard(Service& s, const Call& call) {
  auto body = s.Body(call);
  if (!body) return ErrorReply(400, "The leaderboard request could not be read.");
  LeaderboardFilter filter;
  // Both filters are filled through their addresses; a blank one becomes "All". The rank is handed
  // on as sent, blank included.
  for (auto [key, field] : {std::pair{"volume", &filter.volume}, {"level", &filter.level}}) {
    std::string value = JsonText(*body, key);
    *field = value.empty() ? "All" : value;
  }
  filter.rank = JsonText(*body, "rank");
  return JsonReply(
      {{"status", "success"},
       {"leaderboard", s.attempts.Leaderboard(filter, s.ContentUrl("avatars/default.jpg"), s.base)},
       {"android_latest_app_version", s.LatestVersion(JsonText(*body, "version"))}});
}

// The best level and per-volume results of the seasons before the running one, from the attempts
// that were started before it began.
Reply EarlierScorecard(Service& s, const Call& call) {
  auto body = s.Body(call);
  if (!body) return ErrorReply(400, "The scorecard request could not be read.");
  auto account = s.accounts.BySession(JsonText(*body, "token"));
  if (!account || !IsNamed(*account, JsonText(*body, "username")))
    return ErrorReply(401, "Your session has expired. Please sign in again.");
  Json card = s.attempts.ScoreCard(account->id, Season::kEarlier);
  Json volumes = Json::object();
  // Always gives the keys "1", "2" and "3", with an empty array for a volume without results, and
  // leaves out whatever else the card holds.
  for (const char* volume : {"1", "2", "3"}) volumes[volume] = card.value(volume, Json::array());
  return JsonReply(
      {{"status", "success"},
       {"bestScore", s.attempts.BestScore(account->id, Season::kEarlier)},
       {"volume_names", {s.volumes.VolumeName(1), s.volumes.VolumeName(2), s.volumes.VolumeName(3)}},
       {"scorecard_all", volumes}});
}

Reply Feedback(Service& s, const Call& call) {
  auto body = s.Body(call);
  if (!body) return ErrorReply(400, "The feedback could not be read.");
  auto account = s.accounts.Find(JsonText(*body, "username"));
  if (!account) return StatusReply("fail", "User does not exist");
  const std::string rating = JsonText(*body, "rating");
  // Exactly one character from 0 to 5: "5" passes, while "", "10" and "4.5" are refused.
  if (rating.size() != 1 || rating[0] < '0' || rating[0] > '5')
    return StatusReply("fail", "Please choose a rating.");
  // Counts bytes, not letters: 2001 letters of two bytes each are already too long.
  if (JsonText(*body, "comment").size() > 4000)
    return StatusReply("fail", "Please keep the comment shorter.");
  Note(s, "feedback", account->id, *body);
  return StatusReply("success", "Thank you for your feedback.");
}

// Reports the game sends in the background; kept for the operator, answered briefly.
Handler Report(Service& s, std::string kind, std::string tokenKey) {
  // The handler runs long after this function has returned, so it owns its kind and token key;
  // only the service is held by reference.
  return [&s, kind = std::move(kind), tokenKey = std::move(tokenKey)](const Call& call) {
    auto body = s.Body(call);
    if (!body) return ErrorReply(400, "The report could not be read.");
    auto account = s.accounts.BySession(JsonText(*body, tokenKey));
    const std::string userid = JsonText(*body, "userid");
    if (!account || (!userid.empty() && userid != std::to_string(account->id)))
      return StatusReply("fail", "Your session has expired.");
    Json kept = *body;
    // The token is taken out before storing, so the notes hold no live sign-in. The account id,
    // kept in its own column, still says who sent the report.
    kept.erase(tokenKey);
    Note(s, kind, account->id, kept);
    return StatusReply("success", "Noted.");
  };
}

}  // namespace

void AddGameRoutes(Service& s) {
  s.Route("POST", "/tesswebservice/games/v2/qdr_quizcomplete.php",
          [&s](const Call& c) { return QuizComplete(s, c); });
  s.Route("POST", "/tesswebservice/games/v2/qdr_getleaderboard.php",
          [&s](const Call& c) { return Leaderboard(s, c); });
  s.Route("POST", "/tesswebservice/games/v2/get_old_scrorecard_games.php",
          [&s](const Call& c) { return EarlierScorecard(s, c); });
  s.Route("POST", "/tesswebservice/qdr_user_feedback.php", [&s](const Call& c) { return Feedback(s, c); });
  // Report is called right here and returns the handler. The two reports name their token
  // differently, "tokenid" and "token"; with the wrong key no session would be found, and the
  // token would stay in the stored note.
  s.Route("POST", "/tesswebservice/qdr_analytics.php", Report(s, "analytics", "tokenid"));
  s.Route("POST", "/tesswebservice/qdr_downloadtrack.php", Report(s, "download", "token"));
}

}  // namespace km::server
