#pragma once
// Zip archives with passwords, traditional or AES, over libzip.

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace km::zip {

struct Entry {
  std::string name;  // path inside the archive, "/" separated
  std::string bytes;
};

enum class Protection { None, Traditional, Aes256 };

/// Writes a new archive. Returns an error line, or nothing on success.
std::optional<std::string> Write(const QString& archive, const std::vector<Entry>& entries,
                                 const std::string& password, Protection protection);

/// Extracts every entry under `folder`; entry names become paths through SafePath, so none leaves it.
/// Returns an error line (a wrong password, a damaged archive, a full disk), or nothing on success.
std::optional<std::string> ExtractAll(const QString& archive, const QString& folder,
                                      const std::string& password);

/// The names of the entries; nothing when the archive can't be opened.
std::optional<std::vector<std::string>> List(const QString& archive);

}  // namespace km::zip
