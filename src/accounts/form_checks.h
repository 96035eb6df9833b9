#pragma once
// The checks the account forms share: e-mail format, sign-up user name, and the date-of-birth fields.

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QPointer>
#include <QString>
#include <optional>

#include "platform/widgets.h"

namespace km {

class FormChecks : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the accounts")

 public:
  enum class DatePart { Day, Month, Year };
  using QObject::QObject;

  /// True for an address of the form the learning server delivers to.
  static bool isValidMailFormat(const QString& text);
  /// The message of the first rule a new user name breaks, or empty when it is fine.
  static QString UsernameProblem(const QString& name);
  /// Pads and judges a date field's text in place. Nothing when the field is empty or not a number;
  /// otherwise the message for the error lines, empty when the value is fine (an invalid one is emptied).
  static std::optional<QString> CheckDate(DatePart part, QString& text);
  /// The address with every character of its local part but the first and last hidden by a star.
  static QString MaskEmail(const QString& address);
  /// Six X and the last four characters of a longer number; a number of four or fewer as it is.
  static QString MaskPhone(const QString& number);

  /// The error lines a date check writes into: every form with a date of birth adds its own.
  void AddDateErrorLine(Label* line) { lines_.append(line); }

  /// End-of-editing checks of the day, month and year fields.
  Q_INVOKABLE void validateDD(km::Field* field) { Validate(DatePart::Day, field); }
  Q_INVOKABLE void validateMM(km::Field* field) { Validate(DatePart::Month, field); }
  Q_INVOKABLE void validateYYYY(km::Field* field) { Validate(DatePart::Year, field); }

 private:
  void Validate(DatePart part, Field* field);
  QList<QPointer<Label>> lines_;
};

}  // namespace km
