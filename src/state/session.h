#pragma once
// The signed-in user and session, as the sign-in paths and the player record restore set them.

#include <QString>
#include <QStringList>

namespace km {

/// Who is signed in. `Epoch` changes at every sign-in and sign-out, so an answer to a request can
/// tell whether the session that sent it is still the one signed in.
class Session {
 public:
  QString userName, Password, token, serial, userId;
  QString userFirstName, userSecondName, userEmailAddress, userPhoneNumber, countryCode, UserPhoneNum;
  QString rank, Organization, offlineOrganization, CrewId, userDOB, userDesc, profileURL;
  QString LoginSesseionValiddate, Domain, diagnostic_flag = QStringLiteral("false");
  bool isMailVerified = false, isPhVerified = false, isCrewIdVerified = false, isUserSSO = false;
  bool IsAbletoEditProfile = true, IsAbletoTakeScreenShot = false, signoutOtherDevices = false;
  bool isFromProceedBtnLogin = false;
  QStringList RankList;

  /// The firm test: the player belongs to the client firm, named exactly, case included.
  bool InFirm() const { return Organization == offlineOrganization; }
  QString registerNum, PhoneNumOTP, MailOTP, OTP, SubmitMailOTP;
  QString AppVersion, AppUpateTillDate, ApplicationVersion;
  bool AppForceUpdate = false, OldScorecardExist = false;

  int Epoch() const { return epoch_; }
  void SignedIn() { ++epoch_; }
  void SignedOut() { ++epoch_; }

 private:
  int epoch_ = 0;
};

}  // namespace km
