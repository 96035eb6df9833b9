#pragma once
// Signing up: the sign-up panel asks for the codes, the code panel takes them with its countdown, and
// the registration form creates the account.

#include <QtQml/qqmlregistration.h>
#include <QStringList>

#include "accounts/code_countdown.h"
#include "accounts/keyboard_lift.h"
#include "platform/behaviour.h"
#include "platform/widgets.h"

namespace km {

class UserManagementController;

/// The send-code request's body, in the order the server reads it.
struct OTPJSONAPI {
  QString phone, email, username, countrycode;
  QString ToJson() const;
};

/// The registration request's body; user name, e-mail address and password travel enciphered.
struct RegisterUserJSONAPI {
  QString phone, name, lastname, rank, email_otp, phone_otp, email, username, password, origanization,
      countrycode, crewid, dob, version;
  QString ToJson() const;
};

class Registration : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the accounts")
  // The sign-up panel.
  KM_WIDGET(Panel, MoblieNoPanel)
  KM_WIDGET(Field, UsernameOtpInputBox)
  KM_WIDGET(Field, EmailOtpInputBox)
  KM_WIDGET(Field, mobileNumberOtpInputBox)
  KM_WIDGET(Label, errorphonenumtext)
  // The code panels: two codes, or the e-mail code alone. They share the fields and controls below.
  KM_WIDGET(Panel, DoubleOtpPanel)
  KM_WIDGET(Panel, SingleOtpPanel)
  KM_WIDGET(Field, OTPMailINputBox)
  KM_WIDGET(Field, OTPInputBox)
  KM_WIDGET(Label, otpPrompt)
  KM_WIDGET(Label, otpMobileText)
  KM_WIDGET(Label, otpEmailText)
  KM_WIDGET(Label, otpErrormessage)
  KM_WIDGET(Button, resendButton)
  KM_WIDGET(Placement, OTPTimer)
  KM_WIDGET(Label, textTime)
  KM_WIDGET(Picture, imageProgress)
  KM_WIDGET(Button, verifyButton)
  KM_WIDGET(Button, continueButton)
  KM_WIDGET(Picture, MailVerifiedMark)
  KM_WIDGET(Picture, MailNotVerifiedMark)
  KM_WIDGET(Picture, PhoneVerifiedMark)
  KM_WIDGET(Picture, PhoneNotVerifiedMark)
  // The registration form.
  KM_WIDGET(Panel, RegistrationPanel)
  KM_WIDGET(Label, UserNameRegInputBox)
  KM_WIDGET(Label, EmailRegInputBox)
  KM_WIDGET(Label, MobileRegInputBox)
  KM_WIDGET(Field, firstnameInputBox)
  KM_WIDGET(Choice, SelectOrganisation)
  KM_WIDGET(Label, OrganizationInputField)
  KM_WIDGET(Choice, RegisterRankDropdown)
  KM_WIDGET(Label, rankInputBox)
  KM_WIDGET(Placement, DynamicUI)
  KM_WIDGET(Field, DDInputField)
  KM_WIDGET(Field, MMInputField)
  KM_WIDGET(Field, YYYYInputField)
  KM_WIDGET(Field, crewIdInputField)
  KM_WIDGET(Field, passwordRegisterInputBox)
  KM_WIDGET(Field, confirmPasswordInputBox)
  KM_WIDGET(Label, registerErorMessage)
  // Each page keeps the field being typed in above the on-screen keyboard.
  Q_PROPERTY(km::KeyboardLift* signUpLift MEMBER signUpLift CONSTANT)
  Q_PROPERTY(km::KeyboardLift* codeLift MEMBER codeLift CONSTANT)
  Q_PROPERTY(km::KeyboardLift* registerLift MEMBER registerLift CONSTANT)

 public:
  Registration(Engine& engine, UserManagementController& umc, QObject* parent);

  KeyboardLift* const signUpLift;
  KeyboardLift* const codeLift;
  KeyboardLift* const registerLift;

  Q_INVOKABLE void ShowEnterMobileNoPanel();
  Q_INVOKABLE void OnClickEnterMobileNoPanel();
  Q_INVOKABLE void GetOTP();
  Q_INVOKABLE void verifyOTP();
  Q_INVOKABLE void ShowRegistrationPanel();
  Q_INVOKABLE void OnClickOTPPanel();
  Q_INVOKABLE void RegisterUser();
  Q_INVOKABLE void OnClickRegistrationPanel();
  Q_INVOKABLE void onSelectOrganistaion(int index);
  Q_INVOKABLE void OnSelectRank(int index);

  /// The code panel now in use, or null before one was chosen.
  Panel* OTPPanel() const { return otpPanel_; }
  /// True while a panel of this flow is open (the back key leaves them alone).
  bool AnyOpen() const;
  /// The firm e-mail lock: the organisation is the firm's, date of birth and crew id not demanded.
  void DisableCldmAccountVerification();
  /// The code fields and passwords emptied, so the next person on the tablet finds nothing.
  void ClearSecrets();

  bool IsMailIdAdded = false, isMobileNumAdded = false, IsMailVerified = false, IsOtpAnelActive = false;
  bool isFromRegVerification = false;
  QString tempemailid, TempMobilenum, TempCC, Date_Of_Birth;
  CodeCountdown countdown{OTPTimer, textTime, imageProgress, resendButton};
  const QStringList OrgTypes{QStringLiteral("Select Organization"), QStringLiteral("Caldmoor"),
                             QStringLiteral("Others")};

 Q_SIGNALS:
  /// A firm member's crew id could not be confirmed: the organisation verification takes over.
  void crewIdUnverified(const QString& fullName, const QString& day, const QString& month,
                        const QString& year, const QString& crewId);

 protected:
  void Update() override;

 private:
  void ShowOTPPanel();
  void ShowFormError(const QString& text);
  void Onenableregisterpanel();
  void SetOrganisationOptions(const QStringList& options, bool interactable);
  Routine OTP(QString body);
  Routine RegisterAPI(QString body);

  UserManagementController& umc_;
  Panel* otpPanel_ = nullptr;
};

}  // namespace km
