#include "service.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimeZone>
#include <chrono>
#include <iostream>
#include <regex>

#include "platform/cipher.h"
#include "platform/files.h"
#include "platform/log.h"
#include "state/credential_cipher.h"

namespace km::server {

namespace {

const char* const kSeedFiles[] = {"config.json", "volumes.json", "people.json"};

std::string CollapseSlashes(std::string_view path) {
  std::string out;
  for (char c : path)
    if (c != '/' || out.empty() || out.back() != '/') out += c;
  return out.empty() ? "/" : out;
}

// Strings become numbers, numbers and booleans text, objects lists and lists text; "status" stays,
// so that the game takes the answer for a success and reads the rest.
Json WrongTypes(const Json& value, bool keep) {
  if (keep) return value;
  if (value.is_object()) {
    Json list = Json::array();
    for (const auto& [key, member] : value.items()) list.push_back(WrongTypes(member, false));
    return list;
  }
  if (value.is_array()) return "list";
  if (value.is_string()) return 7;
  if (value.is_null()) return Json::object();
  return "seven";
}

Reply Spoiled(Reply reply, Spoil spoil) {
  switch (spoil) {
    case Spoil::kNone:
    case Spoil::kEmpty:
      break;
    case Spoil::kCutOff:
      reply.body.resize(reply.body.size() / 2);
      break;
    case Spoil::kWrongTypes:
      if (auto parsed = ParseJson(reply.body); parsed && parsed->is_object()) {
        Json out = Json::object();
        for (const auto& [key, member] : parsed->items()) out[key] = WrongTypes(member, key == "status");
        reply.body = DumpJson(out);
      }
      break;
    case Spoil::kDropped:
      reply.dropped = true;
      break;
  }
  return reply;
}

}  // namespace

Reply JsonReply(const Json& value, int status) { return {status, DumpJson(value), "application/json", {}}; }

Reply StatusReply(std::string_view status, std::string_view message) {
  return JsonReply({{"status", status}, {"message", message}});
}

Reply ErrorReply(int status, std::string_view message) {
  return JsonReply({{"status", "fail"}, {"message", message}}, status);
}

std::vector<Settings::Entry> ServerSettings() {
  auto text = [](const char* key, const char* value, const char* help) {
    return Settings::Entry{key, QString(value), help};
  };
  auto number = [](const char* key, int value, const char* help) {
    return Settings::Entry{key, value, help};
  };
  return {
      text("app_key", "Tq8vLm2xWc9RaZ3kPe7nHs4uYb6dJf5g", "the key the game sends as h_kg"),
      text("credential_key", cipher_defaults::kCredentialKey.data(), "key text of the credential cipher"),
      text("credential_iv", cipher_defaults::kCredentialIv.data(), "IV text of the credential cipher"),
      number("token_days", 30, "days a sign-in lasts"),
      number("code_minutes", 10, "minutes a one-time code lasts"),
      number("code_tries", 5, "wrong entries that end a one-time code"),
      number("password_iterations", 60000, "PBKDF2 iterations of a stored password"),
      number("wrong_password_limit", 5, "wrong passwords in a row that lock an account"),
      number("lock_minutes", 15, "minutes an account stays locked"),
      number("suspension_days", 30, "days between a deletion request and the deletion"),
      number("max_body_bytes", 8 * 1024 * 1024, "largest request body taken"),
      number("max_avatar_bytes", 2 * 1024 * 1024, "largest avatar picture taken"),
      Settings::Entry{"subscribe_new_accounts", false,
                      "whether a new account may play before it asks for access"},
      text("latest_app_version", "", "newest app version; empty for the version the game reports"),
      text("season_start", "2025-01-01",
           "day (yyyy-mm-dd, UTC) the running season began; attempts started before it make the earlier "
           "scorecard; empty for one season only"),
  };
}

Service::~Service() = default;

Service::Service(const ServerOptions& options, Faults& faults)
    : accounts(
          db, options.now ? options.now : [] { return static_cast<std::int64_t>(std::time(nullptr)); }),
      now_(options.now ? options.now : [] { return static_cast<std::int64_t>(std::time(nullptr)); }),
      deliver_(options.deliver),
      seedDir_(options.seedDir.isEmpty() ? QStringLiteral(KEELMARK_SERVER_SEED_DIR) : options.seedDir),
      faults_(faults) {
  dataDir = options.dataDir.isEmpty() ? DefaultDataDir() : options.dataDir;
  contentDir = options.contentDir.isEmpty() ? dataDir + "/content" : options.contentDir;
  givenContent_ = !options.contentDir.isEmpty();
  avatarDir = dataDir + "/avatars";
  outboxPath = dataDir + "/outbox.txt";
}

std::optional<std::string> Service::Open() {
  QDir dir;
  if (!dir.mkpath(dataDir) || !dir.mkpath(avatarDir))
    return "cannot make the data folder " + dataDir.toStdString();
  if (givenContent_ ? !QFileInfo(contentDir).isDir() : !dir.mkpath(contentDir))
    return "no content folder " + contentDir.toStdString();
  for (const char* name : kSeedFiles) {
    QString target = dataDir + "/" + name;
    if (QFileInfo::exists(target)) continue;
    auto bytes = ReadWholeFile(seedDir_ + "/" + name);
    if (!bytes || !WriteFileAtomic(target, *bytes, false))
      return "cannot copy " + std::string(name) + " from " + seedDir_.toStdString();
  }
  if (auto problem = settings.Load(dataDir + "/config.json")) return problem->toStdString();
  accounts.SetIterations(settings.Int("password_iterations"));
  try {
    credentials_ = std::make_unique<EncryptionDecryption>(settings.Text("credential_key").toStdString(),
                                                          settings.Text("credential_iv").toStdString());
  } catch (const std::invalid_argument& error) {
    return std::string("config.json: ") + error.what();
  }
  if (auto problem = ReadSeasonStart()) return problem;
  if (auto problem = volumes.Load((dataDir + "/volumes.json").toStdString())) return problem;
  auto peopleText = ReadWholeFile(dataDir + "/people.json");
  auto parsed = peopleText ? ParseJson(peopleText->toStdString()) : std::nullopt;
  if (!parsed || !parsed->is_object())
    return "people.json in " + dataDir.toStdString() + " is not a JSON object";
  people = std::move(*parsed);
  if (auto problem = db.Open((dataDir + "/keelmark-server.sqlite").toStdString())) return problem;
  try {
    return Seed();
  } catch (const std::exception& error) {
    return std::string("cannot fill the database: ") + error.what();
  }
}

std::optional<std::string> Service::ReadSeasonStart() {
  const QString text = settings.Text("season_start");
  if (text.isEmpty()) return std::nullopt;
  const QDate day = QDate::fromString(text, Qt::ISODate);
  if (!day.isValid()) return "config.json: season_start is not a day such as 2025-01-01";
  attempts.SetSeasonStart(
      static_cast<double>(QDateTime(day, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch()));
  return std::nullopt;
}

std::optional<std::string> Service::Seed() {
  if (!db.Query("SELECT 1 FROM users LIMIT 1").empty()) return std::nullopt;
  auto lock = db.Lock();
  db.Execute("BEGIN");
  for (const Json& a : people.value("accounts", Json::array())) {
    NewAccount n;
    n.username = JsonText(a, "username");
    n.firstname = JsonText(a, "firstname");
    n.lastname = JsonText(a, "lastname");
    n.email = JsonText(a, "email");
    n.phone = JsonText(a, "phone");
    n.countrycode = JsonText(a, "countrycode");
    n.rank = JsonText(a, "rank");
    n.organization = a.value("organization", "Others");
    n.crewid = JsonText(a, "crewid");
    if (a.contains("dob") && a["dob"].is_number_integer()) n.dob = a["dob"].get<std::int64_t>();
    n.emailVerified = a.value("email_verified", false);
    n.phoneVerified = a.value("phone_verified", false);
    n.crewidVerified = a.value("crewid_verified", false);
    n.registeredFrom = a.value("registered_from", "KMK");
    // An account without a password in the seed (a rival) gets one nobody knows.
    std::string password = a.value("password", cipher::RandomHex(24));
    if (n.username.empty()) continue;
    std::int64_t id = accounts.Create(n, password);
    if (auto account = accounts.FindById(id)) {
      account->description = JsonText(a, "description");
      account->firstAccess = a.value("first_access", true);
      accounts.Save(*account);
    }
    // Results of the running season were played last week, those of an earlier season before it began.
    StoreSeedResults(id, a.value("results", Json::array()), static_cast<double>(Now()) - 86400 * 7, 0);
    if (attempts.SeasonStart() > 0)
      StoreSeedResults(id, a.value("earlier_results", Json::array()), attempts.SeasonStart() - 86400 * 120,
                       100);
  }
  db.Execute("COMMIT");
  LogInfo("keelmark-server: seed accounts written");
  return std::nullopt;
}

void Service::StoreSeedResults(std::int64_t userId, const Json& results, double start, int firstAttempt) {
  if (!results.is_array()) return;
  int attemptno = firstAttempt;
  for (const Json& r : results) {
    if (!r.is_object()) continue;
    Json record = r;
    record["attemptno"] = ++attemptno;
    record["timestart"] = start;
    record["timefinish"] = start + r.value("duration", 300);
    record.erase("duration");
    start += 3600;
    attempts.Store(userId, record);
  }
}

void Service::Route(const std::string& method, const std::string& path, Handler handler) {
  routes_[{method, path}] = std::move(handler);
}

void Service::RoutePrefix(const std::string& method, const std::string& prefix, Handler handler) {
  prefixes_.emplace_back(method, prefix, std::move(handler));
}

Reply Service::Dispatch(const std::string& httpMethod, const httplib::Request& request) {
  const std::string method = httpMethod == "HEAD" ? "GET" : httpMethod;
  Call call{request, CollapseSlashes(request.path)};
  const Handler* handler = nullptr;
  if (auto it = routes_.find({method, call.path}); it != routes_.end()) handler = &it->second;
  for (const auto& [m, prefix, h] : prefixes_)
    if (!handler && m == method && call.path.rfind(prefix, 0) == 0) handler = &h;
  if (!handler) return ErrorReply(404, "No such script.");
  const auto fault = faults_.Enter(call.path);
  if (fault) {
    if (fault->status) return {fault->status, "", "text/plain", {}};
    if (fault->nonsense) return {200, "<html><body>Service Unavailable", "text/html", {}};
    if (fault->spoil == Spoil::kEmpty) return {200, "", "application/json", {}};
  }
  try {
    Reply reply = (*handler)(call);
    return fault ? Spoiled(std::move(reply), fault->spoil) : reply;
  } catch (const std::exception& error) {
    LogException("keelmark-server " + call.path, error);
    return ErrorReply(500, "The server could not handle this request.");
  }
}

std::optional<Json> Service::Body(const Call& call) const {
  auto parsed = ParseJson(call.http.body);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  return parsed;
}

std::string Service::Decrypt(std::string_view text) const {
  if (text.empty() || !credentials_) return {};
  try {
    return credentials_->AESDecryption(text);
  } catch (const CipherError&) {
    return {};
  }
}

void Service::Deliver(std::string_view to, std::string_view purpose, std::string_view code) {
  std::string line = "code " + std::string(code) + " for " + std::string(purpose) + " to " + std::string(to);
  QFile outbox(outboxPath);
  if (outbox.open(QIODevice::Append | QIODevice::Text)) outbox.write(QByteArray::fromStdString(line + "\n"));
  if (deliver_) {
    deliver_(line);
  } else {
    std::cout << line << std::endl;
  }
}

std::string Service::ContentUrl(std::string_view relative) const {
  return base + "/content/" + std::string(relative);
}

std::string Service::LatestVersion(std::string_view appVersion) const {
  std::string latest = settings.Text("latest_app_version").toStdString();
  return latest.empty() ? std::string(appVersion) : latest;
}

}  // namespace km::server
