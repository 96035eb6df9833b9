#pragma once
// The edit-profile form: opens filled from the signed-in profile with what the server verified
// locked, checks what was typed, sends the update and applies the answer.

#include <QtQml/qqmlregistration.h>

#include "accounts/keyboard_lift.h"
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
  KM_WIDGET(Choice, EditOrganisationDd)
  KM_WIDGET(Label, EditOrgText)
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
  KM_WIDGET(Panel, GameplayConfirmEditPanel)
  Q_PROPERTY(km::KeyboardLift* lift MEMBER lift CONSTANT)

 public:
  ProfileEdit(UserManagementController& umc, QObject* parent);

  Q_INVOKABLE void ShowEditProfilerPanel();
  Q_INVOKABLE void HideEditProfilerPanel();
  /// The notice that the profile is edited from the home page, not in the middle of a level.
  void ShowGameplayEditProfilePanel();
  Q_INVOKABLE void HideGameplayEditProfileConfirmPanel();
  Q_INVOKABLE void OnSelectRank(int index);
  /// A firm picked in the list asks the player to prove it; any other pick changes nothing.
  Q_INVOKABLE void OnSelectOrganisation(int index);
  /// Selects the stored organisation in the list.
  Q_INVOKABLE void SetOrgInDropDown();
  // While a verified number or address is typed it counts as unverified; typed back, it is verified again.
  Q_INVOKABLE void EditProfileValueChange();
  Q_INVOKABLE void EditProfileEndValueChange();
  Q_INVOKABLE void EditProfileMailValueChange();
  Q_INVOKABLE void EditProfileMailEndValueChange();
  /// Puts back the verification flags the form found when it opened.
  Q_INVOKABLE void OnClickCloseBtnofEditProfile();
  Q_INVOKABLE void EditProfile();
  Q_INVOKABLE void onclickconfirmprofilaupdationpanel();
  /// The profile-updated confirmation with `text`; it closes by itself 4 seconds later.
  void ShowConfirmProfiledataupdationPanel(const QString& text);
  /// The form's message line.
  void ShowEditError(const QString& message);

  /// The form rises while the e-mail address or the number is typed with the keyboard up.
  KeyboardLift* const lift;

  bool isFromOtpPanel = false;
  bool TempMailVerified = false, TempPhVerified = false, MailOnce = false, PhoneNumOnce = false;
  const QStringList EditOrgDdlist{QStringLiteral("Caldmoor"), QStringLiteral("Others")};
  QString tempeditrank, tempCrewId, tempeditfullname, tempEdit_dob, tempEditCC, TempMobilenum;

 private:
  void SendingDataOfEditprofile();
  void Apply(const Json& answer);
  UserManagementController& umc_;
};

}  // namespace km
