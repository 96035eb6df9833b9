#pragma once
// HTTP over libcurl's multi interface, stepped by the frame loop on the main thread. Only http and
// https, redirects included. A request with no time-out of its own fails after 120 seconds without a
// byte. Bodies are logged through Redact. Flight mode fails every request.
//
//   auto call = http.Send(request);
//   co_await Until([&] { return call->Done(); });
//   if (call->Result().Ok()) ...

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <memory>
#include <vector>

#include "platform/behaviour.h"

namespace km {

class Reachability;

// Every member has an initialiser, so a designated initialiser may leave any of them out.
struct HttpPart {
  QString name{};
  QByteArray bytes{};
  QString fileName{};     // set for a file part
  QString contentType{};  // for a file part
};

struct HttpRequest {
  QString method = QStringLiteral("POST");  // POST, GET or HEAD
  QString url{};                            // kept as given: "//" stays "//"
  QByteArray body{};                        // raw body of a POST
  QString contentType{};                    // empty: application/octet-stream
  QList<QPair<QByteArray, QByteArray>> headers{};
  QList<HttpPart> parts{};  // non-empty: a multipart form upload
  double timeout = 0;       // whole-request limit in seconds; 0 for none
  QString downloadTo{};     // non-empty: the body goes to this file (written atomically)
};

struct HttpResult {
  bool networkError = false;  // no answer: connection, time-out, flight mode, refused scheme
  int status = 0;             // HTTP status when an answer came
  QByteArray body;
  QMap<QByteArray, QByteArray> headers;  // lower-case names
  QString error;
  bool Ok() const { return !networkError && status >= 200 && status < 400; }
};

class HttpCall {
 public:
  bool Done() const { return done_; }
  const HttpResult& Result() const { return result_; }
  /// Bytes received and expected (0 when unknown).
  qint64 Received() const { return received_; }
  qint64 Expected() const { return expected_; }
  double Progress() const { return expected_ > 0 ? double(received_) / double(expected_) : 0; }

 private:
  friend class Http;
  bool done_ = false;
  HttpResult result_;
  qint64 received_ = 0;
  qint64 expected_ = 0;
  bool cancelled_ = false;
};

class Http : public Behaviour {
  Q_OBJECT

 public:
  Http(Engine& engine, const Reachability& reachability, QObject* parent);
  ~Http() override;

  std::shared_ptr<HttpCall> Send(HttpRequest request);
  void Cancel(const std::shared_ptr<HttpCall>& call);

 protected:
  void Update() override;

 private:
  struct Transfer;
  void Start(const std::shared_ptr<HttpCall>& call, HttpRequest request);
  void Finish(Transfer& transfer, int code);
  void Fail(HttpCall& call, const QString& url, const QString& error);
  void Remove(Transfer& transfer);

  const Reachability& reachability_;
  void* multi_ = nullptr;  // CURLM
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace km
