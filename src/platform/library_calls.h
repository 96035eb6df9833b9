#pragma once
// A library opened at its first use: a table of its calls, filled from the library once.
//
//   #define KM_FOO_CALLS(X) X(foo_open) X(foo_close)
//   struct Foo { KM_FOO_CALLS(KM_CALL_POINTER) };
//   static Foo calls;
//   KM_LOAD_CALLS("libfoo.so.1", KM_FOO_CALLS, why);

#include <functional>
#include <string>

// A table's pointer to the call `name`. The name is a declarator here, which takes no parentheses.
#define KM_CALL_POINTER(name) decltype(&::name) name = nullptr;  // NOLINT(bugprone-macro-parentheses)
// Looks `name` up in `library` into the table `calls`; `whole` turns false when the library lacks it.
#define KM_FIND_CALL(name) \
  whole = (calls.name = reinterpret_cast<decltype(&::name)>(km::FindCall(library, #name))) && whole;

// Opens `file` and fills the table `calls` (a static, in reach of the macro) with every call that the
// list `LIST` names: LoadCalls with a finder made from the list.
#define KM_LOAD_CALLS(file, LIST, why) \
  km::LoadCalls(                       \
      file,                            \
      [](void* library) {              \
        bool whole = true;             \
        LIST(KM_FIND_CALL)             \
        return whole;                  \
      },                               \
      why)

namespace km {

/// Opens `file` for the program's life and lets `find` fill the table of its calls. False, with the
/// reason in `why`, when the library cannot be opened or lacks a call.
bool LoadCalls(const char* file, const std::function<bool(void* library)>& find, std::string& why);
/// The address of the call `name` in an opened library, or null.
void* FindCall(void* library, const char* name);
/// The call `name` of the library `file` of the game's own that stands beside the programs, opened for
/// the program's life; null, with the reason logged, when it cannot be had.
void* CallBesidePrograms(const char* file, const char* name);

}  // namespace km
