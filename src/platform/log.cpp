/*
 * Sends lines to Qt's logging under one category and masks secret values in text. Redact finds
 * pairs of name and value by pattern, asks IsSecretField about each name and copies the text
 * around the values it masks. Form pairs are tried only when the text holds no JSON member at all.
 */
#include "platform/log.h"

#include <QDebug>
#include <QLoggingCategory>
#include <algorithm>
#include <array>
#include <cctype>
#include <regex>

namespace km {
namespace {
Q_LOGGING_CATEGORY(kGame, "keelmark")

std::string Lower(std::string_view text) {
  std::string out(text);
  // The parameter is unsigned because tolower is undefined for the negative values that a signed
  // char can hold.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}
}  // namespace

void Log(LogLevel level, std::string_view line) {
  const QString text = QString::fromUtf8(line.data(), qsizetype(line.size()));
  switch (level) {
    case LogLevel::Debug:
      qCDebug(kGame).noquote() << text;
      break;
    case LogLevel::Info:
      qCInfo(kGame).noquote() << text;
      break;
    case LogLevel::Warning:
      qCWarning(kGame).noquote() << text;
      break;
    case LogLevel::Error:
      qCCritical(kGame).noquote() << text;
      break;
  }
}

void LogException(std::string_view where, const std::exception& error) {
  LogError(std::string(where) + ": " + error.what());
}

bool IsSecretField(std::string_view name) {
  static constexpr std::array<std::string_view, 8> kParts = {"password", "token", "otp",    "h_kg",
                                                             "secret",   "code",  "passwd", "pin"};
  const std::string lower = Lower(name);
  // A part may stand anywhere in the name: "accessToken" is lowered to "accesstoken", which
  // contains "token".
  return std::any_of(kParts.begin(), kParts.end(),
                     [&](std::string_view part) { return lower.find(part) != std::string::npos; });
}

std::string Redact(std::string_view body) {
  // JSON members: "name": "value" or "name": value; form pairs: name=value.
  static const std::regex kJsonMember(R"re("([^"\\]{1,64})"\s*:\s*("(?:[^"\\]|\\.)*"|[^,}\]\s]+))re");
  static const std::regex kFormPair(R"re((^|[&?])([^=&?]{1,64})=([^&]*))re");
  std::string text(body);
  std::string out;
  auto begin = std::sregex_iterator(text.begin(), text.end(), kJsonMember);
  if (begin != std::sregex_iterator()) {
    std::size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
      const auto& m = *it;
      if (!IsSecretField(m[1].str())) continue;
      // Positions count from the start of `text`. In {"pin": 1234} the value is at 8 with length
      // 4, so characters 0 to 7 are copied and `last` becomes 12. The mask brings its own quotes,
      // which keeps a bare number's replacement valid JSON.
      out.append(text, last, std::size_t(m.position(2)) - last);
      out += "\"***\"";
      last = std::size_t(m.position(2) + m.length(2));
    }
    out.append(text, last);
    return out;
  }
  std::size_t last = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kFormPair); it != std::sregex_iterator();
       ++it) {
    const auto& m = *it;
    if (!IsSecretField(m[2].str())) continue;
    // The separator and the name lie before group 3, so they are copied too: "user=ann&pin=1234"
    // becomes "user=ann&pin=***".
    out.append(text, last, std::size_t(m.position(3)) - last);
    out += "***";
    last = std::size_t(m.position(3) + m.length(3));
  }
  out.append(text, last);
  return out;
}

}  // namespace km
