#pragma once
// Turns a level's source folder into the archive the game downloads, and refuses a level that would
// not play. The source folder format is in docs/levels.md.

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "picture_source.h"

namespace km::pack {

/// The secrets an archive is made with; the built-in defaults unless the command line changes them.
struct Secrets {
  std::string archivePassword;
  std::string packageKeyText;
  std::string fileKeyText;
  std::string fileSaltHex;
  static Secrets Defaults();
};

struct PackResult {
  QString archive;     // the archive written, on success
  QStringList inputs;  // every file the level was made from, for the build's dependencies
  std::string error;   // "<file>: question <n>: <what is wrong>", on refusal
  bool Ok() const { return error.empty(); }
};

/// Reads `source`/level.json and the pictures it names under `pictures` (<area>/<variant>.png with
/// its .json of hit areas), and writes V<v>L<l>AssetBundle.zip into `outDir`.
PackResult PackLevel(const QString& source, const QString& pictures, const QString& outDir,
                     const Secrets& secrets);

}  // namespace km::pack
