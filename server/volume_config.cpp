#include "volume_config.h"

#include <QString>

#include "platform/files.h"

namespace km::server {

std::optional<std::string> VolumeConfig::Load(const std::string& path) {
  auto bytes = ReadWholeFile(QString::fromStdString(path));
  if (!bytes) return "cannot read " + path;
  auto parsed = ParseJson(bytes->toStdString());
  if (!parsed || !parsed->is_object() || !parsed->contains("cantakesc"))
    return path + " is not a volume configuration";
  for (int v = 1; v <= 3; ++v) {
    auto it = parsed->find(std::to_string(v));
    if (it != parsed->end() && it->is_object() && it->value("levels", Json::array()).size() > 10)
      return path + ": a volume holds at most 10 levels";
  }
  config_ = std::move(*parsed);
  return std::nullopt;
}

Json VolumeConfig::ForBase(const std::string& base) const {
  std::string text = DumpJson(config_);
  const std::string marker = "{base}";
  for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + base.size()))
    text.replace(at, marker.size(), base);
  return ParseJson(text).value_or(Json::object());
}

const Json* VolumeConfig::Volume(int volume) const {
  auto it = config_.find(std::to_string(volume));
  if (it == config_.end() || !it->is_object()) return nullptr;
  return &*it;
}

int VolumeConfig::LevelCount(int volume) const {
  const Json* v = Volume(volume);
  if (!v) return 0;
  auto levels = v->find("levels");
  return levels != v->end() && levels->is_array() ? static_cast<int>(levels->size()) : 0;
}

std::string VolumeConfig::LevelCode(int volume, int level) const {
  if (level < 1 || level > LevelCount(volume)) return {};
  return JsonText((*Volume(volume))["levels"][level - 1], "level_code");
}

std::string VolumeConfig::VolumeName(int volume) const {
  const Json* v = Volume(volume);
  return v ? JsonText(*v, "volumeName") : std::string();
}

}  // namespace km::server
