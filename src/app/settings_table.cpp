#include "app/settings_table.h"

#include "content/content_defaults.h"

namespace km {

std::vector<Settings::Entry> DefaultSettings() {
  return {
      {QStringLiteral("server"), QStringLiteral("http://127.0.0.1:8470/"),
       QStringLiteral("base address of the learning server")},
      {QStringLiteral("content_password"), QString::fromLatin1(content_defaults::kArchivePassword),
       QStringLiteral("zip password of the level archives")},
      {QStringLiteral("content_package_key"), QString::fromLatin1(content_defaults::kPackageKeyText),
       QStringLiteral("key text of the level content packages")},
  };
}

}  // namespace km
