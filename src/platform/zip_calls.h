#pragma once
// libzip's calls, for the archive code here and the level extraction. The library is loaded at the
// first archive opened, not with the program: a cold start need not wait for it and the compression
// library it brings. Included where libzip's zip.h comes before this folder's own.

#include <zip.h>

#include "platform/library_calls.h"

namespace km {

#define KM_ZIP_CALLS(X)               \
  X(zip_open)                         \
  X(zip_close)                        \
  X(zip_discard)                      \
  X(zip_strerror)                     \
  X(zip_error_init_with_code)         \
  X(zip_error_strerror)               \
  X(zip_error_fini)                   \
  X(zip_set_default_password)         \
  X(zip_get_num_entries)              \
  X(zip_get_name)                     \
  X(zip_stat_index)                   \
  X(zip_file_get_external_attributes) \
  X(zip_fopen_index)                  \
  X(zip_fread)                        \
  X(zip_fclose)                       \
  X(zip_file_strerror)                \
  X(zip_source_buffer)                \
  X(zip_source_free)                  \
  X(zip_file_add)                     \
  X(zip_file_set_encryption)

struct Libzip {
  KM_ZIP_CALLS(KM_CALL_POINTER)
};

/// The library's calls, or null, logged once, when it cannot be loaded. Loaded once, by whichever
/// thread asks first; it stays for the program's life.
const Libzip* LoadLibzip();

}  // namespace km
