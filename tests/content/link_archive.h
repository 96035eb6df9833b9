#pragma once
// Adds a symbolic link entry to an archive, as a zip tool that keeps links writes one.

#include <QString>
#include <string>

namespace km::test {

/// Adds `name`, a link to `target`, to `archive`; false when the archive could not be changed.
bool AddLinkEntry(const QString& archive, const std::string& name, const std::string& target);

}  // namespace km::test
