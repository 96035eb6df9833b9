#pragma once
// Cipher primitives over OpenSSL: AES-CBC with PKCS7 padding, PBKDF2-HMAC-SHA1, Base64 and random bytes.
// Byte strings are std::string.

#include <openssl/types.h>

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

/// The AES-CBC cipher for a key of 16, 24 or 32 bytes, for code that streams through OpenSSL itself;
/// null for any other length.
const EVP_CIPHER* AesCbcFor(std::size_t keyBytes);

std::string RandomBytes(int count);
/// Random bytes as lower-case hex, for tokens and ids.
std::string RandomHex(int bytes);

/// UTF-8 to UTF-16LE bytes and back.
std::string Utf16Le(std::string_view utf8);
std::optional<std::string> FromUtf16Le(std::string_view bytes);

}  // namespace km::cipher
