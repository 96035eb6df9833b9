#pragma once
// Arrays, bools and 64-bit integers kept in the key-value store, each array under one key as one text.
// The byte layouts are a storage format: what one version wrote, the next reads back unchanged.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace km {

class KeyValueStore;

/// Stores the types the key-value store has no slot for. Malformed values read as empty arrays.
class StoreArrays {
 public:
  StoreArrays() = delete;

  static bool SetIntArray(KeyValueStore& store, const QString& key, const QList<int>& values);
  static QList<int> GetIntArray(const KeyValueStore& store, const QString& key);
  static bool SetFloatArray(KeyValueStore& store, const QString& key, const QList<float>& values);
  static QList<float> GetFloatArray(const KeyValueStore& store, const QString& key);
  static bool SetBoolArray(KeyValueStore& store, const QString& key, const QList<bool>& values);
  static QList<bool> GetBoolArray(const KeyValueStore& store, const QString& key);
  /// Refuses, and keeps the old value, when an element is null or longer than 255 UTF-16 units.
  static bool SetStringArray(KeyValueStore& store, const QString& key, const QStringList& values);
  static QStringList GetStringArray(const KeyValueStore& store, const QString& key);

  static bool SetBool(KeyValueStore& store, const QString& key, bool value);
  /// True only when the stored integer is exactly 1.
  static bool GetBool(const KeyValueStore& store, const QString& key);
  static void SetLong(KeyValueStore& store, const QString& key, std::int64_t value);
  static std::int64_t GetLong(const KeyValueStore& store, const QString& key);

  /// Longest bool array a stored count may announce; a larger count is a damaged value.
  static constexpr int kMaxBoolCount = 1 << 16;
};

}  // namespace km
