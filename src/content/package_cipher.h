#pragma once
// The content package cipher: AES-CBC with PKCS7 padding and no header, whose key and IV are both the
// UTF-16LE bytes of a key text (8 characters make a 128-bit key). Files are streamed in constant memory.

#include <QString>
#include <atomic>
#include <optional>
#include <string>
#include <string_view>

namespace km::package_cipher {

/// The key bytes of `keyText`; nothing when they are not 16, 24 or 32 bytes long.
std::optional<std::string> KeyOf(std::string_view keyText);

struct Failure {
  std::string error;
  bool storage = false;  // the output could not be written (a full disk), not a fault of the input
};

/// Reads `in` and writes its plain bytes to `out` as they come, counting them in `written`. Stops when
/// `stop` is set. On any failure (also a stop) `out` is removed.
std::optional<Failure> DecryptFile(const QString& in, const QString& out, std::string_view keyText,
                                   std::atomic<qint64>* written = nullptr,
                                   const std::atomic<bool>* stop = nullptr);

/// The same for the other direction, as the packer seals a package.
std::optional<Failure> EncryptFile(const QString& in, const QString& out, std::string_view keyText);

/// Whole-buffer forms, for small packages and tests. Nothing on a bad key or bad data.
std::optional<std::string> Encrypt(std::string_view plain, std::string_view keyText);
std::optional<std::string> Decrypt(std::string_view sealed, std::string_view keyText);

}  // namespace km::package_cipher
