#pragma once
// The game as the benchmarks start it: default settings but for the server, on a phone's window.

#include <QString>
#include <memory>
#include <string>

#include "app/app.h"
#include "app/settings_table.h"

namespace km {

inline std::unique_ptr<App> StartGame(const QString& dataDir, const std::string& server, bool realTime) {
  auto settings = std::make_unique<Settings>(DefaultSettings());
  (void)settings->Set(QStringLiteral("server"), QString::fromStdString(server));
  Options options;
  options.dataDir = dataDir;
  options.realTime = realTime;
  auto app = std::make_unique<App>(std::move(settings), options);
  app->Start();
  app->window()->resize(443, 960);
  return app;
}

}  // namespace km
