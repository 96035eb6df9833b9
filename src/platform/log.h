#pragma once
// One line per event to the debug log. Secrets never reach it: callers pass bodies through Redact.

#include <QString>
#include <string>
#include <string_view>

namespace km {

enum class LogLevel { Debug, Info, Warning, Error };

void Log(LogLevel level, std::string_view line);
inline void LogInfo(std::string_view line) { Log(LogLevel::Info, line); }
inline void LogWarning(std::string_view line) { Log(LogLevel::Warning, line); }
inline void LogError(std::string_view line) { Log(LogLevel::Error, line); }
inline void LogInfo(const char* line) { Log(LogLevel::Info, line); }
inline void LogWarning(const char* line) { Log(LogLevel::Warning, line); }
inline void LogError(const char* line) { Log(LogLevel::Error, line); }
inline void LogInfo(const std::string& line) { Log(LogLevel::Info, line); }
inline void LogWarning(const std::string& line) { Log(LogLevel::Warning, line); }
inline void LogError(const std::string& line) { Log(LogLevel::Error, line); }
inline void LogInfo(const QString& line) { Log(LogLevel::Info, line.toStdString()); }
inline void LogWarning(const QString& line) { Log(LogLevel::Warning, line.toStdString()); }
inline void LogError(const QString& line) { Log(LogLevel::Error, line.toStdString()); }

/// Logs an exception caught at a step boundary, with where it was caught.
void LogException(std::string_view where, const std::exception& error);

/// A copy of a JSON or form text with the values of secret fields (passwords, tokens, codes, the app
/// key) replaced by "***". Text that is neither is returned unchanged.
std::string Redact(std::string_view body);

/// True for a field name whose value must never be logged or shown.
bool IsSecretField(std::string_view name);

}  // namespace km
