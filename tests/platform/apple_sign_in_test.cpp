/*
 * Checks the sign-in interface on a desktop build, which has no real client, and the scripted
 * client that stands in for one. Requests to the scripted client are queued, and their callbacks
 * run at Update, so callers see the same delayed answers on each run.
 */
#include "platform/apple_sign_in.h"

#include <gtest/gtest.h>

#include "support/scripted_apple_sign_in.h"

namespace km {
namespace {

TEST(AppleSignInTest, DesktopHasNoClientAndErrorsAreNamed) {
  EXPECT_EQ(CreateAppleSignInClient(), nullptr);
  using Code = AppleSignInError::Code;
  for (const auto& [code, name] :
       {std::pair{Code::Canceled, "Canceled"}, std::pair{Code::Failed, "Failed"},
        std::pair{Code::InvalidResponse, "InvalidResponse"}, std::pair{Code::NotHandled, "NotHandled"},
        std::pair{Code::Unknown, "Unknown"}})
    EXPECT_EQ(AppleSignInError{code}.CodeName(), name);
}

TEST(AppleSignInTest, ScriptedClientAnswersOnlyAtUpdate) {
  test::ScriptedAppleSignIn client;
  client.nextSignIn = AppleIdCredential{.userId = "001.apple", .email = "ada@example.org"};
  client.states = {{"001.apple", AppleCredentialState::Authorized}};
  std::vector<QString> seen;
  client.SetRevokedCallback([&](const QString& result) { seen.push_back("revoked " + result); });
  client.SignIn(
      true, true, [&](const AppleIdCredential& c) { seen.push_back("signed in " + c.userId); },
      [&](const AppleSignInError& e) { seen.push_back("failed " + e.CodeName()); });
  // This user is not in the states table, so the error callback runs with Failed and the "state"
  // entry is not recorded.
  client.GetCredentialState(
      "002.apple", [&](AppleCredentialState) { seen.emplace_back("state"); },
      [&](const AppleSignInError& e) { seen.push_back("state failed " + e.CodeName()); });
  client.Revoke("gone");
  // No callback may run from inside the request calls themselves.
  EXPECT_TRUE(seen.empty());
  client.Update();
  // Answers come in the order of the calls, with the revocation last although its callback was
  // registered first.
  EXPECT_EQ(seen, (std::vector<QString>{"signed in 001.apple", "state failed Failed", "revoked gone"}));
  EXPECT_TRUE(client.askedFullName && client.askedEmail);
  EXPECT_FALSE(client.Pending());
}

}  // namespace
}  // namespace km
