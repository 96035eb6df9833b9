#pragma once
// The login body a user-name-and-password sign-in sends, for tests that speak to the practice server
// without the game's screens.

#include <string>

#include "platform/json.h"
#include "state/credential_cipher.h"

namespace km::test {

inline Json ManualLoginBody(const EncryptionDecryption& cipher, const std::string& user,
                            const std::string& password, const std::string& device = "tablet-1") {
  return {{"username", cipher.AESEncryption(user)},
          {"password", cipher.AESEncryption(password)},
          {"deviceId", device},
          {"service", "moodle_mobile_app"},
          {"serialnumber", device},
          {"version", "1.0.0"},
          {"token", ""},
          {"authenticationStatus", ""},
          {"signoutOtherDevices", false},
          {"login_method", "manual"},
          {"sso_system", ""},
          {"h_kg", "Tq8vLm2xWc9RaZ3kPe7nHs4uYb6dJf5g"},
          {"cancel_account_deletion", false},
          {"cancel_account_deletion_otp", ""}};
}

}  // namespace km::test
