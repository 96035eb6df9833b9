#pragma once
// Asking the server to open the game's courses to an account that exists but has no access yet.

#include <QtQml/qqmlregistration.h>

#include "platform/widgets.h"

namespace km {

class UserManagementController;

class CourseAccess : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the accounts")
  KM_WIDGET(Label, ErrorOfInvalidPanel)

 public:
  CourseAccess(UserManagementController& umc, QObject* parent);

  /// The no-access pop-up's request, for the user name of the refused sign-in.
  Q_INVOKABLE void ReqForAccess();

 private:
  UserManagementController& umc_;
};

}  // namespace km
