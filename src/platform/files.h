#pragma once
// Whole-file reads and writes, and the one way to make a path from outside text.

#include <QByteArray>
#include <QString>
#include <optional>

namespace km {

/// Writes `bytes` whole: after a kill or a full disk the file holds its old or its new content.
/// With `ownerOnly` the file is readable by its owner alone. False when it could not be written.
bool WriteFileAtomic(const QString& path, const QByteArray& bytes, bool ownerOnly = true);

std::optional<QByteArray> ReadWholeFile(const QString& path);

/// Moves a file that can't be read aside, under a new name beside it, and returns that name.
std::optional<QString> SetAside(const QString& path);

/// `folder` joined with a name that comes from outside (a user name, a question id, an archive entry).
/// The result is inside `folder` and never the folder itself; different names give different paths;
/// ordinary names (letters, digits, "@", ".", "_", "-"; not "." or "..") stay as they are.
/// With `keepSlashes`, "/" separates folders, each part treated so.
QString SafePath(const QString& folder, const QString& name, bool keepSlashes = false);

}  // namespace km
