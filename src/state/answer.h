#pragma once
// How values are read from a server answer.

#include <QString>

#include "platform/json.h"

namespace km {

/// A member's value as text: a string as its decoded text, anything else as its JSON text, with every
/// double quote removed; empty when missing or null.
inline QString AnswerText(const Json& object, const char* key) {
  if (object.is_object() && object.contains(key) && object[key].is_null()) return {};
  return QString::fromStdString(JsonText(object, key));
}

/// The member `key` of `object`, or null.
inline const Json& AnswerNode(const Json& object, const char* key) {
  static const Json none;
  if (!object.is_object()) return none;
  auto it = object.find(key);
  return it == object.end() ? none : *it;
}

}  // namespace km
