#pragma once
// Members of the firm prove they belong to it by crew id, name and date of birth, or go on as
// members of another organisation.

#include <QtQml/qqmlregistration.h>

#include "platform/widgets.h"

namespace km {

class UserManagementController;

/// The verification request's body, for both ways out of the pop-up.
struct VerifyOrganisationJSONAPI {
  QString userid, fullName, dob, crewid, organization, rank, version;
  QString ToJson() const;
};

class OrganisationVerification : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the accounts")
  KM_WIDGET(Panel, verifyOrganisationPanel)
  KM_WIDGET(Field, verifyOrgFullnameInputfiled)
  KM_WIDGET(Field, verifyOrgDDInputfiled)
  KM_WIDGET(Field, verifyOrgMMInputfiled)
  KM_WIDGET(Field, verifyOrgYYYInputfiled)
  KM_WIDGET(Field, verifyOrgCrewIdInputfield)
  KM_WIDGET(Label, verifyOrgErrorText)
  KM_WIDGET(Label, VeifyProceedOrgError)
  KM_WIDGET(Field, cldmMail)
  KM_WIDGET(Label, cldmMailErr)
  KM_WIDGET(Panel, RegWithoutCrewIdPanel)

 public:
  OrganisationVerification(UserManagementController& umc, QObject* parent);

  /// Fills the pop-up from a registration whose crew id the server could not confirm.
  void FromRegistration(const QString& fullName, const QString& day, const QString& month,
                        const QString& year, const QString& crewId);

  /// Fills the pop-up at a sign-in of a firm member who is not yet verified. True when it was filled.
  bool VerifyOrgOnLogIn();
  /// Fills the pop-up from the profile form when the firm was picked there. True when it was filled.
  bool OnchnageUpdateOrg();
  Q_INVOKABLE void showVerifyOrganisationPopUp();
  Q_INVOKABLE void HideVerifyOrganisationPopUp();
  Q_INVOKABLE void onVerifyOrganisationClick();
  Q_INVOKABLE void onProceedClick();
  Q_INVOKABLE void OnClickCloseofVerOrgPanel();
  Q_INVOKABLE void HideRegWithoutCrewId();

  /// The pop-up was filled from the profile form, which closing it puts back.
  bool IsfromChangeOrg = false;

 private:
  VerifyOrganisationJSONAPI Body(const QString& organisation, const QString& rank) const;
  void Send(const VerifyOrganisationJSONAPI& body, Label* errorLine, bool proceed);
  UserManagementController& umc_;
};

}  // namespace km
