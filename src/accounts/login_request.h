#pragma once
// The one login request that every sign-in path sends, and what each of its answers does.

#include <QString>
#include <functional>

#include "platform/json.h"
#include "platform/routine.h"

namespace km {

class UserManagementController;

/// The body of the login request, its members in the order the server reads them.
struct LoginJSONAPI {
  QString username, password, deviceId, deviceModel, operatingSystem;
  QString service = QStringLiteral("moodle_mobile_app");
  QString deviceName = QStringLiteral("android");
  QString domain = QStringLiteral("tessarin");
  QString serialnumber, version, appid, token, authenticationStatus, name, email;
  bool signoutOtherDevices = false;
  QString login_method, sso_system, user_profile_id, h_kg;
  bool cancel_account_deletion = false;
  QString cancel_account_deletion_otp;

  QString ToJson() const;
};

/// What one sign-in attempt presents, kept in plain text for the answer (never logged).
struct LoginAttempt {
  enum class Path { Form, Relogin, HandOver, Provider };
  Path path = Path::Form;
  QString userName, password, token;
  /// Stores what the path held back until the server, or the session the device holds, accepted it.
  std::function<void()> accepted{};
};

/// Resets the tuning, posts the login and dispatches its answer by HTTP status.
class LoginRequest {
 public:
  explicit LoginRequest(UserManagementController& umc) : umc_(umc) {}

  /// Writes the built-in tuning into the state and the store.
  void SetLevels();
  /// The login routine for `body`; `attempt` is what the answer is checked against.
  Routine loginUserAPI(QString body, LoginAttempt attempt);

 private:
  /// True when the answer signed the player in.
  bool FetchDataFromApi(int status, const QByteArray& text, const Json& answer, const LoginAttempt& attempt);
  void ShowUnexpected();
  UserManagementController& umc_;
};

}  // namespace km
