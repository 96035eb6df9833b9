/*
 * Encrypts and decrypts with AES-CBC, derives keys, makes random bytes, and converts Base64 and
 * UTF-16LE. The OpenSSL calls go through the table LoadCrypto returns, which may be null: the AES
 * functions then yield nothing, while key derivation and random bytes throw. One-shot encryption
 * and decryption share AesCbc, which drives an AesCbcStream through one Update and one Finish. The
 * Base64 and UTF-16 conversions need no cipher library.
 */
#include "platform/cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QByteArray>
#include <stdexcept>

#include "platform/library_calls.h"
#include "platform/log.h"

namespace km::cipher {
namespace {

// The crypto library is loaded at the first cipher used, not with the program: a cold start need not
// wait for it.
#define KM_CRYPTO_CALLS(X)  \
  X(EVP_CIPHER_CTX_new)     \
  X(EVP_CIPHER_CTX_free)    \
  X(EVP_CipherInit_ex)      \
  X(EVP_CipherUpdate)       \
  X(EVP_CipherFinal_ex)     \
  X(EVP_aes_128_cbc)        \
  X(EVP_aes_192_cbc)        \
  X(EVP_aes_256_cbc)        \
  X(PKCS5_PBKDF2_HMAC_SHA1) \
  X(RAND_bytes)

// LoadCrypto: the library's calls, or null when it cannot be loaded.
KM_LIBRARY(Crypto, LoadCrypto, "libcrypto.so.3", KM_CRYPTO_CALLS, LogLevel::Error, "no ciphers")

EVP_CIPHER_CTX* Context(void* context) { return static_cast<EVP_CIPHER_CTX*>(context); }

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

bool IsBase64Letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Runs the whole input through one stream. A bad key or IV length shows as a stream that is not
// ready, bad padding as a failed Finish; both give nothing.
std::optional<std::string> AesCbc(bool encrypt, std::string_view input, std::string_view key,
                                  std::string_view iv) {
  AesCbcStream stream(encrypt, key, iv);
  if (!stream.ready()) return std::nullopt;
  // Padding can add up to a whole block: 16 bytes of plain text encrypt to 32, 20 bytes also to
  // 32.
  std::string out(input.size() + 16, '\0');
  const int written = stream.Update(Bytes(input), static_cast<int>(input.size()), Bytes(out));
  // Finish writes straight after what Update produced, so a failed Update must not reach it: -1
  // would move the pointer before the buffer.
  const int last = written < 0 ? -1 : stream.Finish(Bytes(out) + written);
  if (last < 0) return std::nullopt;
  out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
  return out;
}

// The leading byte's high bits give the length and each later byte carries six bits: U+20AC
// becomes E2 82 AC. Surrogates are not checked here; FromUtf16Le has already joined or refused
// them.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

// Low byte first. The unit must fit 16 bits, so Utf16Le splits larger code points into two units
// beforehand.
void AppendUnit(std::string& out, char32_t unit) {
  out.push_back(static_cast<char>(unit & 0xFF));
  out.push_back(static_cast<char>(unit >> 8));
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())).toBase64().toStdString();
}

std::optional<std::string> Base64Decode(std::string_view text) {
  // Only the strict form passes: whole groups of four, with at most two '=' and only at the end. Qt's
  // decoder would take text without its padding too, so the form is checked first.
  if (text.size() % 4 != 0) return std::nullopt;
  // Counting stops at two, so a third '=' is left for the letter check below and refused: "Q==="
  // fails, "QQ==" passes. Empty text passes and decodes to empty.
  std::size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  for (std::size_t i = 0; i < text.size() - padding; ++i)
    if (!IsBase64Letter(text[i])) return std::nullopt;
  const auto decoded = QByteArray::fromBase64Encoding(
      QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())),
      QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return std::nullopt;
  return decoded.decoded.toStdString();
}

std::optional<std::string> AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return AesCbc(true, plain, key, iv);
}

std::optional<std::string> AesCbcDecrypt(std::string_view encrypted, std::string_view key,
                                         std::string_view iv) {
  return AesCbc(false, encrypted, key, iv);
}

// Failure throws instead of returning an empty string, so a caller cannot take a missing key for a
// derived one. A length of zero or less returns empty before the library is asked for.
std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, int length) {
  if (length <= 0) return {};
  const Crypto* crypto = LoadCrypto();
  if (!crypto) throw std::runtime_error("key derivation failed: no cipher library");
  std::string out(static_cast<std::size_t>(length), '\0');
  if (crypto->PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), Bytes(salt),
                                     static_cast<int>(salt.size()), iterations, length, Bytes(out)) != 1)
    throw std::runtime_error("key derivation failed");
  return out;
}

std::string RandomBytes(int count) {
  if (count <= 0) return {};
  // Without entropy there is no safe key to make, and no way to go on without one.
  const Crypto* crypto = LoadCrypto();
  if (!crypto) throw std::runtime_error("no random bytes to be had: no cipher library");
  std::string out(static_cast<std::size_t>(count), '\0');
  if (crypto->RAND_bytes(Bytes(out), count) != 1) throw std::runtime_error("no random bytes to be had");
  return out;
}

