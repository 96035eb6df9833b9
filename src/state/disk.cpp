#include "state/disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/files.h"
#include "state/file_cipher.h"

namespace km {

Disk::Cipher Disk::Through(const Encryption& encryption) {
  return {[&encryption](const QString& text) {
            return QString::fromStdString(encryption.Encrypt(text.toStdString()));
          },
          [&encryption](const QString& text) -> std::optional<QString> {
            try {
              return QString::fromStdString(encryption.Decrypt(text.toStdString()));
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

bool Disk::Remove(const QString& path) { return !QFile::exists(path) || QFile::remove(path); }

bool Disk::Exists(const QString& path) const { return QFileInfo(path).isFile(); }

qint64 Disk::Size(const QString& path) const { return QFileInfo(path).size(); }

std::optional<QString> Disk::SetAside(const QString& path) { return km::SetAside(path); }

bool Disk::WriteEncrypted(const QString& path, const QString& text) {
  return Write(path, cipher_.encrypt(text).toUtf8());
}

std::optional<QString> Disk::ReadEncrypted(const QString& path) {
  auto bytes = Read(path);
  if (!bytes) return std::nullopt;
  return cipher_.decrypt(QString::fromUtf8(*bytes).trimmed());
}

}  // namespace km
