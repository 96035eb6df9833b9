/*
 * Reshapes question lists held as JSON, keeping no state between calls and needing no order among
 * them. Two of the functions read an author's export, where a cell may be a string or a number, so
 * both pass cells through one helper that makes text of either. They differ in strictness:
 * completing from a sheet leaves alone what it cannot match, while converting a tap list throws at
 * the first bad entry. The third builds its list from constants alone.
 */
#include "authoring.h"

#include <map>
#include <stdexcept>
#include <string>

namespace km::pack {
namespace {

// A number becomes its JSON text, so a "#" of 7 matches a "NameofImage" of "7". Null, booleans,
// lists and objects become the empty string, and so does a missing key through its null default.
std::string AsText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return value.dump();
  return {};
}

}  // namespace

Json CompleteFromSheet(const Json& questions, const Json& sheet) {
  // Each pair is "Defects", then "GameType". For the location types the first number counts
  // places: "Two locations" gives 2 and 4.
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
      // A cell the row lacks still overwrites the question's value, with an empty string.
      q["FirstHint"] = AsText(row.value("Hint text 1", Json()));
      q["SecondHint"] = AsText(row.value("Hint text 2", Json()));
      q["Answer"] = AsText(row.value("Answer Text", Json()));
      q["quesTitle"] = AsText(row.value("Image Title (Optional)", Json()));
      const auto type = kGameTypes.find(AsText(row.value("Game Type", Json())));
      // An unlisted game type leaves the question's own "Defects" and "GameType" as they were.
      if (type != kGameTypes.end()) {
        q["Defects"] = type->second.first;
        q["GameType"] = type->second.second;
      }
      // The first matching row wins; later rows with the same "#" are not read.
      break;
    }
  }
  return out;
}

}  // namespace km::pack

namespace km::pack {

Json TapListFromPlain(const Json& plain) {
  Json out = Json::array();
  if (!plain.is_array()) throw std::runtime_error("the list is not a JSON list");
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const Json& q = plain[i];
    if (!q.is_object()) throw std::runtime_error("entry " + std::to_string(i + 1) + " is not an object");
    const auto number = [&](const char* key, bool required) {
      const std::string text = AsText(q.value(key, Json()));
      if (text.empty() && !required) return 0;
      try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        // stoi stops at the first character it cannot use, so "3.5" parses as 3 with one of three
        // characters used, and falls through to the refusal. A required but empty value ends there
        // as well, because stoi throws on it.
        if (used == text.size()) return value;
      } catch (const std::exception&) {
      }
      throw std::runtime_error("entry " + std::to_string(i + 1) + ": \"" + key + "\" is not a whole number");
    };
    Json r = Json::object();
    r["ques_id"] = AsText(q.value("ques_id ", Json()));
    r["FirstHint"] = AsText(q.value("FirstHint ", Json()));
    r["SecondHint"] = AsText(q.value("SecondHint ", Json()));
    r["Answer"] = AsText(q.value("Answer ", Json()));
    r["quesTitle"] = AsText(q.value("quesTitle ", Json()));
    r["NameofImage"] = AsText(q.value("NameofImage ", Json()));
    r["totalDrags"] = number("totalDrags", true);
    r["quesType"] = number("quesType ", true);
    r["View"] = number("View ", false);
    out.push_back(r);
  }
  return out;
}

Json DemoQuestions() {
  // Numbers are given as strings, as in the quiz data PackCourse writes for a drag level.
  const auto entry = [](const char* type, const char* drags, const char* id) {
    Json e = Json::object();
    e["quesType"] = type;
    e["totalDrags"] = drags;
    e["ques_id"] = id;
    return e;
  };
  Json out = Json::array();
  Json single = entry("5", "1", "l4_q1");
  single["textTobeDetect"] = "Single Pull";
  single["img_text_1"] = "Direct Pull";
  single["img_text_2"] = "Single Pull";
  single["img_text_3"] = "Lift Away";
  out.push_back(single);
  Json multi = entry("6", "4", "l4_q2");
  const char* kinds[] = {"Single Pull", "Direct Pull", "Lift Away", "Side Rolling"};
  for (int k = 0; k < 4; ++k) {
    multi["Text_" + std::to_string(k + 1)] = kinds[k];
    multi["img_text_" + std::to_string(k + 1)] = kinds[k];
  }
  out.push_back(multi);
  Json spots = entry("7", "6", "l4_q3");
  const char* parts[] = {"Rod", "Rubber Washer", "Crutch", "Nut", "Hinged head", "Steel Washers"};
  for (int k = 0; k < 6; ++k) spots["Text_" + std::to_string(k + 1)] = parts[k];
  out.push_back(spots);
  Json arrow = entry("8", "1", "l4_q4");
  const char* pads[] = {"Support Pad", "Mating Surface", "Landing Pad"};
  for (int k = 0; k < 3; ++k) arrow["Text_" + std::to_string(k + 1)] = pads[k];
  arrow["Correct_Option"] = "1";
  out.push_back(arrow);
  Json plain = entry("9", "0", "l4_q5");
  const char* makes[] = {"Steel Pad", "Flexi Pad", "Polypad", "Lubripad"};
  for (int k = 0; k < 4; ++k) plain["Text_" + std::to_string(k + 1)] = makes[k];
  plain["Correct_Option"] = "1";
  out.push_back(plain);
  return out;
}

}  // namespace km::pack
