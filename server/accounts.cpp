/*
 * Stores accounts, password hashes, sessions and one-time codes in database tables through db_.
 * The account lookups select the same columns and build their result in FromRow; BySession first
 * finds the session's user and then goes through FindById. Passwords and codes are kept only as
 * salted PBKDF2 hashes and compared with SameText. Save leaves the username, salt and hash alone,
 * and SetPassword is what writes the last two. Create, IssueCode and UseCode hold the database
 * lock because their statements depend on each other.
 */
#include "accounts.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cctype>

#include "platform/cipher.h"

namespace km::server {

namespace {

// FromRow reads these columns by position, from id at 0 to deletion_requested at 21, so a column
// added anywhere but at the end shifts the numbers there. Salt and hash are left out, which keeps
// them out of Account objects.
constexpr const char* kColumns =
    "id, username, firstname, lastname, email, phone, countrycode, description, rank, organization, crewid, "
    "registered_from, avatar, dob, email_verified, phone_verified, crewid_verified, subscribed, "
    "first_access, "
    "wrong_passwords, locked_until, deletion_requested";

// Codes live minutes and die after a few misses, so a cheap hash is enough to keep them unreadable.
constexpr int kCodeIterations = 1000;

// The loop variable is unsigned because a byte from 0x80 up could otherwise be negative and index
// before the table. Each byte gives two digits, so 0xAF becomes "af".
std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

// CRYPTO_memcmp takes the same time wherever the first difference lies, so timing does not show
// how much of a hash matched. It needs equal lengths, hence the size check first.
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

Account FromRow(const Row& row) {
  Account a;
  a.id = row.Int(0);
  a.username = row.Text(1);
  a.firstname = row.Text(2);
  a.lastname = row.Text(3);
  a.email = row.Text(4);
  a.phone = row.Text(5);
  a.countrycode = row.Text(6);
  a.description = row.Text(7);
  a.rank = row.Text(8);
  a.organization = row.Text(9);
  a.crewid = row.Text(10);
  a.registeredFrom = row.Text(11);
  a.avatar = row.Text(12);
  // A null column leaves the field empty, so an unknown date stays distinct from the number 0.
  // Optional writes the empty field back as null.
  if (!row.IsNull(13)) a.dob = row.Int(13);
  a.emailVerified = row.Int(14) != 0;
  a.phoneVerified = row.Int(15) != 0;
  a.crewidVerified = row.Int(16) != 0;
  a.subscribed = row.Int(17) != 0;
  a.firstAccess = row.Int(18) != 0;
  a.wrongPasswords = static_cast<int>(row.Int(19));
  a.lockedUntil = row.Int(20);
  if (!row.IsNull(21)) a.deletionRequested = row.Int(21);
  return a;
}

Value Optional(const std::optional<std::int64_t>& value) { return value ? Value(*value) : Value(nullptr); }

}  // namespace

// The sizes must be compared first, since std::equal reads as many characters from the username as
// the name has. The bytes pass through unsigned char because std::tolower is undefined for
// negative values other than EOF.
bool IsNamed(const Account& account, std::string_view name) {
  auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
  return account.username.size() == name.size() &&
         std::equal(name.begin(), name.end(), account.username.begin(),
                    [&](char a, char b) { return lower(a) == lower(b); });
}

std::optional<Account> Accounts::Find(std::string_view username) {
  auto rows = db_.Query(std::string("SELECT ") + kColumns + " FROM users WHERE username = ?",
                        {std::string(username)});
  if (rows.empty()) return std::nullopt;
  return FromRow(rows.front());
}

std::optional<Account> Accounts::FindById(std::int64_t id) {
  auto rows = db_.Query(std::string("SELECT ") + kColumns + " FROM users WHERE id = ?", {id});
  if (rows.empty()) return std::nullopt;
  return FromRow(rows.front());
}

std::optional<Account> Accounts::FindByEmail(std::string_view email) {
  // Without this, an empty search would match an account stored with no address.
  if (email.empty()) return std::nullopt;
  auto rows = db_.Query(std::string("SELECT ") + kColumns + " FROM users WHERE email = ? COLLATE NOCASE",
                        {std::string(email)});
  if (rows.empty()) return std::nullopt;
  return FromRow(rows.front());
}

std::int64_t Accounts::Create(const NewAccount& account, std::string_view password) {
  // The lock spans the insert, the id lookup and the password, because another insert in between
  // would change LastInsertId. The row starts with an empty hash, which CheckPassword can never
  // match: a computed hash has 64 digits.
  auto lock = db_.Lock();
  db_.Execute(
      "INSERT INTO users (username, salt, hash, firstname, lastname, email, phone, countrycode, rank, "
      "organization, crewid, dob, email_verified, phone_verified, crewid_verified, subscribed, "
      "registered_from) "
      "VALUES (?, '', '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {account.username, account.firstname, account.lastname, account.email, account.phone,
       account.countrycode, account.rank, account.organization, account.crewid, Optional(account.dob),
       std::int64_t(account.emailVerified), std::int64_t(account.phoneVerified),
       std::int64_t(account.crewidVerified), std::int64_t(account.subscribed), account.registeredFrom});
  std::int64_t id = db_.LastInsertId();
  SetPassword(id, password);
  return id;
}

