/*
 * Loads the listener library on first use and forwards to the listener it makes.
 */
#include "platform/desktop/loopback_redirect.h"

#include "platform/desktop/loopback_listener.h"
#include "platform/library_calls.h"

namespace km {

LoopbackRedirect::LoopbackRedirect() {
  // Loaded at the first redirect; it stays for the program's life.
  static const auto open =
      reinterpret_cast<OpenLoopback>(CallBesidePrograms("keelmark-loopback.so", kOpenLoopbackCall));
  // A failed load is remembered too: open stays null and later redirects get no listener.
  if (open) listener_.reset(open());
}

// Defined here because unique_ptr needs the complete LoopbackListener to delete it.
LoopbackRedirect::~LoopbackRedirect() = default;

bool LoopbackRedirect::Listening() const { return listener_ && listener_->Port() > 0; }

QString LoopbackRedirect::Address() const {
  return QStringLiteral("http://127.0.0.1:%1/").arg(listener_ ? listener_->Port() : 0);
}

std::optional<QMap<QString, QString>> LoopbackRedirect::Answer() const {
  return listener_ ? listener_->Answer() : std::nullopt;
}

}  // namespace km
