#include "platform/json.h"

#include <charconv>
#include <cstdlib>

namespace km {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

/// Drops the commas that follow an empty element, outside strings, and measures the nesting on the way.
/// Nothing when the nesting goes deeper than `maxDepth`.
std::optional<std::string> WithoutEmptyElements(std::string_view text, int maxDepth) {
  std::string out;
  out.reserve(text.size());
  char last = 0;              // the last character kept outside strings that is not a blank
  std::size_t lastComma = 0;  // where `last` sits in `out` when it is a comma
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      const std::size_t start = i++;
      while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
      out.append(text.substr(start, std::min(i, text.size() - 1) - start + 1));
      last = '"';
      continue;
    }
    if (IsBlank(c)) {
      out.push_back(c);
      continue;
    }
    if (c == '[' || c == '{') {
      if (++depth > maxDepth) return std::nullopt;
    } else if (c == ']' || c == '}') {
      --depth;
      if (last == ',') out.erase(lastComma, 1);
    } else if (c == ',' && (last == '[' || last == '{' || last == ',')) {
      continue;  // nothing stood before this comma
    }
    if (c == ',') lastComma = out.size();
    out.push_back(c);
    last = c;
  }
  return out;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, int maxDepth) {
  auto cleaned = WithoutEmptyElements(text, maxDepth);
  if (!cleaned) return std::nullopt;
  Json value = Json::parse(*cleaned, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::string DumpJson(const Json& value) {
  // Text that is not UTF-8 must not end the dump: its bad bytes become U+FFFD.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json JsonFloat(float value) {
  // The shortest text of the float, read back as a double, prints as that same short text.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  *result.ptr = '\0';
  return Json(std::strtod(buffer, nullptr));
}

std::string JsonText(const Json& object, std::string_view key) {
  if (!object.is_object()) return {};
  const auto found = object.find(key);
  if (found == object.end()) return {};
  std::string text = found->is_string() ? found->get<std::string>() : DumpJson(*found);
  std::erase(text, '"');
  return text;
}

}  // namespace km
