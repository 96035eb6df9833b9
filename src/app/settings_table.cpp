#include "app/settings_table.h"

namespace km {

std::vector<Settings::Entry> DefaultSettings() {
  return {
      {QStringLiteral("server"), QStringLiteral("http://127.0.0.1:8470/"),
       QStringLiteral("base address of the learning server")},
      {QStringLiteral("app_key"), QStringLiteral("Tq8vLm2xWc9RaZ3kPe7nHs4uYb6dJf5g"),
       QStringLiteral("key the learning server expects from this app with every login")},
  };
}

}  // namespace km
