#pragma once
// The volumes and levels the server hands out at sign-in, read from its configuration file.

#include <optional>
#include <string>

#include "platform/json.h"

namespace km::server {

class VolumeConfig {
 public:
  /// Reads the file. Addresses in it may start with "{base}", the server's own address.
  std::optional<std::string> Load(const std::string& path);
  explicit VolumeConfig(Json config = Json::object()) : config_(std::move(config)) {}

  /// The "volume_config" object with "{base}" replaced by `base`.
  Json ForBase(const std::string& base) const;
  /// Number of levels of a volume; 0 for an absent one.
  int LevelCount(int volume) const;
  std::string LevelCode(int volume, int level) const;
  std::string VolumeName(int volume) const;

 private:
  const Json* Volume(int volume) const;
  Json config_;
};

}  // namespace km::server
