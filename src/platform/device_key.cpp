#include "platform/device_key.h"

#include <sys/stat.h>

#include <qt6keychain/keychain.h>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <memory>

#include "platform/cipher.h"
#include "platform/files.h"
#include "platform/log.h"

namespace km {
namespace {

constexpr int kKeyBytes = 32;
constexpr int kServiceWaitMs = 2000;
const QString kService = QStringLiteral("Keelmark");

std::optional<std::string> Decoded(const QByteArray& text) {
  auto key = cipher::Base64Decode(text.trimmed().toStdString());
  if (key && key->size() != kKeyBytes) key.reset();
  return key;
}

bool HasSessionBus() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
  // Without a session bus no key service can answer, and asking would only wait.
  return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
#else
  return true;
#endif
}

/// Runs a key service job, waiting a bounded time: a service that never answers must not hang the game.
bool Finished(QKeychain::Job* job, QKeychain::Error& error) {
  auto outcome = std::make_shared<std::optional<QKeychain::Error>>();
  QEventLoop loop;
  QObject::connect(job, &QKeychain::Job::finished, &loop, [outcome, &loop](QKeychain::Job* done) {
    *outcome = done->error();
    loop.quit();
  });
  QTimer::singleShot(kServiceWaitMs, &loop, &QEventLoop::quit);
  job->start();
  if (!outcome->has_value()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (!outcome->has_value()) return false;
  error = **outcome;
  return true;
}

std::optional<std::string> FromService(const QString& name) {
  auto* read = new QKeychain::ReadPasswordJob(kService);  // deletes itself when done
  read->setKey(name);
  QKeychain::Error error = QKeychain::OtherError;
  if (!Finished(read, error)) return std::nullopt;
  if (error == QKeychain::NoError) {
    if (auto key = Decoded(read->binaryData())) return key;
  }
  if (error != QKeychain::NoError && error != QKeychain::EntryNotFound) return std::nullopt;
  const std::string made = cipher::RandomBytes(kKeyBytes);
  auto* write = new QKeychain::WritePasswordJob(kService);
  write->setKey(name);
  write->setBinaryData(QByteArray::fromStdString(cipher::Base64Encode(made)));
  if (!Finished(write, error) || error != QKeychain::NoError) return std::nullopt;
  return made;
}

std::optional<std::string> FromFile(const QString& path) {
  if (QFile::exists(path)) {
    const QByteArray name = QFile::encodeName(path);
    ::chmod(name.constData(), 0600);  // an older copy may have been left readable by others
    if (auto text = ReadWholeFile(path)) {
      if (auto key = Decoded(*text)) return key;
    }
    SetAside(path);
  }
  const std::string made = cipher::RandomBytes(kKeyBytes);
  if (!WriteFileAtomic(path, QByteArray::fromStdString(cipher::Base64Encode(made)), true))
    return std::nullopt;
  return made;
}

}  // namespace

std::optional<std::string> DeviceKey(const QString& folder) {
  const QString file = QDir(folder).filePath(QStringLiteral("store.key"));
  // A key file, once there, holds the key that sealed what is stored.
  if (!QFile::exists(file) && HasSessionBus()) {
    if (auto key = FromService(QStringLiteral("store-key:") + QDir(folder).absolutePath())) return key;
    LogInfo("no key service answered; the store key is kept in a file");
  }
  auto key = FromFile(file);
  if (!key) LogError("the store key could not be kept; protected values are not saved");
  return key;
}

}  // namespace km
