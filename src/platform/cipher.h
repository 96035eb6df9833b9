#pragma once
// Cipher primitives over OpenSSL: AES-CBC with PKCS7 padding, PBKDF2-HMAC-SHA1 and random bytes; and
// Base64. Byte strings are std::string.

#include <optional>
#include <string>
#include <string_view>

namespace km::cipher {

/// Standard alphabet with padding.
std::string Base64Encode(std::string_view bytes);
/// Nothing when `text` is not valid Base64.
std::optional<std::string> Base64Decode(std::string_view text);

/// AES-CBC, key of 16, 24 or 32 bytes, IV of 16; nothing on a bad key, IV or padding.
std::optional<std::string> AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> AesCbcDecrypt(std::string_view encrypted, std::string_view key,
                                         std::string_view iv);

/// PBKDF2 with HMAC-SHA1: `length` bytes.
std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, int length);

/// True for the key lengths AES takes: 16, 24 or 32 bytes.
bool IsAesKey(std::string_view key);

/// AES-CBC over input that comes in pieces, for files too large to hold at once.
class AesCbcStream {
 public:
  /// Set up for a key of 16, 24 or 32 bytes and an IV of 16; not ready with any other, nor without the
  /// cipher library.
  AesCbcStream(bool encrypt, std::string_view key, std::string_view iv);
  ~AesCbcStream();
  AesCbcStream(const AesCbcStream&) = delete;
  AesCbcStream& operator=(const AesCbcStream&) = delete;

  bool ready() const { return context_ != nullptr; }
  /// Writes what `size` bytes of `in` make to `out`, which has room for `size` + 16 bytes; the count
  /// written, or -1.
  int Update(const unsigned char* in, int size, unsigned char* out);
  /// Writes the last block (with its padding checked, when decrypting) to `out`, which has room for 16
  /// bytes; the count written, or -1 on bad padding.
  int Finish(unsigned char* out);

 private:
  void* context_ = nullptr;  // the library's cipher context
};

std::string RandomBytes(int count);
/// Random bytes as lower-case hex, for tokens and ids.
std::string RandomHex(int bytes);

/// UTF-8 to UTF-16LE bytes and back.
std::string Utf16Le(std::string_view utf8);
std::optional<std::string> FromUtf16Le(std::string_view bytes);

}  // namespace km::cipher
