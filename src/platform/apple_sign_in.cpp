/*
 * Turns a sign-in error's code into its display name; Unknown, or a value outside the enum, falls
 * out of the switch to "Unknown".
 */
#include "platform/apple_sign_in.h"

namespace km {

QString AppleSignInError::CodeName() const {
  switch (code) {
    case Code::Canceled:
      return QStringLiteral("Canceled");
    case Code::InvalidResponse:
      return QStringLiteral("InvalidResponse");
    case Code::NotHandled:
      return QStringLiteral("NotHandled");
    case Code::Failed:
      return QStringLiteral("Failed");
    case Code::Unknown:
      break;
  }
  return QStringLiteral("Unknown");
}

}  // namespace km
