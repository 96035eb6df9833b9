#pragma once
// The values the game is configured with: a table of defaults, overridden by a settings file and
// then by the command line. Only known keys are taken, each with the type of its default.

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace km {

class Settings {
 public:
  struct Entry {
    QString key;
    QVariant value;
    QString help;
  };

  explicit Settings(std::vector<Entry> defaults);

  /// Reads a JSON object of key to value. Returns an error line, or nothing when all was taken.
  std::optional<QString> Load(const QString& path);
  /// Sets one value from text, converted to the default's type.
  std::optional<QString> Set(const QString& key, const QString& text);

  QString Text(const QString& key) const;
  int Int(const QString& key) const;
  double Number(const QString& key) const;
  bool Bool(const QString& key) const;
  const std::vector<Entry>& All() const { return entries_; }

 private:
  Entry* Find(const QString& key);
  const Entry& At(const QString& key) const;
  std::optional<QString> Take(Entry& entry, const QVariant& value);
  std::vector<Entry> entries_;
};

}  // namespace km
