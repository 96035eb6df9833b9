#include "platform/reachability.h"

#include <arpa/inet.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

#include "platform/device.h"
#include "platform/log.h"

namespace km {
namespace {

// The desktop's network manager on the system bus, and the states of its State property that mean no
// connection: networking switched off (which flight mode does), disconnected, and disconnecting.
const QString kService = QStringLiteral("org.freedesktop.NetworkManager");
const QString kPath = QStringLiteral("/org/freedesktop/NetworkManager");
constexpr uint kAsleep = 10;
constexpr uint kDisconnected = 20;
constexpr uint kDisconnecting = 30;

}  // namespace

Reachability::Reachability(const Device& device, QObject* parent) : QObject(parent), device_(device) {}

void Reachability::Watch() const {
  if (watching_) return;
  watching_ = true;
  // The state is read once and then followed by its signal. Asked directly, rather than through Qt's
  // network information, which loads every backend plugin it has to learn their names (one of them
  // with GIO) before choosing this one. A desktop may have no manager at all; then reachability stays
  // unknown.
  QDBusConnection bus = QDBusConnection::systemBus();
  bus.connect(kService, kPath, kService, QStringLiteral("StateChanged"), const_cast<Reachability*>(this),
              SLOT(OnNetworkState(uint)));
  QDBusMessage ask = QDBusMessage::createMethodCall(
      kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  ask << kService << QStringLiteral("State");
  const QDBusMessage answer = bus.call(ask, QDBus::Block, 2000);
  if (answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty()) {
    OnNetworkState(answer.arguments().constFirst().value<QDBusVariant>().variant().toUInt());
  } else {
    LogInfo("no network manager: reachability unknown");
  }
}

void Reachability::OnNetworkState(uint state) const { networkState_ = state; }

bool Reachability::Online() const {
  if (device_.flightMode()) return false;
  Watch();
  return networkState_ != kAsleep && networkState_ != kDisconnected && networkState_ != kDisconnecting;
}

bool Reachability::CanReach(const QUrl& server) const {
  if (device_.flightMode()) return false;
  return OnThisMachine(server) || Online();
}

bool Reachability::OnThisMachine(const QUrl& url) {
  const QString host = url.host();
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QByteArray text = host.toLatin1();
  in_addr v4{};
  if (inet_pton(AF_INET, text.constData(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (inet_pton(AF_INET6, text.constData(), &v6) != 1) return false;
  if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
  return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
}

}  // namespace km
