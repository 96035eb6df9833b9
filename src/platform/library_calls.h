#pragma once
// A library opened at its first use: a table of its calls, filled from the library once.
//
//   #define KM_FOO_CALLS(X) X(foo_open) X(foo_close)
//   KM_LIBRARY(Foo, LoadFoo, "libfoo.so.1", KM_FOO_CALLS, LogLevel::Error, "no foo")
//
// or, where the table is declared apart, KM_LOAD_CALLS(Foo, "libfoo.so.1", KM_FOO_CALLS, ...) in the
// loading function.

#include <functional>
#include <string>

#include "platform/log.h"

// A table's pointer to the call `name`. The name is a declarator here, which takes no parentheses.
#define KM_CALL_POINTER(name) decltype(&::name) name = nullptr;  // NOLINT(bugprone-macro-parentheses)
// Looks `name` up in `library` into the table `calls`; `whole` turns false when the library lacks it.
#define KM_FIND_CALL(name) \
  whole = (calls.name = reinterpret_cast<decltype(&::name)>(km::FindCall(library, #name))) && whole;

// The table `Table` of the calls that the list `LIST` names, from `file`: LoadedOnce with a finder
// made from the list.
#define KM_LOAD_CALLS(Table, file, LIST, ...) \
  km::LoadedOnce<Table>(                      \
      file,                                   \
      [](void* library, Table& calls) {       \
        bool whole = true;                    \
        LIST(KM_FIND_CALL)                    \
        return whole;                         \
      },                                      \
      __VA_ARGS__)

// The table `Table` of the calls that `LIST` names, and `const Table* load()`, which gives it loaded
// from `file` (see LoadedOnce for the rest of the arguments).
#define KM_LIBRARY(Table, load, file, LIST, ...) \
  struct Table {                                 \
    LIST(KM_CALL_POINTER)                        \
  };                                             \
  const Table* load() { return KM_LOAD_CALLS(Table, file, LIST, __VA_ARGS__); }

namespace km {

/// Opens `file` for the program's life and lets `find` fill the table of its calls. False, with the
/// reason in `why`, when the library cannot be opened or lacks a call.
bool LoadCalls(const char* file, const std::function<bool(void* library)>& find, std::string& why);

/// Logs that the library `file` cannot be had: `what` the game goes without, then `why`, or that it
/// did not start when there is no why.
void LogUnloaded(LogLevel level, const char* what, const char* file, const std::string& why);

/// The table of `file`'s calls, which `find` fills, and which `start` (when given) sets going: loaded
/// at the first ask, by whichever thread asks first (a static's making is thread-safe, so `start`
/// runs once), for the program's life. Null when the library cannot be had, logged at `level` after
/// `what`; every later ask gets the same answer.
template <typename Table, typename Find>
const Table* LoadedOnce(const char* file, Find find, LogLevel level, const char* what,
                        bool (*start)(const Table&) = nullptr) {
  static const Table* const loaded = [&]() -> const Table* {
    static Table calls;
    std::string why;
    if (!LoadCalls(
            file, [&](void* library) { return find(library, calls); }, why)) {
      LogUnloaded(level, what, file, why);
      return nullptr;
    }
    if (start && !start(calls)) {
      LogUnloaded(level, what, file, {});
      return nullptr;
    }
    return &calls;
  }();
  return loaded;
}
/// The address of the call `name` in an opened library, or null.
void* FindCall(void* library, const char* name);
/// The call `name` of the library `file` of the game's own that stands beside the programs, opened for
/// the program's life; null, with the reason logged, when it cannot be had.
void* CallBesidePrograms(const char* file, const char* name);

}  // namespace km
