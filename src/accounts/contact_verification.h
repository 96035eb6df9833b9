#pragma once
// A signed-in player proves an e-mail address or a mobile number with a code the server sends to it:
// from the profile form, from the firm's verification pop-up, or from the panel that greets a player
// with neither proven. The five ways share one code panel.

#include <QtQml/qqmlregistration.h>

#include "accounts/code_countdown.h"
#include "platform/behaviour.h"
#include "platform/json.h"
#include "platform/widgets.h"

namespace km {

class UserManagementController;

/// The code requests' and checks' bodies, keys in the order the server reads them.
struct EditProfileMailOtp {
  QString userid, email;
  QString ToJson() const;
};
struct EditProfileMobileNumOTP {
  QString userid, phone, countrycode;
  QString ToJson() const;
};
struct EditProfileMailOtpSend {
  QString userid, email, otp, version;
  QString ToJson() const;
};
struct EditProfileMobileNumOTPSend {
  QString userid, phone, countrycode, otp;
  QString ToJson() const;
};

class ContactVerification : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the accounts")
  // The code panel.
  KM_WIDGET(Panel, EditGetOTPPanel)
  KM_WIDGET(Field, EditOTPInputField)
  KM_WIDGET(Placement, OTPTimerEdit)
  KM_WIDGET(Label, textTimeEdit)
  KM_WIDGET(Picture, imageProgressEditOTP)
  KM_WIDGET(Button, resendButtonEditOTP)
  KM_WIDGET(Label, ErrorOfOTPPanel)
  // The verify panel of a player with neither address nor number proven.
  KM_WIDGET(Panel, NoNumMailVerifyPanel)
  KM_WIDGET(Label, message)
  KM_WIDGET(Field, verifyEmailId)
  KM_WIDGET(Field, verifyPhoneNum)
  KM_WIDGET(Label, verifyEditError)
  // Shown while there is no connection, so that nobody is held at a panel that cannot be finished.
  KM_WIDGET(Button, verifyLaterButton)

 public:
  ContactVerification(Engine& engine, UserManagementController& umc, QObject* parent);

  /// The profile form's verify buttons.
  Q_INVOKABLE void VeriEditMail();
  Q_INVOKABLE void VeriEditPhoneNum();
  /// The firm e-mail verify button of the organisation pop-up.
  Q_INVOKABLE void VeriCLDMMail();
  /// The verify panel's e-mail and phone buttons.
  Q_INVOKABLE void ToVerifyEditMAilOtp();
  Q_INVOKABLE void ToVerifyPhoneOtp();
  /// The code panel's verify and resend: the channel of the latest code request decides.
  Q_INVOKABLE void verifyEditOTP();
  Q_INVOKABLE void ResendEditOTP();
  Q_INVOKABLE void OnClickEditOTPPanel();
  /// Opens the verify panel when neither the address nor the number is proven (every sign-in).
  void showVerifyMailNumPanel();
  Q_INVOKABLE void HideVerifyMailNumPanel();
  /// The code fields emptied and the panels closed, for the next person at the tablet.
  void Clear();

  bool IsEditMailVerified = false, IsEditPhNumVerified = false, IsFromVerCldmMail = false,
       noMailVerify = false, noNumVerify = false;
  CodeCountdown countdown{OTPTimerEdit, textTimeEdit, imageProgressEditOTP, resendButtonEditOTP};

 protected:
  void Update() override;

 private:
  enum class Channel { None, FirmMail, EditMail, EditPhone, PanelMail, PanelPhone };
  Channel Marked() const;
  void Mark(Channel channel);
  void SendMailIdToVerify(const QString& mailId);
  void SendPhone(const QString& code, const QString& number);
  void ShowEditOTPPanel();
  Routine EditOTP(QString data);
  void ProfileChecked(Channel channel, const Json& answer);
  void PanelChecked(Channel channel, const Json& answer);
  void Check(Channel channel, const QString& data);
  UserManagementController& umc_;
};

}  // namespace km
