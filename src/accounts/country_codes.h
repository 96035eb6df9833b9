#pragma once
// The countries and their dial codes behind the three country-code drop-downs of the account forms.

#include <QtQml/qqmlregistration.h>
#include <QStringList>

#include "platform/widgets.h"

namespace km {

class ReadCountryCode : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the accounts")
  KM_WIDGET(Choice, dropdown)
  KM_WIDGET(Choice, editCodeDropdown)
  KM_WIDGET(Choice, noNumDropdown)
  KM_WIDGET(Label, LabelText)
  KM_WIDGET(Label, noNumDropdownLabelText)
  KM_WIDGET(Label, editCodeLabelText)

 public:
  /// Reads the list from the data file, or from `Countrycode` when it is given.
  explicit ReadCountryCode(QObject* parent, QString list = {});

  /// Parses the list into the three lists and fills the sign-up and no-number drop-downs.
  void countrycode();
  /// The profile-edit drop-down afresh: the player's code first, then every country.
  void EditCountryCode(const QString& current);

  Q_INVOKABLE void OnSelectCountryCode(int value) { Select(value, LabelText); }
  Q_INVOKABLE void OnSelectEditCountryCode(int value) { Select(value, editCodeLabelText); }
  Q_INVOKABLE void OnSelectNoNumCountryCode(int value) { Select(value, noNumDropdownLabelText); }

  QString Countrycode;
  QStringList country, code, countrycode1;

 private:
  void Select(int value, Label* label);
};

}  // namespace km
