/*
 * Packs typed arrays into text values of the key-value store and unpacks them again. The first
 * packed byte is a type code that the readers check, so a value written as one type is refused by
 * the reader of another. Numbers follow as 4-byte little-endian words, and bools as a count and
 * packed bits, in both cases with the whole value in Base64. Strings put just the code and their
 * lengths in Base64, then a bar and the joined text. Readers return an empty array for a missing
 * key without logging, and log the damage they detect.
 */
#include "state/store_arrays.h"

#include <QByteArray>
#include <QtEndian>
#include <cstring>
#include <optional>

#include "platform/log.h"
#include "platform/store.h"

namespace km {
namespace {

// These codes are part of the stored format; changing one makes values already saved unreadable.
constexpr char kFloatCode = 0;
constexpr char kIntCode = 1;
constexpr char kBoolCode = 2;
constexpr char kStringCode = 3;

void Corrupt(const QString& key) { LogError(QStringLiteral("Corrupt preference file for ") + key); }

// Text that is not Base64 counts as a damaged value, never as bytes.
std::optional<QByteArray> Decode(const QString& text) {
  // This check comes before toLatin1, whose result is undefined for characters outside Latin-1.
  for (QChar c : text)
    if (c.unicode() > 0x7f) return std::nullopt;
  // Without the abort option the decoder would skip bad characters and return shifted bytes as if
  // they were good.
  auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!result) return std::nullopt;
  return *result;
}

void PutWord(QByteArray& bytes, qsizetype at, quint32 word) {
  qToLittleEndian(word, reinterpret_cast<uchar*>(bytes.data() + at));
}

quint32 GetWord(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData() + at));
}

template <typename T>
bool SetWords(KeyValueStore& store, const QString& key, const QList<T>& values, char code) {
  // The list {1, 2} takes 1 + 4 * 2 = 9 bytes: the code, 01 00 00 00 and 02 00 00 00. An empty
  // list is the code alone, which GetWords accepts.
  QByteArray bytes(1 + 4 * values.size(), '\0');
  bytes[0] = code;
  for (qsizetype i = 0; i < values.size(); ++i) {
    quint32 word = 0;
    // Copying the bits keeps a float exactly as it was; T must be 4 bytes wide.
    std::memcpy(&word, &values[i], 4);
    PutWord(bytes, 1 + 4 * i, word);
  }
  store.SetString(key, QString::fromLatin1(bytes.toBase64()));
  return true;
}

template <typename T>
QList<T> GetWords(const KeyValueStore& store, const QString& key, char code, const char* name) {
  if (!store.HasKey(key)) return {};
  auto bytes = Decode(store.GetString(key));
  // After the code byte there must be whole words: 9 bytes hold two, while 8 bytes are damaged.
  if (!bytes || bytes->isEmpty() || (bytes->size() - 1) % 4 != 0) {
    Corrupt(key);
    return {};
  }
  if ((*bytes)[0] != code) {
    LogError(key + QStringLiteral(" is not a ") + QLatin1String(name) + QStringLiteral(" array"));
    return {};
  }
  QList<T> values;
  values.reserve((bytes->size() - 1) / 4);
  for (qsizetype at = 1; at < bytes->size(); at += 4) {
    quint32 word = GetWord(*bytes, at);
    T value;
    std::memcpy(&value, &word, 4);
    values.append(value);
  }
  return values;
}

}  // namespace

bool StoreArrays::SetIntArray(KeyValueStore& store, const QString& key, const QList<int>& values) {
  return SetWords(store, key, values, kIntCode);
}

QList<int> StoreArrays::GetIntArray(const KeyValueStore& store, const QString& key) {
  return GetWords<int>(store, key, kIntCode, "Int32");
}

bool StoreArrays::SetFloatArray(KeyValueStore& store, const QString& key, const QList<float>& values) {
  return SetWords(store, key, values, kFloatCode);
}

QList<float> StoreArrays::GetFloatArray(const KeyValueStore& store, const QString& key) {
  return GetWords<float>(store, key, kFloatCode, "Float");
}

bool StoreArrays::SetBoolArray(KeyValueStore& store, const QString& key, const QList<bool>& values) {
  const qsizetype n = values.size();
  // Five bytes hold the code and the count, then eight bools share a byte, rounded up: 10 bools
  // need 5 + 17 / 8 = 7 bytes.
  QByteArray bytes(5 + (n + 7) / 8, '\0');
  bytes[0] = kBoolCode;
  PutWord(bytes, 1, quint32(n));
  // The lowest bit comes first: element 9 is bit 1 of byte 6.
  for (qsizetype i = 0; i < n; ++i)
    if (values[i]) bytes[5 + i / 8] = char(uchar(bytes[5 + i / 8]) | (1u << (i % 8)));
  store.SetString(key, QString::fromLatin1(bytes.toBase64()));
  return true;
}

