#pragma once
// The credential cipher: account requests carry user names, passwords and addresses only in this form,
// which the server reads with the same key and IV.

#include <string>
#include <string_view>

#include "state/ciphers.h"

namespace km {

/// AES-128-CBC with a fixed key and IV over ASCII text; out as Base64(cipher) ":" Base64(IV).
class EncryptionDecryption {
 public:
  /// `key` and `iv` are 16 ASCII characters each; std::invalid_argument otherwise.
  EncryptionDecryption(std::string_view key, std::string_view iv);
  ~EncryptionDecryption();
  EncryptionDecryption(const EncryptionDecryption&) = delete;
  EncryptionDecryption& operator=(const EncryptionDecryption&) = delete;

  /// The first one made that still lives; nullptr when none does.
  static EncryptionDecryption* Instance();

  /// Empty for empty text. Characters outside ASCII are sent as "?".
  std::string AESEncryption(std::string_view plain) const;
  /// The ASCII text of the part before the first ":". Throws CipherError when it does not decrypt.
  std::string AESDecryption(std::string_view text) const;

 private:
  std::string key_;
  std::string iv_;
};

}  // namespace km
