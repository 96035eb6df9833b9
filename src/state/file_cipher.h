#pragma once
// The file cipher: the one text-to-text transform for every file kept per player and for the quiz data
// that comes with a level. Deterministic, so any device reads what another wrote.

#include <string>
#include <string_view>

#include "state/ciphers.h"

namespace km {

/// AES-256-CBC over the UTF-16LE bytes of a text, keyed by PBKDF2 of a key text and salt; Base64 out.
class Encryption {
 public:
  /// `saltHex` is the salt's bytes as hexadecimal; std::invalid_argument when it is not.
  Encryption(std::string_view keyText, std::string_view saltHex);

  const std::string& EncryptionKey() const { return key_; }

  /// Text (UTF-8) to one line of Base64.
  std::string Encrypt(std::string_view plain) const;
  /// The inverse; blanks count as "+". Throws CipherError on text that is not Base64, another key or
  /// damaged data.
  std::string Decrypt(std::string_view encrypted) const;

 private:
  std::string key_;
  std::string salt_;
};

}  // namespace km
