/*
 * Opens the SQLite file, creates its tables and runs statements, with values travelling both ways
 * as the Value variant. Query does the whole round of preparing, binding, stepping and copying out
 * rows, and Execute adds the count of changed rows to it. Open, Query, Execute and LastInsertId
 * take the recursive mutex themselves, so a caller that already holds Lock() can still use them.
 * Open has to succeed before statements are run.
 */
#include "database.h"

#include <memory>
#include <stdexcept>

namespace km::server {

namespace {

// This runs at every start, and IF NOT EXISTS leaves existing tables as they are, so a column
// added here does not reach a database that already has the table. SQLite keeps foreign_keys per
// connection; without it, deleting a user would leave that user's sessions and attempts behind.
// Rows of notes have no such reference and stay. NOCASE makes "Anna" and "anna" the same user name
// for the UNIQUE check.
constexpr const char* kSchema = R"sql(
PRAGMA journal_mode = WAL;
PRAGMA foreign_keys = ON;
CREATE TABLE IF NOT EXISTS users (
  id INTEGER PRIMARY KEY,
  username TEXT NOT NULL UNIQUE COLLATE NOCASE,
  salt TEXT NOT NULL,
  hash TEXT NOT NULL,
  firstname TEXT NOT NULL DEFAULT '',
  lastname TEXT NOT NULL DEFAULT '',
  email TEXT NOT NULL DEFAULT '',
  phone TEXT NOT NULL DEFAULT '',
  countrycode TEXT NOT NULL DEFAULT '',
  description TEXT NOT NULL DEFAULT '',
  rank TEXT NOT NULL DEFAULT '',
  organization TEXT NOT NULL DEFAULT 'Others',
  crewid TEXT NOT NULL DEFAULT '',
  dob INTEGER,
  email_verified INTEGER NOT NULL DEFAULT 0,
  phone_verified INTEGER NOT NULL DEFAULT 0,
  crewid_verified INTEGER NOT NULL DEFAULT 0,
  registered_from TEXT NOT NULL DEFAULT 'KMK',
  subscribed INTEGER NOT NULL DEFAULT 1,
  wrong_passwords INTEGER NOT NULL DEFAULT 0,
  locked_until INTEGER NOT NULL DEFAULT 0,
  deletion_requested INTEGER,
  first_access INTEGER NOT NULL DEFAULT 1,
  avatar TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS sessions (
  token TEXT PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  serial TEXT NOT NULL,
  expires INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS codes (
  id INTEGER PRIMARY KEY,
  purpose TEXT NOT NULL,
  subject TEXT NOT NULL,
  channel TEXT NOT NULL,
  salt TEXT NOT NULL,
  hash TEXT NOT NULL,
  expires INTEGER NOT NULL,
  tries INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS attempts (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  volume INTEGER NOT NULL,
  level INTEGER NOT NULL,
  attemptno INTEGER NOT NULL,
  timestart REAL NOT NULL,
  timefinish REAL NOT NULL,
  quizstatus TEXT NOT NULL,
  credits REAL NOT NULL,
  bonus REAL NOT NULL,
  correct INTEGER NOT NULL,
  record TEXT NOT NULL,
  UNIQUE (user_id, volume, level, attemptno, timestart)
);
CREATE TABLE IF NOT EXISTS notes (
  id INTEGER PRIMARY KEY,
  kind TEXT NOT NULL,
  user_id INTEGER,
  body TEXT NOT NULL,
  at INTEGER NOT NULL
);
)sql";

}  // namespace

// A real number is cut towards zero, so 2.9 gives 2. NULL and text give 0, which only IsNull can
// tell from a stored zero. A column outside the row throws std::out_of_range, here and in the
// other getters.
std::int64_t Row::Int(int column) const {
  const Value& value = values_.at(column);
  if (auto* i = std::get_if<std::int64_t>(&value)) return *i;
  if (auto* d = std::get_if<double>(&value)) return static_cast<std::int64_t>(*d);
  return 0;
}

double Row::Number(int column) const {
  const Value& value = values_.at(column);
  if (auto* d = std::get_if<double>(&value)) return *d;
  if (auto* i = std::get_if<std::int64_t>(&value)) return static_cast<double>(*i);
  return 0;
}

// Integers are written out as digits, but a real number gives an empty text, just as NULL does.
std::string Row::Text(int column) const {
  const Value& value = values_.at(column);
  if (auto* s = std::get_if<std::string>(&value)) return *s;
  if (auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
  return {};
}

bool Row::IsNull(int column) const { return std::holds_alternative<std::nullptr_t>(values_.at(column)); }

Database::~Database() {
  // SQLite refuses to close a connection with unfinished statements; Query finalizes its own, so
  // none is left from there.
  if (db_) sqlite3_close(db_);
}

std::optional<std::string> Database::Open(const std::string& path) {
  auto lock = Lock();
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails. It holds the error text and
    // still has to be closed, so the text is copied first.
    std::string error = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    return "cannot open " + path + ": " + error;
  }
  // A lock held by another connection is waited for up to five seconds before a statement fails as
  // busy.
  sqlite3_busy_timeout(db_, 5000);
  // The schema is constant text of our own: the one place that runs SQL without parameters.
  char* message = nullptr;
  if (sqlite3_exec(db_, kSchema, nullptr, nullptr, &message) != SQLITE_OK) {
    std::string error = message ? message : "unknown error";
    // SQLite allocated the message, so it is released with SQLite's own function once copied.
    sqlite3_free(message);
    return "cannot prepare " + path + ": " + error;
  }
  return std::nullopt;
}

std::vector<Row> Database::Query(std::string_view sql, const std::vector<Value>& parameters) {
  auto lock = Lock();
  sqlite3_stmt* statement = nullptr;
  // The length is passed along, so the view needs no terminating zero. Only the first statement in
  // the text is compiled, so each call should carry one.
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK)
    throw std::runtime_error(std::string("prepare: ") + sqlite3_errmsg(db_));
  // Finalizes the statement on every way out, including the exceptions thrown below.
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(statement, sqlite3_finalize);
  // SQLite numbers parameters from 1, hence i + 1. Placeholders without a value stay NULL, while a
  // value too many fails to bind and throws.
  for (int i = 0; i < static_cast<int>(parameters.size()); ++i) {
    const Value& value = parameters[i];
    int result = SQLITE_OK;
    if (auto* n = std::get_if<std::int64_t>(&value)) {
      result = sqlite3_bind_int64(statement, i + 1, *n);
    } else if (auto* d = std::get_if<double>(&value)) {
      result = sqlite3_bind_double(statement, i + 1, *d);
    } else if (auto* s = std::get_if<std::string>(&value)) {
      // SQLITE_TRANSIENT makes SQLite take its own copy of the text.
      result = sqlite3_bind_text(statement, i + 1, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    } else {
      result = sqlite3_bind_null(statement, i + 1);
    }
    if (result != SQLITE_OK) throw std::runtime_error(std::string("bind: ") + sqlite3_errmsg(db_));
  }
  std::vector<Row> rows;
  for (;;) {
    int step = sqlite3_step(statement);
    if (step == SQLITE_DONE) break;
    if (step != SQLITE_ROW) throw std::runtime_error(std::string("step: ") + sqlite3_errmsg(db_));
    std::vector<Value> values;
    int columns = sqlite3_column_count(statement);
    for (int c = 0; c < columns; ++c) {
      // The type is that of the stored cell, not of the declared column, so one column can yield
      // different variants from row to row.
      switch (sqlite3_column_type(statement, c)) {
        case SQLITE_INTEGER:
          values.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(statement, c)));
          break;
        case SQLITE_FLOAT:
          values.emplace_back(sqlite3_column_double(statement, c));
          break;
        case SQLITE_NULL:
          values.emplace_back(nullptr);
          break;
        default: {
          // Text and blobs both end up here. The text is fetched before its byte count, so the
          // count fits the converted text, and the explicit length keeps embedded zeros. An empty
          // blob gives a null pointer, hence the fallback.
          auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
          values.emplace_back(std::string(text ? text : "", sqlite3_column_bytes(statement, c)));
        }
      }
    }
    rows.emplace_back(std::move(values));
  }
  return rows;
}

// The lock spans both calls, or another thread's statement could change the count in between. An
// upsert whose WHERE clause rejects the update counts as 0.
int Database::Execute(std::string_view sql, const std::vector<Value>& parameters) {
  auto lock = Lock();
  Query(sql, parameters);
  return sqlite3_changes(db_);
}

// The id belongs to the shared connection, so hold Lock() across the insert and this call to get
// the id of your own row.
std::int64_t Database::LastInsertId() {
  auto lock = Lock();
  return sqlite3_last_insert_rowid(db_);
}

}  // namespace km::server
