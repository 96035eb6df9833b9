#pragma once
// Other apps on the desktop: a package identifier maps to an installed program through the setting
// "companion_programs", a JSON object of package identifier to the program's absolute path. The
// program is started without a shell and without arguments; each extra reaches it as the environment
// variable KEELMARK_EXTRA_<NAME>, so secrets never show on a command line.

#include <QMap>
#include <QString>
#include <QUrl>
#include <functional>

#include "platform/app_launcher.h"
#include "platform/settings.h"

namespace km {

class DesktopAppLauncher : public AppLauncher {
 public:
  static Settings::Entry Setting();

  /// `programs` is the setting's text; `openUrl` opens a store page.
  explicit DesktopAppLauncher(const QString& programs, std::function<bool(const QUrl&)> openUrl);

  bool Open(const QString& package, const QUrl& storePage, const LaunchExtras& extras) override;

 private:
  bool Start(const QString& package, const LaunchExtras& extras) const;

  QMap<QString, QString> programs_;
  std::function<bool(const QUrl&)> openUrl_;
};

}  // namespace km
