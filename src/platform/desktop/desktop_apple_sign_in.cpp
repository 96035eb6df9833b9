#include "platform/apple_sign_in.h"

namespace km {

// The desktop has no Apple ID sign-in, so the game hides the Apple button here.
std::unique_ptr<AppleSignInClient> CreateAppleSignInClient() { return nullptr; }

}  // namespace km
