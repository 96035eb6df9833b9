/*
 * Starts the companion program mapped to a package identifier, or falls back to its store page,
 * and also holds the receiving side of such a start. The constructor turns the setting's JSON into
 * the map that Start looks up; Open tries Start first and turns to the store page when it returns
 * false. Extras travel as prefixed environment variables: Start writes them into the new program's
 * environment, and TakeLaunchExtras collects them there and clears them.
 */
#include "platform/desktop/desktop_app_launcher.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <algorithm>

#include "platform/log.h"

namespace km {
namespace {

const QString kPrefix = QStringLiteral("KEELMARK_EXTRA_");
const QRegularExpression kName(QStringLiteral("^[A-Za-z0-9_]+$"));

}  // namespace

Settings::Entry DesktopAppLauncher::Setting() {
  return {QStringLiteral("companion_programs"), QStringLiteral("{}"),
          QStringLiteral("JSON object of companion app package identifier to the program that stands in "
                         "for it on this desktop (absolute path)")};
}

DesktopAppLauncher::DesktopAppLauncher(const QString& programs, std::function<bool(const QUrl&)> openUrl)
    : openUrl_(std::move(openUrl)) {
  QJsonParseError error;
  const auto document = QJsonDocument::fromJson(programs.toUtf8(), &error);
  // Text that is no JSON object leaves the map empty, so Open then goes to the store page for any
  // package.
  if (!document.isObject()) {
    LogWarning("companion_programs is not a JSON object: " + error.errorString());
    return;
  }
  const QJsonObject object = document.object();
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (it.value().isString()) programs_.insert(it.key(), it.value().toString());
  }
}

// True means a program was started; false is returned even when the store page opened.
bool DesktopAppLauncher::Open(const QString& package, const QUrl& storePage, const LaunchExtras& extras) {
  if (Start(package, extras)) return true;
  LogInfo("opening the store page of " + package);
  if (!openUrl_(storePage)) LogWarning("cannot open the store page of " + package);
  return false;
}

bool DesktopAppLauncher::Start(const QString& package, const LaunchExtras& extras) const {
  const QString program = programs_.value(package);
  const QFileInfo info(program);
  // Only an absolute path: a bare name would be looked up in whatever folder the game runs from.
  if (program.isEmpty() || !info.isAbsolute() || !info.isFile() || !info.isExecutable()) return false;

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Inherited extras are dropped first, so the program sees those of this call alone. keys() is a
  // separate list, so removing entries does not disturb the loop.
  for (const QString& key : environment.keys()) {
    if (key.startsWith(kPrefix)) environment.remove(key);
  }
  QStringList names;
  for (const auto& [name, value] : extras) {
    if (!kName.match(name).hasMatch()) {
      LogWarning("extra name not usable in an environment: " + name);
      continue;
    }
    // The case of a name is lost on the way: "userId" travels as KEELMARK_EXTRA_USERID and
    // TakeLaunchExtras returns "userid".
    environment.insert(kPrefix + name.toUpper(), value);
    names << name;
  }

  QProcess process;
  process.setProgram(program);
  process.setArguments({});
  process.setProcessEnvironment(environment);
  process.setStandardInputFile(QProcess::nullDevice());
  qint64 pid = 0;
  if (!process.startDetached(&pid)) {
    LogWarning("cannot start " + program + " for " + package);
    return false;
  }
  // Names only: the values may be secrets and stay out of the log.
  LogInfo(QStringLiteral("started %1 (pid %2) with extras %3").arg(package).arg(pid).arg(names.join(',')));
  return true;
}

LaunchExtras TakeLaunchExtras() {
  QStringList keys = QProcessEnvironment::systemEnvironment().keys();
  std::sort(keys.begin(), keys.end());
  LaunchExtras extras;
  for (const QString& key : keys) {
    if (!key.startsWith(kPrefix) || key.size() == kPrefix.size()) continue;
    const QByteArray variable = key.toLocal8Bit();
    extras.append({key.mid(kPrefix.size()).toLower(), QString::fromUtf8(qgetenv(variable.constData()))});
    // Gone from the environment, so nothing the game starts later inherits a sign-in.
    qunsetenv(variable.constData());
  }
  return extras;
}

}  // namespace km
