#pragma once
// The key-value store for strings, integers and floats. Saved whole and atomically within a second
// of a change and at quit; a damaged store is set aside and the game starts on an empty one. The
// protected keys are kept encrypted with a key held by the platform's key service, or, without one,
// in a key file only its owner can read; readers get plain values back.

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <optional>
#include <string>

namespace km {

/// Strings, integers and floats by key, kept in one file in the store's folder.
class KeyValueStore : public QObject {
  Q_OBJECT

 public:
  /// The store lives in `folder` (its file and, without a key service, its key file).
  explicit KeyValueStore(const QString& folder, QObject* parent = nullptr);
  ~KeyValueStore() override;

  static bool IsProtected(
      const QString& key);  // "password", "token", "tokenMentors", "cancel_account_deletion_otp"

  bool HasKey(const QString& key) const;
  void DeleteKey(const QString& key);
  void DeleteAll();

  QString GetString(const QString& key, const QString& fallback = {}) const;
  int GetInt(const QString& key, int fallback = 0) const;
  float GetFloat(const QString& key, float fallback = 0) const;
  void SetString(const QString& key, const QString& value);
  void SetInt(const QString& key, int value);
  void SetFloat(const QString& key, float value);

  /// Writes the store now. False when the write failed (it is tried again at the next change).
  bool Save();

 Q_SIGNALS:
  void saved();

 private:
  void Load();
  void Put(const QString& key, const QVariant& value);
  void Changed();
  const std::string* Key();

  QString folder_;
  QString path_;
  QHash<QString, QVariant> values_;
  QTimer saveTimer_;
  bool dirty_ = false;
  std::optional<std::string> key_;  // the device key, fetched when first needed
  bool keyTried_ = false;
};

}  // namespace km
