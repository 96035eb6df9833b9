#include "accounts/country_codes.h"

#include <QFile>
#include <utility>

#include "platform/json.h"
#include "platform/log.h"

namespace km {

ReadCountryCode::ReadCountryCode(QObject* parent, QString list)
    : QObject(parent), Countrycode(std::move(list)) {
  if (Countrycode.isEmpty()) {
    QFile file(QStringLiteral(":/qt/qml/Keelmark/Accounts/data/countries.json"));
    if (file.open(QIODevice::ReadOnly)) Countrycode = QString::fromUtf8(file.readAll());
  }
  countrycode();
}

void ReadCountryCode::countrycode() {
  country.clear();
  code.clear();
  countrycode1.clear();
  const auto rows = ParseJson(Countrycode.toStdString());
  if (!rows || !rows->is_array()) {
    LogWarning("the country list could not be read");
    return;
  }
  for (const Json& row : *rows) {
    country.append(QString::fromStdString(JsonText(row, "name")));
    code.append(QString::fromStdString(JsonText(row, "dial_code")));
  }
  for (qsizetype i = 0; i < country.size(); ++i) countrycode1.append(code[i] + QLatin1Char(' ') + country[i]);
  // The two drop-downs start with a placeholder of their own, so option k is row k.
  const QStringList options = QStringList{QStringLiteral("Country code")} + countrycode1;
  dropdown->SetOptions(options);
  dropdown->SetIndex(0);
  noNumDropdown->SetOptions(options);
  noNumDropdown->SetIndex(0);
}

void ReadCountryCode::EditCountryCode(const QString& current) {
  editCodeDropdown->SetOptions(QStringList{current} + countrycode1);
  editCodeDropdown->SetIndex(0);
  editCodeLabelText->SetText(current);
}

void ReadCountryCode::Select(int value, Label* label) {
  if (value <= 0 || value > code.size()) return;
  label->SetText(code[value - 1]);
}

}  // namespace km
