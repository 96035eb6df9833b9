/*
 * Turns text into Base64 of AES-256-CBC ciphertext and back, deriving key and IV from the key text
 * and salt on each call. Since the IV is derived too, equal texts give equal output and only the
 * ciphertext needs storing. Decrypt undoes the steps in reverse order and throws at the first one
 * that fails.
 */
#include "state/file_cipher.h"

#include <algorithm>

#include "platform/cipher.h"

namespace km {
namespace {

// Part of the stored format: another count derives another key and IV, and existing files no
// longer decrypt.
constexpr int kRounds = 1000;

struct KeyAndIv {
  std::string key;
  std::string iv;
};

// Derived again on every call: calls are few and files small.
KeyAndIv Derive(const std::string& keyText, const std::string& salt) {
  // The 48 bytes split into a 32-byte AES-256 key and a 16-byte IV.
  const std::string stream = cipher::Pbkdf2Sha1(keyText, salt, kRounds, 48);
  return {stream.substr(0, 32), stream.substr(32)};
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string FromHex(std::string_view hex) {
  if (hex.size() % 2 != 0) throw std::invalid_argument("file cipher salt: odd number of hex digits");
  std::string bytes;
  // The even length checked above keeps hex[i + 1] in range. As an example, "2f" gives 2 * 16 + 15
  // = 47.
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexDigit(hex[i]);
    const int low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) throw std::invalid_argument("file cipher salt: not hexadecimal");
    bytes.push_back(static_cast<char>(high * 16 + low));
  }
  return bytes;
}

}  // namespace

Encryption::Encryption(std::string_view keyText, std::string_view saltHex)
    : key_(keyText), salt_(FromHex(saltHex)) {}

std::string Encryption::Encrypt(std::string_view plain) const {
  const KeyAndIv derived = Derive(key_, salt_);
  return cipher::Base64Encode(cipher::AesCbcEncrypt(cipher::Utf16Le(plain), derived.key, derived.iv).value());
}

std::string Encryption::Decrypt(std::string_view encrypted) const {
  // Plus signs that became blanks on the way are put back.
  std::string text(encrypted);
  std::replace(text.begin(), text.end(), ' ', '+');
  const auto bytes = cipher::Base64Decode(text);
  if (!bytes) throw CipherError("file cipher: not Base64");
  const KeyAndIv derived = Derive(key_, salt_);
  const auto plain = cipher::AesCbcDecrypt(*bytes, derived.key, derived.iv);
  if (!plain) throw CipherError("file cipher: wrong key or damaged data");
  // A wrong key can by chance get through the AES step, so bytes that are not valid UTF-16 are
  // refused as well.
  auto utf8 = cipher::FromUtf16Le(*plain);
  if (!utf8) throw CipherError("file cipher: not UTF-16 text");
  return std::move(*utf8);
}

}  // namespace km
