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
constexpr int kServiceWaitMs = 1000;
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

struct Answer {
  QKeychain::Error error = QKeychain::OtherError;
  QByteArray data;
};

/// Runs a key service job, waiting a bounded time: a service that never answers must not hang the game.
/// The job deletes itself once done, so what it read is taken as it finishes.
std::optional<Answer> Run(QKeychain::Job* job) {
  auto answer = std::make_shared<std::optional<Answer>>();
  QEventLoop loop;
  QObject::connect(job, &QKeychain::Job::finished, &loop, [answer, &loop](QKeychain::Job* done) {
    const auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done);
    *answer = Answer{done->error(), read ? read->binaryData() : QByteArray()};
    loop.quit();
  });
  QTimer::singleShot(kServiceWaitMs, &loop, &QEventLoop::quit);
  job->start();
  if (!answer->has_value()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  return *answer;
}

std::optional<std::string> FromService(const QString& name) {
  auto* read = new QKeychain::ReadPasswordJob(kService);
  read->setKey(name);
  const auto found = Run(read);
  if (!found) return std::nullopt;
  if (found->error == QKeychain::NoError) {
    if (auto key = Decoded(found->data)) return key;
  } else if (found->error != QKeychain::EntryNotFound) {
    return std::nullopt;
  }
  const std::string made = cipher::RandomBytes(kKeyBytes);
  auto* write = new QKeychain::WritePasswordJob(kService);
  write->setKey(name);
  write->setBinaryData(QByteArray::fromStdString(cipher::Base64Encode(made)));
  const auto written = Run(write);
  if (!written || written->error != QKeychain::NoError) return std::nullopt;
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
