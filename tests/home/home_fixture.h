#pragma once
// What the home tests share: the accounts' owner, and a sign-in through the login form against a
// learning server the test stands up itself.

#include <gtest/gtest.h>

#include "accounts/login_form.h"
#include "accounts/user_management_controller.h"
#include "support/game.h"

namespace km::testing {

inline UserManagementController& Accounts() { return *UserManagementController::Instance(); }

/// The game on the test's own server at `url`.
inline GameSetup OnServer(const QString& url) {
  GameSetup setup;
  setup.settings = {{"server", url}};
  return setup;
}

/// Fills the login form and signs in; the test's server takes any password.
inline void SignInByForm(Game& game) {
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginUserName"); }));
  Accounts().form()->usernameInputBox->SetText("cadet");
  Accounts().form()->passwordInputBox->SetText("pw");
  ASSERT_TRUE(game.Tap("loginSignIn"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("homePlay"); }, 60));
}

}  // namespace km::testing
