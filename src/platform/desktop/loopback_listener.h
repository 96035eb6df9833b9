#pragma once
// The desktop sign-in's listener on 127.0.0.1, over an HTTP server library. It is a library of its
// own beside the programs, loaded at the first sign-in that needs it: a run that signs in no other way
// loads no HTTP server and none of the TLS libraries it brings.

#include <QMap>
#include <QString>
#include <optional>

namespace km {

/// Listens on a free port of 127.0.0.1 and answers on its own thread; stops when deleted.
class LoopbackListener {
 public:
  virtual ~LoopbackListener() = default;
  /// The port listened on; 0 or less when none could be had.
  virtual int Port() const = 0;
  /// The query of the first request, decoded, once one has come.
  virtual std::optional<QMap<QString, QString>> Answer() const = 0;
};

/// The library's one call: a listener, owned by the caller.
using OpenLoopback = LoopbackListener* (*)();
constexpr char kOpenLoopbackCall[] = "km_open_loopback";

}  // namespace km
