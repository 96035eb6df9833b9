#pragma once
// Whether the internet can be reached. Unknown counts as reachable, and so does a server on loopback;
// flight mode overrides both. The platform's signal is followed from Watch() or the first question:
// it needs a bus connection, which the first page need not wait for.

#include <QObject>
#include <QUrl>

namespace km {

class Device;

class Reachability : public QObject {
  Q_OBJECT

 public:
  Reachability(const Device& device, QObject* parent = nullptr);
  /// Starts following the platform's signal, once.
  void Watch() const;
  /// Reachable in general (the platform's signal), unless flight mode is on.
  bool Online() const;
  /// Reachable for a request to `server`: loopback servers count as reachable unless in flight mode.
  bool CanReach(const QUrl& server) const;
  /// The address names this machine: "localhost", 127.0.0.0/8 or ::1, also written as a mapped IPv4.
  static bool OnThisMachine(const QUrl& url);

 private Q_SLOTS:
  void OnNetworkState(uint state) const;

 private:
  const Device& device_;
  mutable bool watching_ = false;
  // The network manager's last state; 0 is unknown.
  mutable uint networkState_ = 0;
};

}  // namespace km
