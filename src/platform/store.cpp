/*
 * Keeps typed values in memory and mirrors them to one JSON file. The constructor loads the file;
 * after that reads are served from values_ alone. A setter goes through Put, which ignores a value
 * that is already there, and Changed, which marks the store dirty and starts the timer that leads
 * to Save. Protected keys are sealed on the way out and unsealed on the way in, with a device key
 * fetched on first need. The destructor saves what the timer has not yet written.
 */
#include "platform/store.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/cipher.h"
#include "platform/device_key.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"

namespace km {
namespace {

constexpr int kSaveDelayMs = 500;  // well within the promised second
const char* const kSealed = "sealed";

// The JSON form carries the type: integer, float or string. FromJson relies on it, and the typed
// getters find a value only under its own type.
Json ToJson(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
      return value.toInt();
    case QMetaType::Float:
      return JsonFloat(value.toFloat());
    default:
      return value.toString().toStdString();
  }
}

// Booleans, nulls, arrays and objects give nothing, as do integers outside the range of int.
std::optional<QVariant> FromJson(const Json& value) {
  if (value.is_string()) return QVariant(QString::fromStdString(value.get<std::string>()));
  if (value.is_number_integer()) {
    // Large unsigned values are caught before the signed read: 18446744073709551615 would turn
    // into -1 there and pass the range check.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<int>::max())
      return std::nullopt;
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
      return std::nullopt;
    return QVariant(static_cast<int>(number));
  }
  if (value.is_number_float()) return QVariant(value.get<float>());
  return std::nullopt;
}

/// A protected value as Base64 of a fresh IV and the AES-256 cipher of its JSON text.
std::string Seal(const Json& value, const std::string& key) {
  const std::string iv = cipher::RandomBytes(16);
  // The IV goes in front of the cipher text, where Unseal takes it back from the first 16 bytes.
  return cipher::Base64Encode(iv + cipher::AesCbcEncrypt(DumpJson(value), key, iv).value());
}

std::optional<Json> Unseal(const std::string& sealed, const std::string& key) {
  const auto bytes = cipher::Base64Decode(sealed);
  // The least that can be valid is 16 bytes of IV and one 16-byte AES block.
  if (!bytes || bytes->size() < 32) return std::nullopt;
  const auto plain = cipher::AesCbcDecrypt(bytes->substr(16), key, bytes->substr(0, 16));
  if (!plain) return std::nullopt;
  return ParseJson(*plain);
}

}  // namespace

KeyValueStore::KeyValueStore(const QString& folder, QObject* parent)
    : QObject(parent), folder_(folder), path_(QDir(folder).filePath(QStringLiteral("store.json"))) {
  // The folder must exist before the store file or a key file can be written to it.
  QDir().mkpath(folder_);
  saveTimer_.setSingleShot(true);
  saveTimer_.setInterval(kSaveDelayMs);
  connect(&saveTimer_, &QTimer::timeout, this, &KeyValueStore::Save);
  Load();
}

KeyValueStore::~KeyValueStore() {
  // A destructor that throws ends the program; a last save that fails is logged like any other.
  try {
    if (dirty_) Save();
  } catch (const std::exception& error) {
    LogError(QStringLiteral("cannot save the store on closing: ") + QString::fromUtf8(error.what()));
  }
}

// Load unseals only the keys named here. Taking one off the list would leave its sealed object to
// FromJson, which refuses objects, and the whole file would be set aside.
bool KeyValueStore::IsProtected(const QString& key) {
  return key == u"password" || key == u"token" || key == u"tokenMentors" ||
         key == u"cancel_account_deletion_otp";
}

const std::string* KeyValueStore::Key() {
  if (!keyTried_) {
    // Set before the attempt, so a failed one is not repeated during the life of this store.
    keyTried_ = true;
    key_ = DeviceKey(folder_);
  }
  return key_ ? &*key_ : nullptr;
}

