#include "authoring.h"

#include <map>

namespace km::pack {
namespace {

std::string AsText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return value.dump();
  return {};
}

}  // namespace

Json CompleteFromSheet(const Json& questions, const Json& sheet) {
  static const std::map<std::string, std::pair<int, int>> kGameTypes{
      {"Identify One Defect", {1, 0}},
      {"Identify two Defects", {2, 0}},
      {"Identify one defect / Two locations", {2, 4}},
      {"Identify one defect / Three locations", {3, 4}},
      {"Identify one defect / Four locations", {4, 4}},
  };
  Json out = questions;
  if (!out.is_array() || !sheet.is_array()) return out;
  for (Json& q : out) {
    if (!q.is_object()) continue;
    const std::string image = AsText(q.value("NameofImage", Json()));
    for (const Json& row : sheet) {
      if (!row.is_object() || !row.contains("#") || AsText(row["#"]) != image) continue;
      q["FirstHint"] = AsText(row.value("Hint text 1", Json()));
      q["SecondHint"] = AsText(row.value("Hint text 2", Json()));
      q["Answer"] = AsText(row.value("Answer Text", Json()));
      q["quesTitle"] = AsText(row.value("Image Title (Optional)", Json()));
      const auto type = kGameTypes.find(AsText(row.value("Game Type", Json())));
      if (type != kGameTypes.end()) {
        q["Defects"] = type->second.first;
        q["GameType"] = type->second.second;
      }
      break;
    }
  }
  return out;
}

}  // namespace km::pack
