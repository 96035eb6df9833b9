#pragma once
// Whether the internet can be reached. Unknown counts as reachable, and so does a server on loopback;
// flight mode overrides both.

#include <QObject>
#include <QUrl>

namespace km {

class Device;

class Reachability : public QObject {
  Q_OBJECT

 public:
  Reachability(const Device& device, QObject* parent = nullptr);
  /// Reachable in general (the platform's signal), unless flight mode is on.
  bool Online() const;
  /// Reachable for a request to `server`: loopback servers count as reachable unless in flight mode.
  bool CanReach(const QUrl& server) const;

 private:
  const Device& device_;
};

}  // namespace km
