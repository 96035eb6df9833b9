#include "link_archive.h"

#include <sys/stat.h>
#include <zip.h>

#include <QFile>

namespace km::test {

bool AddLinkEntry(const QString& archive, const std::string& name, const std::string& target) {
  int code = 0;
  zip_t* zip = zip_open(QFile::encodeName(archive).constData(), 0, &code);
  if (!zip) return false;
  zip_source_t* source = zip_source_buffer(zip, target.data(), target.size(), 0);
  const zip_int64_t index = source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0) {
    zip_source_free(source);
    zip_discard(zip);
    return false;
  }
  // A link is a Unix entry whose mode, in the high half of its attributes, says so.
  zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                   zip_uint32_t(S_IFLNK | 0777) << 16);
  return zip_close(zip) == 0;
}

}  // namespace km::test
