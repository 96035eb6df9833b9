#pragma once
// The server's configuration of volumes and levels, read whole before any of it is taken.

#include <QString>
#include <optional>

#include "platform/json.h"
#include "state/tuning.h"

namespace km {

class KeyValueStore;

/// Which volumes exist, their names, covers and levels, each level's tuning, ids and content address,
/// and every Volume 3 level's settings.
class VolumeConfig {
 public:
  struct Read {
    Tuning tuning;
    bool cantakesc = false;
    QString accountDeletion, domain;
    Json vol3Levels = Json::array();  // as received, without the built-in tenth level
  };

  /// The configuration of a login answer applied over `base`; nothing when it cannot be processed (a
  /// missing screenshot flag, a Volume 3 record of the wrong type, more than ten levels).
  static std::optional<Read> IntegrateVolConfig(const Json& answer, const Tuning& base,
                                                const QString& appVersion);
  /// Writes what was read to the store, in the order the remembered sign-in reads it back.
  static void Store(KeyValueStore& store, const Read& read);
  /// The seven tuning arrays alone.
  static void StoreTuning(KeyValueStore& store, const Tuning& tuning);
  /// "AssetBundles" becomes "AssetBundles_" and the version with "_" for ".".
  static QString Rewrite(const QString& address, const QString& appVersion);
};

}  // namespace km
