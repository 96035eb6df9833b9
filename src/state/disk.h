#pragma once
// The per-user files as the state reads and writes them: whole, atomically, and through the file cipher.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace km {

class Encryption;

/// File access of the state. Tests derive from it to fail a chosen write.
class Disk {
 public:
  /// The file cipher: UTF-8 text to stored text, and back (nothing when the text does not decrypt).
  /// Texts stay UTF-8 throughout, as queues of a few megabytes are written at every level's end.
  struct Cipher {
    std::function<std::string(std::string_view)> encrypt;
    std::function<std::optional<std::string>(std::string_view)> decrypt;
  };

  /// The file cipher `encryption` as the disk uses it; it must outlive the disk.
  static Cipher Through(const Encryption& encryption);

  explicit Disk(Cipher cipher);
  virtual ~Disk();

  /// Writes `bytes` whole, creating the folder when missing. False when it was not written.
  virtual bool Write(const QString& path, const QByteArray& bytes);
  virtual std::optional<QByteArray> Read(const QString& path);
  virtual bool Remove(const QString& path);
  bool Exists(const QString& path) const;
  qint64 Size(const QString& path) const;
  /// Moves a damaged file aside under a new name; nothing when it could not be moved.
  std::optional<QString> SetAside(const QString& path);

  bool WriteEncrypted(const QString& path, std::string_view text);
  /// The stored form of `text`, and the text of a stored form (nothing when it does not decrypt).
  QByteArray Encrypted(std::string_view text) const;
  std::optional<std::string> Decrypted(const QByteArray& stored) const;
  /// Nothing when the file is missing or does not decrypt.
  std::optional<std::string> ReadEncrypted(const QString& path);

 private:
  Cipher cipher_;
};

}  // namespace km
