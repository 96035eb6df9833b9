#pragma once
// What a successful login stores and restores before the home page opens.

#include <QByteArray>

#include "platform/json.h"

namespace km {

struct LoginAttempt;
class UserManagementController;

/// The success answer of the login: it is read whole first, so an answer that cannot be processed
/// changes nothing; then the session, profile, configuration and progress are taken in.
class LoginSuccess {
 public:
  explicit LoginSuccess(UserManagementController& umc) : umc_(umc) {}

  /// False, with nothing changed, when a required value is missing or malformed.
  bool Process(const QByteArray& text, const Json& answer, const LoginAttempt& attempt);

 private:
  UserManagementController& umc_;
};

}  // namespace km
