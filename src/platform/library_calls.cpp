#include "platform/library_calls.h"

#include <dlfcn.h>

namespace km {

bool LoadCalls(const char* file, const std::function<bool(void* library)>& find, std::string& why) {
  void* library = ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    why = ::dlerror();
    return false;
  }
  if (!find(library)) {
    why = std::string(file) + " lacks a call";
    return false;
  }
  return true;
}

void* FindCall(void* library, const char* name) { return ::dlsym(library, name); }

}  // namespace km
