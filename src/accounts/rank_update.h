#pragma once
// The rank a player without one chooses after signing in.

#include "platform/routine.h"

namespace km {

class UserManagementController;

/// Sends the chosen rank with the rest of the stored profile unchanged.
class RankUpdate {
 public:
  explicit RankUpdate(UserManagementController& umc) : umc_(umc) {}

  /// The no-rank panel's confirm; also the retry while that panel is open.
  void updateRank();

 private:
  UserManagementController& umc_;
};

}  // namespace km
