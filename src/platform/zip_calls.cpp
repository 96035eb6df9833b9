#include "platform/zip_calls.h"

#include "platform/log.h"

namespace km {

const Libzip* LoadLibzip() {
  static const Libzip* const loaded = []() -> const Libzip* {
    static Libzip calls;
    std::string why;
    if (!KM_LOAD_CALLS("libzip.so.4", KM_ZIP_CALLS, why)) {
      LogError("no archives: " + why);
      return nullptr;
    }
    return &calls;
  }();
  return loaded;
}

}  // namespace km
