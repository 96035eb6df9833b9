/*
 * Encrypts and decrypts content packages, either as whole buffers or file to file. Both file
 * directions share Stream, which reads a chunk, passes it through the cipher, writes the result
 * and finally handles the padding. The four entry points turn the key text into bytes through
 * KeyOf, so a text of the wrong length is turned down before any data is touched.
 */
#include "content/package_cipher.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/cipher.h"

namespace km::package_cipher {
namespace {

// Closes on scope exit whatever is still open. Close exists because the last buffered bytes may
// fail to reach the disk only at fclose, which a destructor could not report.
struct File {
  std::FILE* f = nullptr;
  ~File() {
    if (f) std::fclose(f);
  }
  bool Close() {
    const bool ok = std::fclose(f) == 0;
    f = nullptr;
    return ok;
  }
};

std::optional<Failure> Stream(bool encrypt, const QString& in, const QString& out, std::string_view keyText,
                              std::atomic<qint64>* written, const std::atomic<bool>* stop) {
  const auto key = KeyOf(keyText);
  if (!key) return Failure{"the package key text does not make a 128, 192 or 256-bit key"};
  // Set up before the output is made, so that nothing is left behind when it cannot be.
  cipher::AesCbcStream stream(encrypt, *key, *key);
  if (!stream.ready()) return Failure{"the cipher could not be set up"};
  // The input is opened before the output because "wb" empties an existing file: an unreadable
  // input leaves the old output as it was.
  File input{std::fopen(QFile::encodeName(in).constData(), "rb")};
  if (!input.f) return Failure{"cannot read " + in.toStdString() + ": " + std::strerror(errno)};
  File output{std::fopen(QFile::encodeName(out).constData(), "wb")};
  if (!output.f) return Failure{"cannot write " + out.toStdString() + ": " + std::strerror(errno), true};

  // Large buffers keep the cost per byte close to the cipher's own.
  constexpr std::size_t kChunk = 1 << 20;
  // A block cipher may hand back up to one 16-byte block more than it was just given, held over
  // from the previous call; the 32 spare bytes cover that.
  std::vector<unsigned char> plain(kChunk), done(kChunk + 32);
  const auto fail = [&](std::string why, bool storage = false) {
    output.Close();
    QFile::remove(out);
    return Failure{std::move(why), storage};
  };
  while (true) {
    // Looked at once per chunk of 1 MiB, so a stop takes effect after at most one more chunk.
    // Relaxed order is enough, as no other data is passed through the flag.
    if (stop && stop->load(std::memory_order_relaxed)) return fail("stopped");
    const std::size_t n = std::fread(plain.data(), 1, kChunk, input.f);
    if (n == 0) {
      if (std::ferror(input.f)) return fail("cannot read " + in.toStdString());
      break;
    }
    const int produced = stream.Update(plain.data(), int(n), done.data());
    if (produced < 0) return fail("the package does not decrypt");
    if (std::fwrite(done.data(), 1, std::size_t(produced), output.f) != std::size_t(produced))
      return fail("cannot write " + out.toStdString() + ": " + std::strerror(errno), true);
    if (written) written->fetch_add(produced, std::memory_order_relaxed);
  }
  // The padding is settled here: encrypting adds 1 to 16 bytes, so 32 plain bytes become 48, and
  // decrypting checks and strips them. That is why a wrong key usually shows only at the end,
  // after most of the output is written.
  const int produced = stream.Finish(done.data());
  if (produced < 0) return fail("the package does not decrypt: wrong key, or cut short");
  if (std::fwrite(done.data(), 1, std::size_t(produced), output.f) != std::size_t(produced) ||
      std::fflush(output.f) != 0)
    return fail("cannot write " + out.toStdString() + ": " + std::strerror(errno), true);
  if (!output.Close()) return fail("cannot write " + out.toStdString() + ": " + std::strerror(errno), true);
  if (written) written->fetch_add(produced, std::memory_order_relaxed);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> KeyOf(std::string_view keyText) {
  // Two bytes per ordinary character: 12 characters give 24 bytes and pass, while 10 give 20 and
  // are refused.
  std::string key = cipher::Utf16Le(keyText);
  if (!cipher::IsAesKey(key)) return std::nullopt;
  return key;
}

std::optional<Failure> DecryptFile(const QString& in, const QString& out, std::string_view keyText,
                                   std::atomic<qint64>* written, const std::atomic<bool>* stop) {
  return Stream(false, in, out, keyText, written, stop);
}

std::optional<Failure> EncryptFile(const QString& in, const QString& out, std::string_view keyText) {
  return Stream(true, in, out, keyText, nullptr, nullptr);
}

std::optional<std::string> Encrypt(std::string_view plain, std::string_view keyText) {
  const auto key = KeyOf(keyText);
  if (!key) return std::nullopt;
  return cipher::AesCbcEncrypt(plain, *key, *key);
}

std::optional<std::string> Decrypt(std::string_view sealed, std::string_view keyText) {
  const auto key = KeyOf(keyText);
  if (!key) return std::nullopt;
  return cipher::AesCbcDecrypt(sealed, *key, *key);
}

}  // namespace km::package_cipher