void KeyValueStore::Load() {
  const auto bytes = ReadWholeFile(path_);
  if (!bytes) return;  // a first start
  const auto document = ParseJson(bytes->toStdString());
  if (!document || !document->is_object()) {
    SetAside(path_);
    return;
  }
  // Filled apart and moved over at the end, so a file refused halfway leaves the store empty, not
  // half loaded.
  QHash<QString, QVariant> loaded;
  for (auto it = document->begin(); it != document->end(); ++it) {
    const QString key = QString::fromStdString(it.key());
    Json value = it.value();
    // A protected value found in plain form is taken as it is, and the next Save seals it.
    if (IsProtected(key) && value.is_object() && value.contains(kSealed) && value[kSealed].is_string()) {
      const std::string* deviceKey = Key();
      auto unsealed = deviceKey ? Unseal(value[kSealed].get<std::string>(), *deviceKey) : std::nullopt;
      if (!unsealed) {
        // Sealed with a key this device no longer has: the value is gone, the rest is good.
        LogWarning(QStringLiteral("stored %1 could not be unsealed and is dropped").arg(key));
        continue;
      }
      value = std::move(*unsealed);
    }
    const auto typed = FromJson(value);
    if (!typed) {
      SetAside(path_);
      return;
    }
    loaded.insert(key, *typed);
  }
  values_ = std::move(loaded);
}

bool KeyValueStore::Save() {
  // A direct call also covers the pending timed save.
  saveTimer_.stop();
  QStringList keys = values_.keys();
  std::sort(keys.begin(), keys.end());
  Json document = Json::object();
  bool whole = true;
  for (const QString& key : keys) {
    const Json value = ToJson(values_.value(key));
    if (!IsProtected(key)) {
      document[key.toStdString()] = value;
    } else if (const std::string* deviceKey = Key()) {
      document[key.toStdString()] = {{kSealed, Seal(value, *deviceKey)}};
    } else {
      whole = false;  // never written in the clear
    }
  }
  // Without a device key the other values are still written, but the result is false and dirty_
  // stays set, so the destructor tries once more.
  if (!WriteFileAtomic(path_, QByteArray::fromStdString(DumpJson(document)), true) || !whole) return false;
  dirty_ = false;
  Q_EMIT saved();
  return true;
}

bool KeyValueStore::HasKey(const QString& key) const { return values_.contains(key); }

void KeyValueStore::DeleteKey(const QString& key) {
  if (values_.remove(key)) Changed();
}

void KeyValueStore::DeleteAll() {
  if (values_.isEmpty()) return;
  values_.clear();
  Changed();
}

QString KeyValueStore::GetString(const QString& key, const QString& fallback) const {
  const auto found = values_.constFind(key);
  return found != values_.constEnd() && found->typeId() == QMetaType::QString ? found->toString() : fallback;
}

int KeyValueStore::GetInt(const QString& key, int fallback) const {
  const auto found = values_.constFind(key);
  return found != values_.constEnd() && found->typeId() == QMetaType::Int ? found->toInt() : fallback;
}

// No conversion between types: an int 5 read as a float gives the fallback.
float KeyValueStore::GetFloat(const QString& key, float fallback) const {
  const auto found = values_.constFind(key);
  return found != values_.constEnd() && found->typeId() == QMetaType::Float ? found->toFloat() : fallback;
}

void KeyValueStore::SetString(const QString& key, const QString& value) { Put(key, value); }
void KeyValueStore::SetInt(const QString& key, int value) { Put(key, value); }
void KeyValueStore::SetFloat(const QString& key, float value) { Put(key, value); }

void KeyValueStore::Put(const QString& key, const QVariant& value) {
  if (value.typeId() == QMetaType::Float && !std::isfinite(value.toFloat())) {
    // JSON has no such number, and the file would no longer read back.
    LogWarning(QStringLiteral("%1 not stored: not a finite number").arg(key));
    return;
  }
  const auto found = values_.constFind(key);
  // The types are compared too, because QVariant holds int 1 and float 1.0 to be equal and the
  // change of type would be lost.
  if (found != values_.constEnd() && found->typeId() == value.typeId() && *found == value) return;
  values_.insert(key, value);
  Changed();
}

// Changes at 0, 200 and 400 ms go out in one save at about 500 ms.
void KeyValueStore::Changed() {
  dirty_ = true;
  // Not restarted by later changes, so a steady stream of them is still saved within the delay.
  if (!saveTimer_.isActive()) saveTimer_.start();
}

}  // namespace km
