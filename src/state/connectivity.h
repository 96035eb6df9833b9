#pragma once
// Whether the learning server answers, and the notice that ends a sign-in on the server.

#include <QString>
#include <functional>

#include "platform/behaviour.h"

namespace km {

class Http;

/// The one connectivity probe, its 5-second poll after a failed upload, and the sign-out notice.
class Connectivity : public Behaviour {
  Q_OBJECT

 public:
  Connectivity(Engine& engine, Http& http, QString server, QObject* parent);

  /// One GET of the server's base address; `done` gets true when it finished without a failure or
  /// an error status.
  Routine checkInternetConnectionforAllCases(std::function<void(bool)> done);
  /// Starts a probe whose answer goes to `isConnectedToInternet`.
  void IsInternetConnection();
  /// Probes every 5 seconds until a probe succeeds; one poll at a time.
  void CheckForNet();
  /// Tells the server once that this sign-in ended; nothing waits for the answer.
  void SendSignOutNotice(const QString& token, const QString& userId, const QString& serial);

  bool isConnectedToInternet = false;
  const QString& IPServer() const { return server_; }

 private:
  Routine Poll();
  Routine Notice(QString url);

  Http& http_;
  QString server_;
  int poll_ = 0;
};

}  // namespace km
