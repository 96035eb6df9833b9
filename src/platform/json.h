#pragma once
// JSON with members kept in the order written: order matters on the wire and in stored files.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace km {

using Json = nlohmann::ordered_json;

/// Parses `text`. An empty element before a comma, "]" or "}" is skipped (stored review documents
/// carry trailing commas). Nesting deeper than `maxDepth` fails. Nothing on any error.
std::optional<Json> ParseJson(std::string_view text, int maxDepth = 64);

/// Compact text, UTF-8.
std::string DumpJson(const Json& value);

/// A float as the shortest decimal that reads back as the same float: 0.1f is 0.1.
Json JsonFloat(float value);

/// A member's value as text with every double quote removed, as server answers are read;
/// empty when missing.
std::string JsonText(const Json& object, std::string_view key);

}  // namespace km
