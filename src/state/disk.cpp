/*
 * Stores whole files and passes text through a pair of cipher functions on the way. The encrypted
 * calls are built on Write and Read, which are virtual, so a derived class that overrides those
 * also governs encrypted access.
 */
#include "state/disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/files.h"
#include "state/file_cipher.h"

namespace km {

Disk::Cipher Disk::Through(const Encryption& encryption) {
  return {[&encryption](std::string_view text) { return encryption.Encrypt(text); },
          [&encryption](std::string_view text) -> std::optional<std::string> {
            // The cipher reports bad text by throwing; turning that into nullopt lets callers
            // treat it like a missing file.
            try {
              return encryption.Decrypt(text);
            } catch (const std::exception&) {
              return std::nullopt;
            }
          }};
}

Disk::Disk(Cipher cipher) : cipher_(std::move(cipher)) {}
Disk::~Disk() = default;

bool Disk::Write(const QString& path, const QByteArray& bytes) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  return WriteFileAtomic(path, bytes);
}

std::optional<QByteArray> Disk::Read(const QString& path) { return ReadWholeFile(path); }

// A file that is already gone counts as removed.
bool Disk::Remove(const QString& path) { return !QFile::exists(path) || QFile::remove(path); }

bool Disk::Exists(const QString& path) const { return QFileInfo(path).isFile(); }

qint64 Disk::Size(const QString& path) const { return QFileInfo(path).size(); }

std::optional<QString> Disk::SetAside(const QString& path) { return km::SetAside(path); }

QByteArray Disk::Encrypted(std::string_view text) const {
  return QByteArray::fromStdString(cipher_.encrypt(text));
}

std::optional<std::string> Disk::Decrypted(const QByteArray& stored) const {
  // Blanks at the ends must go first: Encryption::Decrypt turns every space into "+", so a
  // trailing one would become Base64 data.
  const QByteArrayView trimmed = QByteArrayView(stored).trimmed();
  return cipher_.decrypt(std::string_view(trimmed.data(), std::size_t(trimmed.size())));
}

bool Disk::WriteEncrypted(const QString& path, std::string_view text) { return Write(path, Encrypted(text)); }

std::optional<std::string> Disk::ReadEncrypted(const QString& path) {
  auto bytes = Read(path);
  if (!bytes) return std::nullopt;
  return Decrypted(*bytes);
}

}  // namespace km