// Writes all the listed fields, not just changed ones, so an Account read long before puts its old
// values back over newer ones. The values are bound by position and must keep the order of the
// columns in the statement.
void Accounts::Save(const Account& a) {
  db_.Execute(
      "UPDATE users SET firstname = ?, lastname = ?, email = ?, phone = ?, countrycode = ?, description = ?, "
      "rank = ?, organization = ?, crewid = ?, registered_from = ?, avatar = ?, dob = ?, email_verified = ?, "
      "phone_verified = ?, crewid_verified = ?, subscribed = ?, first_access = ?, wrong_passwords = ?, "
      "locked_until = ?, deletion_requested = ? WHERE id = ?",
      {a.firstname,
       a.lastname,
       a.email,
       a.phone,
       a.countrycode,
       a.description,
       a.rank,
       a.organization,
       a.crewid,
       a.registeredFrom,
       a.avatar,
       Optional(a.dob),
       std::int64_t(a.emailVerified),
       std::int64_t(a.phoneVerified),
       std::int64_t(a.crewidVerified),
       std::int64_t(a.subscribed),
       std::int64_t(a.firstAccess),
       std::int64_t(a.wrongPasswords),
       a.lockedUntil,
       Optional(a.deletionRequested),
       a.id});
}

// The iteration count is not stored with the hash, so changing iterations_ makes every password
// stored before fail to match.
std::string Accounts::Hash(std::string_view secret, std::string_view salt) const {
  return Hex(cipher::Pbkdf2Sha1(secret, salt, iterations_, 32));
}

// An unknown id and an empty password both give false. Misses are not counted here: wrongPasswords
// and lockedUntil stay as they are, for the caller to update and Save.
bool Accounts::CheckPassword(std::int64_t id, std::string_view password) {
  auto rows = db_.Query("SELECT salt, hash FROM users WHERE id = ?", {id});
  if (rows.empty() || password.empty()) return false;
  return SameText(Hash(password, rows[0].Text(0)), rows[0].Text(1));
}

// Each call draws a new salt, so setting the same password again gives a different hash. Open
// sessions are not touched; ending them takes CloseAllSessions.
void Accounts::SetPassword(std::int64_t id, std::string_view password) {
  std::string salt = cipher::RandomHex(16);
  db_.Execute("UPDATE users SET salt = ?, hash = ? WHERE id = ?", {salt, Hash(password, salt), id});
}

std::string Accounts::OpenSession(std::int64_t id, std::string_view serial, int days) {
  std::string token = cipher::RandomHex(24);
  // Clears expired sessions of all accounts whenever one is opened. Other live sessions of this
  // account stay, even with the same serial.
  db_.Execute("DELETE FROM sessions WHERE expires <= ?", {Now()});
  db_.Execute("INSERT INTO sessions (token, user_id, serial, expires) VALUES (?, ?, ?, ?)",
              {token, id, std::string(serial), Now() + std::int64_t(days) * 86400});
  return token;
}

