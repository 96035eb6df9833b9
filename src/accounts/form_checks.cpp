#include "accounts/form_checks.h"

#include <QRegularExpression>

namespace km {
namespace {

// The hyphens in the classes are escaped, so that none of them can be read as a range.
const QRegularExpression& ValidEmailRegex() {
  static const QRegularExpression pattern(
      QStringLiteral(R"(^(?!\.)("([^"\r\\]|\\["\r\\])*"|([\-a-z0-9!#$%&'*+/=?^_`{|}~]|(?<!\.)\.)*)(?<!\.))"
                     R"(@[a-z0-9][\w\.\-]*[a-z0-9]\.[a-z][a-z\.]*[a-z]$)"),
      QRegularExpression::CaseInsensitiveOption);
  return pattern;
}

}  // namespace

bool FormChecks::isValidMailFormat(const QString& text) {
  if (text.isEmpty() || text.contains(QLatin1Char(' '))) return false;
  const qsizetype at = text.indexOf(QLatin1Char('@'));
  if (at <= 0) return false;
  return ValidEmailRegex().match(text).hasMatch();
}

QString FormChecks::UsernameProblem(const QString& name) {
  static const QRegularExpression allowed(QStringLiteral(R"(^[a-zA-Z0-9@\-_.]*$)"),
                                          QRegularExpression::CaseInsensitiveOption);
  if (name.isEmpty()) return QStringLiteral("Please enter username.");
  if (name.contains(QLatin1Char(' '))) return QStringLiteral("Space is not allowed in username.");
  if (name.size() < 4) return QStringLiteral("Username should be 4 or more than 4 characters.");
  if (!allowed.match(name).hasMatch())
    return QStringLiteral(
        "Only smaller case alphabets, numbers and following symbols @ . _ - are allowed in username.");
  return {};
}

std::optional<QString> FormChecks::CheckDate(DatePart part, QString& text) {
  if (text.isEmpty()) return std::nullopt;
  bool number = false;
  const int value = text.toInt(&number);
  if (!number) return std::nullopt;
  if (part != DatePart::Year && text.size() == 1) text = QStringLiteral("0") + QString::number(value);
  bool valid = false;
  QString message;
  switch (part) {
    case DatePart::Day:
      valid = value >= 1 && value <= 31;
      message = QStringLiteral("Please enter correct date format");
      break;
    case DatePart::Month:
      valid = value >= 1 && value <= 12;
      message = QStringLiteral("Please enter correct month format");
      break;
    case DatePart::Year:
      valid = value > 0 && text.size() >= 4;
      message = QStringLiteral("Please enter correct year format");
      break;
  }
  if (valid) return QString();
  text.clear();
  return message;
}

QString FormChecks::MaskEmail(const QString& address) {
  // A run after a word character, ending before the last word character ahead of the at sign.
  static const QRegularExpression stretch(QStringLiteral(R"((?<=[\w])[\w.+%\-]+(?=[\w]@))"));
  QString masked = address;
  QRegularExpressionMatchIterator it = stretch.globalMatch(address);
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    masked.replace(m.capturedStart(), m.capturedLength(), QString(m.capturedLength(), QLatin1Char('*')));
  }
  return masked;
}

QString FormChecks::MaskPhone(const QString& number) {
  return number.size() > 4 ? QStringLiteral("XXXXXX") + number.right(4) : number;
}

void FormChecks::Validate(DatePart part, Field* field) {
  if (!field) return;
  QString text = field->text();
  const auto message = CheckDate(part, text);
  if (!message) return;
  field->SetText(text);
  for (Label* line : lines_) {
    if (!line) continue;
    line->SetText(*message);
    line->SetVisible(!message->isEmpty());
  }
}

}  // namespace km
