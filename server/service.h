#pragma once
// What the routes of the practice server share: its stores, settings and the way answers are made.

#include <httplib.h>

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "accounts.h"
#include "attempts.h"
#include "database.h"
#include "faults.h"
#include "platform/json.h"
#include "platform/settings.h"
#include "practice_server.h"
#include "volume_config.h"

namespace km {
class EncryptionDecryption;
}

namespace km::server {

struct Reply {
  int status = 200;
  std::string body;
  std::string type = "application/json";
  std::vector<std::pair<std::string, std::string>> headers;
  bool dropped = false;  // the connection is to close before the body is whole
};

Reply JsonReply(const Json& value, int status = 200);
/// {"status": status, "message": message}, the answer most account scripts give.
Reply StatusReply(std::string_view status, std::string_view message);
Reply ErrorReply(int status, std::string_view message);

struct Call {
  const httplib::Request& http;
  std::string path;  // with runs of "/" made one
};

using Handler = std::function<Reply(const Call&)>;

/// The server's settings with their built-in values.
std::vector<Settings::Entry> ServerSettings();

class Service {
 public:
  Service(const ServerOptions& options, Faults& faults);
  ~Service();

  /// Opens the data folder, copies the seed files there when missing and fills a new database.
  std::optional<std::string> Open();

  void Route(const std::string& method, const std::string& path, Handler handler);
  /// A route for every path under `prefix`.
  void RoutePrefix(const std::string& method, const std::string& prefix, Handler handler);
  Reply Dispatch(const std::string& method, const httplib::Request& request);

  /// The body as a JSON object; nothing when it is not one.
  std::optional<Json> Body(const Call& call) const;
  /// A text of the credential cipher back in plain; empty for an empty or broken text.
  std::string Decrypt(std::string_view text) const;
  /// Sends a code by writing it to the outbox and the terminal; never into an answer.
  void Deliver(std::string_view to, std::string_view purpose, std::string_view code);
  /// The address at which content under the content folder is served.
  std::string ContentUrl(std::string_view relative) const;
  std::string LatestVersion(std::string_view appVersion) const;
  std::int64_t Now() const { return now_(); }

  Settings settings{ServerSettings()};
  Database db;
  Accounts accounts;
  VolumeConfig volumes;
  Attempts attempts{db, volumes};
  Json people;       // the seed's ranks, firm domains and crew list
  std::string base;  // "http://127.0.0.1:<port>"
  QString dataDir, contentDir, avatarDir, outboxPath;

 private:
  std::optional<std::string> Seed();
  std::optional<std::string> ReadSeasonStart();
  void StoreSeedResults(std::int64_t userId, const Json& results, double start, int firstAttempt);
  std::unique_ptr<EncryptionDecryption> credentials_;
  std::function<std::int64_t()> now_;
  std::function<void(const std::string&)> deliver_;
  QString seedDir_;
  bool givenContent_ = false;
  Faults& faults_;
  std::map<std::pair<std::string, std::string>, Handler> routes_;
  std::vector<std::tuple<std::string, std::string, Handler>> prefixes_;
};

void AddSessionRoutes(Service& service);
void AddGameRoutes(Service& service);
void AddAccountRoutes(Service& service);
void AddFileRoutes(Service& service);

}  // namespace km::server
