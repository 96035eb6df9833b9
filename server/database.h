#pragma once
// The practice server's SQLite file: prepared statements only, one connection shared under a lock.

#include <sqlite3.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace km::server {

using Value = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

/// One row of a result, by column position.
class Row {
 public:
  explicit Row(std::vector<Value> values) : values_(std::move(values)) {}
  std::int64_t Int(int column) const;
  double Number(int column) const;
  std::string Text(int column) const;
  bool IsNull(int column) const;

 private:
  std::vector<Value> values_;
};

/// An open database. Every call binds its parameters to a prepared statement; outside text never
/// becomes part of the SQL.
class Database {
 public:
  Database() = default;
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  /// Opens or creates the file and its tables. Returns an error line on failure.
  std::optional<std::string> Open(const std::string& path);

  /// Runs a statement; returns its rows. Throws std::runtime_error when SQLite refuses it.
  std::vector<Row> Query(std::string_view sql, const std::vector<Value>& parameters = {});
  /// Runs a statement and returns the number of rows it changed.
  int Execute(std::string_view sql, const std::vector<Value>& parameters = {});
  std::int64_t LastInsertId();

  /// Holds the connection for a group of statements that belong together.
  std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(mutex_); }

 private:
  sqlite3* db_ = nullptr;
  std::recursive_mutex mutex_;
};

}  // namespace km::server
