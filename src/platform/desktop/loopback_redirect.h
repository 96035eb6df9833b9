#pragma once
// The one-shot listener on 127.0.0.1 that the browser is sent back to at the end of a sign-in. It
// answers on its own thread and keeps the first answer's query for the frame loop to take. The
// listener is the loopback library's (loopback_listener.h); without it nothing listens.

#include <QMap>
#include <QString>
#include <memory>
#include <optional>

namespace km {

class LoopbackListener;

class LoopbackRedirect {
 public:
  /// Listens on a free port; Listening() is false when no port could be had.
  LoopbackRedirect();
  ~LoopbackRedirect();
  LoopbackRedirect(const LoopbackRedirect&) = delete;
  LoopbackRedirect& operator=(const LoopbackRedirect&) = delete;

  bool Listening() const;
  /// "http://127.0.0.1:<port>/": the redirect address of the sign-in.
  QString Address() const;
  /// The query of the browser's return, decoded, once it has come; only the first return counts.
  std::optional<QMap<QString, QString>> Answer() const;

 private:
  std::unique_ptr<LoopbackListener> listener_;
};

}  // namespace km