std::optional<Account> Accounts::BySession(std::string_view token) {
  if (token.empty()) return std::nullopt;
  // A session is over in the very second it expires, matching the "<=" used for clearing in
  // OpenSession. An expired row that is still stored counts as unknown.
  auto rows =
      db_.Query("SELECT user_id FROM sessions WHERE token = ? AND expires > ?", {std::string(token), Now()});
  if (rows.empty()) return std::nullopt;
  return FindById(rows[0].Int(0));
}

// Unlike BySession, this also answers for an expired session whose row has not been cleared, so
// the caller has to compare the time itself.
std::optional<std::int64_t> Accounts::SessionExpiry(std::string_view token) {
  auto rows = db_.Query("SELECT expires FROM sessions WHERE token = ?", {std::string(token)});
  if (rows.empty()) return std::nullopt;
  return rows[0].Int(0);
}

// Sessions under the given serial and under kTicketDevice do not count, so only a live session on
// some other device gives true.
bool Accounts::HasSessionElsewhere(std::int64_t id, std::string_view serial) {
  return !db_.Query(
                 "SELECT 1 FROM sessions WHERE user_id = ? AND serial <> ? AND serial <> ? AND expires > ?",
                 {id, std::string(serial), std::string(kTicketDevice), Now()})
              .empty();
}

void Accounts::CloseSession(std::string_view token) {
  db_.Execute("DELETE FROM sessions WHERE token = ?", {std::string(token)});
}

void Accounts::CloseAllSessions(std::int64_t id) {
  db_.Execute("DELETE FROM sessions WHERE user_id = ?", {id});
}

void Accounts::Delete(std::int64_t id) { db_.Execute("DELETE FROM users WHERE id = ?", {id}); }

std::string Accounts::IssueCode(std::string_view purpose, std::string_view subject, std::string_view channel,
                                int minutes) {
  std::string bytes = cipher::RandomBytes(4);
  std::uint32_t n = 0;
  for (unsigned char c : bytes) n = (n << 8) | c;
  // The remainder runs from 0 to 899999, so the code is always six digits with no leading zero: n
  // = 2000000 leaves 200000 and gives "300000".
  std::string code = std::to_string(100000 + n % 900000);
  std::string salt = cipher::RandomHex(8);
  // Deleting and inserting under one lock leaves a single code for each purpose, subject and
  // channel, so a new code replaces the earlier one.
  auto lock = db_.Lock();
  db_.Execute("DELETE FROM codes WHERE (purpose = ? AND subject = ? AND channel = ?) OR expires <= ?",
              {std::string(purpose), std::string(subject), std::string(channel), Now()});
  db_.Execute("INSERT INTO codes (purpose, subject, channel, salt, hash, expires) VALUES (?, ?, ?, ?, ?, ?)",
              {std::string(purpose), std::string(subject), std::string(channel), salt,
               Hex(cipher::Pbkdf2Sha1(code, salt, kCodeIterations, 20)), Now() + std::int64_t(minutes) * 60});
  // The caller must pass the code on now, as only its salted hash is stored.
  return code;
}

bool Accounts::UseCode(std::string_view purpose, std::string_view subject, std::string_view channel,
                       std::string_view code, int tries) {
  if (code.empty()) return false;
  // Held from the lookup to the delete, so two requests at once cannot both use the same code.
  auto lock = db_.Lock();
  // With tries at 3, a code that has three misses is no longer selected, and even the right digits
  // then fail.
  auto rows = db_.Query(
      "SELECT id, salt, hash FROM codes WHERE purpose = ? AND subject = ? AND channel = ? AND expires > ? "
      "AND tries < ?",
      {std::string(purpose), std::string(subject), std::string(channel), Now(), std::int64_t(tries)});
  for (const Row& row : rows) {
    if (SameText(Hex(cipher::Pbkdf2Sha1(code, row.Text(1), kCodeIterations, 20)), row.Text(2))) {
      db_.Execute("DELETE FROM codes WHERE id = ?", {row.Int(0)});
      return true;
    }
  }
  // The miss is counted by purpose and subject without the channel, so a wrong guess on one
  // channel also uses up a try on the others.
  db_.Execute("UPDATE codes SET tries = tries + 1 WHERE purpose = ? AND subject = ?",
              {std::string(purpose), std::string(subject)});
  return false;
}

}  // namespace km::server
