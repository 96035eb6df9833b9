#pragma once
// The start-up decision, the remembered sign-in that needs no request, and the offline sign-in.

#include "platform/routine.h"

namespace km {

struct LoginAttempt;
class UserManagementController;

/// Decides at start whether the player is signed in, and restores a remembered session.
class RememberedSignIn {
 public:
  explicit RememberedSignIn(UserManagementController& umc) : umc_(umc) {}

  /// The first frame's decision: expired session, remembered session or the login page.
  Routine Decide();
  /// Restores the stored session and enters the home page without a request.
  void SkipLogin();
  /// The progress part of the restore.
  void Setdataofskiplogin();
  void CountCleared();
  /// Deletes the downloaded level content: it is made for one version of the app.
  void ClearAllOldAssetBundles();
  /// Signs in from the stored session of the attempt's user, once the attempt's credential matches
  /// it. Nothing is written before the check has passed. True when the player is signed in.
  bool SetdataInCaseOfNoNet(const LoginAttempt& attempt);

 private:
  UserManagementController& umc_;
};

}  // namespace km
