/*
 * Keeps a table of typed settings whose keys are fixed by the constructor. Load and Set find the
 * entry and pass the new value through Take, which converts it to the type of the present value
 * and writes only on success. A later call overwrites an earlier one, so the order of calls
 * decides which source wins. Problems with input come back as text, while reading an unknown key
 * throws.
 */
#include "platform/settings.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

namespace km {

Settings::Settings(std::vector<Entry> defaults) : entries_(std::move(defaults)) {}

Settings::Entry* Settings::Find(const QString& key) {
  for (auto& entry : entries_)
    if (entry.key == key) return &entry;
  return nullptr;
}

const Settings::Entry& Settings::At(const QString& key) const {
  for (const auto& entry : entries_)
    if (entry.key == key) return entry;
  throw std::logic_error("unknown setting " + key.toStdString());
}

std::optional<QString> Settings::Take(Entry& entry, const QVariant& value) {
  const auto type = entry.value.typeId();
  bool ok = true;
  QVariant converted;
  switch (type) {
    case QMetaType::Bool:
      if (value.typeId() == QMetaType::Bool) {
        converted = value;
      } else {
        const QString text = value.toString().toLower();
        // Letter case is ignored, but "1" or "yes" is refused.
        ok = text == QLatin1String("true") || text == QLatin1String("false");
        converted = text == QLatin1String("true");
      }
      break;
    case QMetaType::Int:
      // Going through text refuses a fraction instead of rounding it: 2.5 becomes "2.5", which
      // toInt rejects.
      converted = value.toString().toInt(&ok);
      break;
    case QMetaType::Double:
      converted = value.toString().toDouble(&ok);
      break;
    default:
      ok = value.canConvert<QString>();
      converted = value.toString();
      break;
  }
  if (!ok)
    return QStringLiteral("setting %1: not a valid %2: %3")
        .arg(entry.key, entry.value.typeName(), value.toString());
  // Reached only after a good conversion, so a refused value leaves the old one in place.
  entry.value = converted;
  return std::nullopt;
}

std::optional<QString> Settings::Load(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("cannot read settings file %1").arg(path);
  QJsonParseError error;
  const auto document = QJsonDocument::fromJson(file.readAll(), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject())
    return QStringLiteral("settings file %1 is not a JSON object: %2").arg(path, error.errorString());
  const QJsonObject object = document.object();
  for (auto it = object.begin(); it != object.end(); ++it) {
    Entry* entry = Find(it.key());
    if (!entry) return QStringLiteral("settings file %1: unknown setting %2").arg(path, it.key());
    // Stops at the first problem; entries taken before it keep their new values.
    if (auto problem = Take(*entry, it.value().toVariant())) return problem;
  }
  return std::nullopt;
}

std::optional<QString> Settings::Set(const QString& key, const QString& text) {
  Entry* entry = Find(key);
  if (!entry) return QStringLiteral("unknown setting %1").arg(key);
  return Take(*entry, text);
}

QString Settings::Text(const QString& key) const { return At(key).value.toString(); }
int Settings::Int(const QString& key) const { return At(key).value.toInt(); }
double Settings::Number(const QString& key) const { return At(key).value.toDouble(); }
bool Settings::Bool(const QString& key) const { return At(key).value.toBool(); }

}  // namespace km