// Gives two characters per byte, high half first: 0xA7 becomes "a7". The loop variable is unsigned
// so that the shift stays within 0 to 15 and indexes kDigits correctly.
std::string RandomHex(int bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (const unsigned char byte : RandomBytes(bytes)) {
    out.push_back(kDigits[byte >> 4]);
    out.push_back(kDigits[byte & 0xF]);
  }
  return out;
}

// Decodes one code point at a time and never fails: broken input turns into replacement
// characters. Two bytes C3 A9 give code 0xE9, written as E9 00.
std::string Utf16Le(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size() * 2);
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The number of continuation bytes the lead byte announces; -1 for a byte that cannot start a
    // sequence, such as a stray continuation byte.
    const int extra = lead < 0x80             ? 0
                      : (lead & 0xE0) == 0xC0 ? 1
                      : (lead & 0xF0) == 0xE0 ? 2
                      : (lead & 0xF8) == 0xF0 ? 3
                                              : -1;
    char32_t code = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
    // The last announced byte must lie inside the text, or the loop below would read past its end.
    bool valid = extra >= 0 && i + static_cast<std::size_t>(extra) < utf8.size();
    for (int k = 1; valid && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    // The smallest code each length may carry, which refuses overlong forms: C0 80 decodes to 0,
    // below 0x80. Testing `valid` first also keeps an `extra` of -1 from indexing the table.
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    valid = valid && code >= kLeast[extra] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    if (!valid) {
      AppendUnit(out, 0xFFFD);  // a broken sequence stands as one replacement character per byte
      ++i;
      continue;
    }
    i += static_cast<std::size_t>(extra) + 1;
    if (code < 0x10000) {
      AppendUnit(out, code);
    } else {
      // Codes above 0xFFFF become a surrogate pair, ten bits in each half: 0x1F600 leaves 0xF600,
      // giving D83D and DE00.
      AppendUnit(out, 0xD800 + ((code - 0x10000) >> 10));
      AppendUnit(out, 0xDC00 + ((code - 0x10000) & 0x3FF));
    }
  }
  return out;
}

// Stricter than Utf16Le: an odd byte count or an unpaired surrogate makes the whole result
// nothing, with no replacement characters.
std::optional<std::string> FromUtf16Le(std::string_view bytes) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  std::string out;
  out.reserve(bytes.size());
  // The casts to unsigned char keep bytes from 0x80 up from being sign-extended into the other
  // bits of the unit.
  const auto unit = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(bytes[i]) |
                                 static_cast<unsigned char>(bytes[i + 1]) << 8);
  };
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    const char32_t first = unit(i);
    if (first >= 0xDC00 && first <= 0xDFFF) return std::nullopt;
    if (first >= 0xD800 && first <= 0xDBFF) {
      if (i + 2 >= bytes.size()) return std::nullopt;
      const char32_t second = unit(i + 2);
      if (second < 0xDC00 || second > 0xDFFF) return std::nullopt;
      // Undoes the split in Utf16Le: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. The
      // extra step of `i` skips the second unit.
      AppendUtf8(out, 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00));
      i += 2;
    } else {
      AppendUtf8(out, first);
    }
  }
  return out;
}

bool IsAesKey(std::string_view key) { return key.size() == 16 || key.size() == 24 || key.size() == 32; }

// The lengths are checked before the library is loaded, because OpenSSL reads as many key and IV
// bytes as the cipher needs without knowing the views' sizes.
AesCbcStream::AesCbcStream(bool encrypt, std::string_view key, std::string_view iv) {
  const Crypto* crypto = IsAesKey(key) && iv.size() == 16 ? LoadCrypto() : nullptr;
  if (!crypto) return;
  const EVP_CIPHER* type = key.size() == 16   ? crypto->EVP_aes_128_cbc()
                           : key.size() == 24 ? crypto->EVP_aes_192_cbc()
                                              : crypto->EVP_aes_256_cbc();
  EVP_CIPHER_CTX* context = crypto->EVP_CIPHER_CTX_new();
  if (context &&
      crypto->EVP_CipherInit_ex(context, type, nullptr, Bytes(key), Bytes(iv), encrypt ? 1 : 0) == 1) {
    context_ = context;
  } else {
    // Reached with a null context too, which OpenSSL's free accepts. `context_` stays null, so
    // ready() is false and later steps return -1.
    crypto->EVP_CIPHER_CTX_free(context);
  }
}

// A stream is ready only once the library has loaded, so its calls are there for every step below.
AesCbcStream::~AesCbcStream() {
  if (context_) LoadCrypto()->EVP_CIPHER_CTX_free(Context(context_));
}

// May write 0 bytes without having failed: a partial block waits inside the context for more
// input, and decryption holds back the latest full block until Finish can check its padding.
int AesCbcStream::Update(const unsigned char* in, int size, unsigned char* out) {
  int written = 0;
  if (!context_ || LoadCrypto()->EVP_CipherUpdate(Context(context_), out, &written, in, size) != 1) return -1;
  return written;
}

int AesCbcStream::Finish(unsigned char* out) {
  int written = 0;
  if (!context_ || LoadCrypto()->EVP_CipherFinal_ex(Context(context_), out, &written) != 1) return -1;
  return written;
}

}  // namespace km::cipher
