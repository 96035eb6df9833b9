#include "platform/device_info.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSysInfo>
#include <QUuid>

#include "platform/log.h"

namespace km::device_info {
namespace {

const QRegularExpression kIdPattern(QStringLiteral("^[0-9a-f]{32}$"));

QString ReadLine(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readLine(256)).trimmed();
}

}  // namespace

QString Model() {
  const QString product = ReadLine(QStringLiteral("/sys/devices/virtual/dmi/id/product_name"));
  return product.isEmpty() ? QStringLiteral("Desktop") : product;
}

QString OperatingSystem() { return QSysInfo::prettyProductName(); }

QString DeviceId(const QString& dataDir) {
  const QString path = QDir(dataDir).filePath(QStringLiteral("device_id"));
  QString kept = ReadLine(path);
  if (kIdPattern.match(kept).hasMatch()) return kept;

  QString id = QUuid::createUuid().toString(QUuid::Id128);
  QDir().mkpath(dataDir);
  // Written whole, so a kill never leaves half an id that would be replaced by another next start.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(id.toUtf8()) != id.size() || !file.commit()) {
    LogWarning("cannot keep the device id in " + path);
  }
  return id;
}

QString AppVersion() { return QStringLiteral(KEELMARK_VERSION); }

QString AppIdentifier() { return QStringLiteral("com.keelmark.game"); }

bool OpenUrl(const QUrl& url) {
  // Only web and mail addresses: a link from outside must never open a local file or another app.
  const QString scheme = url.scheme().toLower();
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
      scheme != QLatin1String("mailto")) {
    LogWarning("not opening " + url.scheme() + " address");
    return false;
  }
  return QDesktopServices::openUrl(url);
}

}  // namespace km::device_info
