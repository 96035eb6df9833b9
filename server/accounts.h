#pragma once
// Player accounts, their sign-ins and their one-time codes, kept in the server's database.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "database.h"

namespace km::server {

struct Account {
  std::int64_t id = 0;
  std::string username, firstname, lastname, email, phone, countrycode, description, rank, organization,
      crewid, registeredFrom, avatar;
  std::optional<std::int64_t> dob;
  bool emailVerified = false, phoneVerified = false, crewidVerified = false, subscribed = true,
       firstAccess = true;
  int wrongPasswords = 0;
  std::int64_t lockedUntil = 0;
  std::optional<std::int64_t> deletionRequested;
};

/// Whether `name` names the account. User names are told apart without regard to case, as at sign-in,
/// and the game sends the name as the player typed it.
bool IsNamed(const Account& account, std::string_view name);

/// What a new account starts with; the password is set apart.
struct NewAccount {
  std::string username, firstname, lastname, email, phone, countrycode, rank, organization, crewid;
  std::optional<std::int64_t> dob;
  bool emailVerified = false, phoneVerified = false, crewidVerified = false, subscribed = true;
  std::string registeredFrom = "KMK";
};

/// The device of the sign-in tickets that the single-sign-on page hands out.
inline constexpr const char* kTicketDevice = "sso";

class Accounts {
 public:
  using Clock = std::function<std::int64_t()>;
  Accounts(Database& db, Clock now) : db_(db), now_(std::move(now)) {}
  void SetIterations(int iterations) { iterations_ = iterations; }

  std::optional<Account> Find(std::string_view username);
  std::optional<Account> FindById(std::int64_t id);
  std::optional<Account> FindByEmail(std::string_view email);
  std::int64_t Create(const NewAccount& account, std::string_view password);
  void Save(const Account& account);

  bool CheckPassword(std::int64_t id, std::string_view password);
  void SetPassword(std::int64_t id, std::string_view password);

  /// A fresh random token for the user on a device, valid for `days`.
  std::string OpenSession(std::int64_t id, std::string_view serial, int days);
  /// The account of a live token.
  std::optional<Account> BySession(std::string_view token);
  std::optional<std::int64_t> SessionExpiry(std::string_view token);
  /// A live sign-in of the user on another device (tickets of the sign-on page don't count).
  bool HasSessionElsewhere(std::int64_t id, std::string_view serial);
  void CloseSession(std::string_view token);
  void CloseAllSessions(std::int64_t id);
  void Delete(std::int64_t id);

  /// A random six-digit code for `purpose` and `subject`, replacing any earlier one on that channel.
  std::string IssueCode(std::string_view purpose, std::string_view subject, std::string_view channel,
                        int minutes);
  /// True when `code` is the live code of one of the subject's channels; that code is then used up.
  /// A wrong code counts against every live code of the subject, which dies after `tries` misses.
  bool UseCode(std::string_view purpose, std::string_view subject, std::string_view channel,
               std::string_view code, int tries);

  std::int64_t Now() const { return now_(); }

 private:
  std::string Hash(std::string_view secret, std::string_view salt) const;
  Database& db_;
  Clock now_;
  int iterations_ = 60000;
};

}  // namespace km::server
