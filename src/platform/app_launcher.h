#pragma once
// Starting another app of the device by its package identifier with text extras, and reading the
// extras this app was started with.

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace km {

/// Named texts handed to an app at its start, in order.
using LaunchExtras = QList<QPair<QString, QString>>;

class AppLauncher {
 public:
  virtual ~AppLauncher() = default;
  /// Starts the app of `package` with `extras`. Where it is not installed, or does not start, opens its
  /// store page instead and returns false.
  virtual bool Open(const QString& package, const QUrl& storePage, const LaunchExtras& extras) = 0;
};

/// The extras this app was started with, names in lower case. They are taken: a second call, and any
/// program this app starts, no longer sees them. Called once at start.
LaunchExtras TakeLaunchExtras();

}  // namespace km