QList<bool> StoreArrays::GetBoolArray(const KeyValueStore& store, const QString& key) {
  if (!store.HasKey(key)) return {};
  auto bytes = Decode(store.GetString(key));
  // GetWord below reads bytes 1 to 4 without a check of its own, so at least five bytes are
  // needed.
  if (!bytes || bytes->size() <= 4) {
    Corrupt(key);
    return {};
  }
  if ((*bytes)[0] != kBoolCode) {
    LogError(key + QStringLiteral(" is not a boolean array"));
    return {};
  }
  const auto n = qint32(GetWord(*bytes, 1));
  // The count comes from stored data, so it is bounded before it sizes the list. A word of 2^31 or
  // more turns negative in the cast.
  if (n < 0 || n > kMaxBoolCount) {
    Corrupt(key);
    return {};
  }
  QList<bool> values(n, false);
  for (qint32 i = 0; i < n; ++i) {
    const qsizetype at = 5 + i / 8;
    if (at < bytes->size()) values[i] = (uchar((*bytes)[at]) >> (i % 8)) & 1u;
  }
  return values;
}

bool StoreArrays::SetStringArray(KeyValueStore& store, const QString& key, const QStringList& values) {
  // All entries are checked before anything is written, so a refusal leaves the stored value
  // whole.
  for (const QString& value : values) {
    if (value.isNull()) {
      LogError(QStringLiteral("Can't save null entries in the string array when setting ") + key);
      return false;
    }
    if (value.size() > 255) {
      LogError(QStringLiteral("Strings cannot be longer than 255 characters when setting ") + key);
      return false;
    }
  }
  QByteArray header(1 + values.size(), '\0');
  header[0] = kStringCode;
  // A length fits one byte. {"ab", "c"} gives the header 03 02 01 and the stored text AwIB|abc.
  for (qsizetype i = 0; i < values.size(); ++i) header[1 + i] = char(values[i].size());
  store.SetString(key, QString::fromLatin1(header.toBase64()) + QLatin1Char('|') + values.join(QString()));
  return true;
}

QStringList StoreArrays::GetStringArray(const KeyValueStore& store, const QString& key) {
  if (!store.HasKey(key)) return {};
  const QString text = store.GetString(key);
  const qsizetype bar = text.indexOf(QLatin1Char('|'));
  // Base64 has no bar, so the first one ends the header even if a string contains bars. The
  // shortest header is four characters long.
  if (bar <= 3) {
    Corrupt(key);
    return {};
  }
  auto header = Decode(text.left(bar));
  if (!header || header->isEmpty()) {
    Corrupt(key);
    return {};
  }
  if ((*header)[0] != kStringCode) {
    LogError(key + QStringLiteral(" is not a string array"));
    return {};
  }
  QStringList values;
  qsizetype at = bar + 1;
  for (qsizetype i = 1; i < header->size(); ++i) {
    // Through uchar a length above 127 comes back positive, whatever the sign of char.
    const qsizetype length = uchar((*header)[i]);
    if (at + length > text.size()) {
      Corrupt(key);
      return {};
    }
    values.append(text.mid(at, length));
    at += length;
  }
  return values;
}

bool StoreArrays::SetBool(KeyValueStore& store, const QString& key, bool value) {
  store.SetInt(key, value ? 1 : 0);
  return true;
}

bool StoreArrays::GetBool(const KeyValueStore& store, const QString& key) {
  return store.GetInt(key, 0) == 1;
}

void StoreArrays::SetLong(KeyValueStore& store, const QString& key, std::int64_t value) {
  // The value is split over two keys: 2^32 + 5 stores 5 as the low half and 1 as the high half.
  store.SetInt(key + QStringLiteral("_lowBits"), int(quint32(quint64(value) & 0xffffffffu)));
  store.SetInt(key + QStringLiteral("_highBits"), int(quint32(quint64(value) >> 32)));
}

std::int64_t StoreArrays::GetLong(const KeyValueStore& store, const QString& key) {
  // The cast to quint32 stops a negative low half from filling the high bits with ones. Missing
  // halves count as 0.
  const quint64 low = quint32(store.GetInt(key + QStringLiteral("_lowBits"), 0));
  const quint64 high = quint32(store.GetInt(key + QStringLiteral("_highBits"), 0));
  return std::int64_t((high << 32) | low);
}

}  // namespace km
