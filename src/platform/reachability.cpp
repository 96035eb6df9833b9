#include "platform/reachability.h"

#include <QHostAddress>
#include <QNetworkInformation>

#include "platform/device.h"
#include "platform/log.h"

namespace km {
namespace {

bool IsLoopback(const QUrl& url) {
  const QString host = url.host();
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

}  // namespace

Reachability::Reachability(const Device& device, QObject* parent) : QObject(parent), device_(device) {}

void Reachability::Watch() const {
  if (watching_) return;
  watching_ = true;
  // A desktop may have no backend at all; then reachability stays unknown.
  if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend()) {
    LogInfo("no network information backend: reachability unknown");
  }
}

bool Reachability::Online() const {
  if (device_.flightMode()) return false;
  Watch();
  const QNetworkInformation* info = QNetworkInformation::instance();
  return !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

bool Reachability::CanReach(const QUrl& server) const {
  if (device_.flightMode()) return false;
  return IsLoopback(server) || Online();
}

}  // namespace km
