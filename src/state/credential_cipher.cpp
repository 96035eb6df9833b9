/*
 * Encrypts and decrypts text with one key and IV fixed at construction, and keeps a pointer to one
 * registered object for callers of Instance(). Text is reduced to ASCII before encryption and
 * again after decryption, so neither direction passes on a byte above 127.
 */
#include "state/credential_cipher.h"

#include <algorithm>

#include "platform/cipher.h"

namespace km {
namespace {

EncryptionDecryption* instance = nullptr;

void CheckSetting(std::string_view value, const char* what) {
  const bool ascii = std::all_of(value.begin(), value.end(), [](char c) { return c > 0 && c < 0x7F; });
  if (value.size() != 16 || !ascii)
    throw std::invalid_argument(std::string("credential cipher ") + what + ": not 16 ASCII characters");
}

/// One "?" per character outside ASCII, as the server expects.
std::string Ascii(std::string_view utf8) {
  // Working in UTF-16 units gives one "?" per character, not per byte: "é" is two bytes in UTF-8
  // but one unit, 0x00E9.
  const std::string units = cipher::Utf16Le(utf8);
  std::string out;
  for (std::size_t i = 0; i < units.size(); i += 2) {
    const unsigned unit = static_cast<unsigned char>(units[i]) | static_cast<unsigned char>(units[i + 1])
                                                                     << 8;
    if (unit >= 0xDC00 && unit <= 0xDFFF) continue;  // the second half of a pair already gave its "?"
    out.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
  }
  return out;
}

}  // namespace

EncryptionDecryption::EncryptionDecryption(std::string_view key, std::string_view iv) : key_(key), iv_(iv) {
  // Both checks come before registration, so a throwing constructor never leaves instance pointing
  // at an object that was not built.
  CheckSetting(key, "key");
  CheckSetting(iv, "IV");
  if (!instance) instance = this;
}

EncryptionDecryption::~EncryptionDecryption() {
  if (instance == this) instance = nullptr;
}

EncryptionDecryption* EncryptionDecryption::Instance() { return instance; }

std::string EncryptionDecryption::AESEncryption(std::string_view plain) const {
  if (plain.empty()) return {};
  const auto encrypted = cipher::AesCbcEncrypt(Ascii(plain), key_, iv_).value();
  return cipher::Base64Encode(encrypted) + ":" + cipher::Base64Encode(iv_);
}

std::string EncryptionDecryption::AESDecryption(std::string_view text) const {
  // Without a ":" find gives npos and the whole text is decoded. The IV after the colon is not
  // read; iv_ is used.
  const auto bytes = cipher::Base64Decode(text.substr(0, text.find(':')));
  if (!bytes) throw CipherError("credential cipher: not Base64");
  auto plain = cipher::AesCbcDecrypt(*bytes, key_, iv_);
  if (!plain) throw CipherError("credential cipher: wrong key or damaged data");
  for (char& c : *plain)
    if (static_cast<unsigned char>(c) >= 0x80) c = '?';
  return std::move(*plain);
}

}  // namespace km
