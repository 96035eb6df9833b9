/*
 * Loads the libzip calls on request, logging a failure as an error.
 */
#include "platform/zip_calls.h"

#include "platform/log.h"

namespace km {

const Libzip* LoadLibzip() {
  return KM_LOAD_CALLS(Libzip, "libzip.so.4", KM_ZIP_CALLS, LogLevel::Error, "no archives");
}

}  // namespace km
