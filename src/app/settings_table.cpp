#include "app/settings_table.h"

namespace km {

std::vector<Settings::Entry> DefaultSettings() {
  return {
      {QStringLiteral("server"), QStringLiteral("http://127.0.0.1:8470/"),
       QStringLiteral("base address of the learning server")},
      {QStringLiteral("app_key"), QStringLiteral("S2VlbG1hcmtBcHBLZXlGb3JMb2dpbjE="),
       QStringLiteral("key the learning server expects from this app with every login")},
  };
}

}  // namespace km
