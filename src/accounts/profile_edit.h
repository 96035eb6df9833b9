#pragma once
// The edit-profile form: opens filled from the signed-in profile with what the server verified
// locked, checks what was typed, sends the update and applies the answer.

#include <QtQml/qqmlregistration.h>

#include "platform/json.h"
#include "platform/widgets.h"

namespace km {

class UserManagementController;

/// The profile update's body, keys in the order the server reads them.
struct EditProfileJSONAPI {
  QString username, rank, name, email, phone, countrycode, crewid, dob, version;
  QString ToJson() const;
};

class ProfileEdit : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the accounts")
  KM_WIDGET(Panel, EditUserDetailPanel)
  KM_WIDGET(Field, EditFullName)
  KM_WIDGET(Field, EditEmailId)
  KM_WIDGET(Field, EditPhoneNum)
  KM_WIDGET(Choice, EditRankDd)
  KM_WIDGET(Label, EditRankText)
  KM_WIDGET(Field, EditCrewId)
  KM_WIDGET(Field, EditDDInput)
  KM_WIDGET(Field, EditMMInput)
  KM_WIDGET(Field, EditYYYYInput)
  KM_WIDGET(Label, Domain)
  KM_WIDGET(Label, EditError)
  KM_WIDGET(Picture, MailVerified)
  KM_WIDGET(Picture, PhoneVerified)
  KM_WIDGET(Picture, CrewIdVerified)
  KM_WIDGET(Panel, confirmprofiledataupdationpanel)
  KM_WIDGET(Label, confirmprofiledataupdationText)

 public:
  ProfileEdit(UserManagementController& umc, QObject* parent);

  Q_INVOKABLE void ShowEditProfilerPanel();
  Q_INVOKABLE void HideEditProfilerPanel();
  Q_INVOKABLE void OnSelectRank(int index);
  Q_INVOKABLE void EditProfile();
  Q_INVOKABLE void onclickconfirmprofilaupdationpanel();

  bool isFromOtpPanel = false;
  QString tempeditrank, tempCrewId, tempeditfullname, tempEdit_dob, tempEditCC, TempMobilenum;

 private:
  void SendingDataOfEditprofile();
  void Apply(const Json& answer);
  void ShowConfirmProfiledataupdationPanel(const QString& text);
  void Fail(const QString& message);
  UserManagementController& umc_;
};

}  // namespace km
