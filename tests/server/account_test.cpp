// Registration, reset, deletion and reactivation, leaderboard and avatars, spoken over real HTTP.

#include "server_fixture.h"

namespace km::server {
namespace {

const std::string kSendCodes = "/tesswebservice/qdr_send_otp.php";

// Email, username and password are encrypted with the credential key and IV, while the phone
// number, name and codes go as plain text. The address and username must be the ones the code was
// requested for, and the odd spelling of the organisation field is part of the request.
Json Registration(const std::string& emailOtp, const std::string& phoneOtp) {
  return {{"phone", "+447700900555"},
          {"name", "Ana Lind"},
          {"lastname", ""},
          {"rank", "Deck Cadet"},
          {"email_otp", emailOtp},
          {"phone_otp", phoneOtp},
          {"email", EncryptionDecryption(cipher_defaults::kCredentialKey, cipher_defaults::kCredentialIv)
                        .AESEncryption("ana@ship.example")},
          {"username", EncryptionDecryption(cipher_defaults::kCredentialKey, cipher_defaults::kCredentialIv)
                           .AESEncryption("ana.lind")},
          {"password", EncryptionDecryption(cipher_defaults::kCredentialKey, cipher_defaults::kCredentialIv)
                           .AESEncryption("sea-legs")},
          {"origanization", "Others"},
          {"countrycode", "+44"},
          {"crewid", ""},
          {"dob", ""},
          {"version", "1.0.0"}};
}

TEST_F(ServerTest, RegistrationChecksItsCodesAndTheNewAccountAsksForAccess) {
  Answer sent = Post(kSendCodes, {{"phone", "+447700900555"},
                                  {"email", "ana@ship.example"},
                                  {"username", "ana.lind"},
                                  {"countrycode", "+44"}});
  ASSERT_EQ(sent.json["status"], "success") << sent.body;
  const std::string emailCode = CodeFor("ana@ship.example");
  ASSERT_EQ(emailCode.size(), 6u);
  EXPECT_EQ(sent.body.find(emailCode), std::string::npos) << "a code never travels in an answer";
  // Codes are delivered to the outbox file, which is why the code may be found there but not in
  // the answer.
  QFile outbox(server_->OutboxPath());
  ASSERT_TRUE(outbox.open(QIODevice::ReadOnly));
  EXPECT_TRUE(outbox.readAll().contains(QByteArray::fromStdString(emailCode)));

  // The code is not known beforehand, so a different wrong one is picked in case it happens to be
  // 111111.
  const std::string wrong = emailCode == "111111" ? "222222" : "111111";
  EXPECT_EQ(Post("/tesswebservice/qdr_register_user.php", Registration(wrong, "")).json["message"],
            "Incorrect OTP.");
  // The same code is still good after a wrong attempt, so a mistyped code does not use it up.
  Answer made = Post("/tesswebservice/qdr_register_user.php", Registration(emailCode, ""));
  ASSERT_EQ(made.json["status"], "success") << made.body;
  // The username is now taken, and a new email address does not help: no codes are sent for it.
  EXPECT_EQ(Post(kSendCodes, {{"email", "x@ship.example"}, {"username", "ana.lind"}}).json["status"], "fail");

  // A new account exists but has no access yet, which login reports as 600. Asking for the courses
  // is what opens it, and the same credentials then give 200.
  EXPECT_EQ(Login("ana.lind", "sea-legs").status, 600);
  EXPECT_EQ(
      Post("/tesswebservice/qdr_subscribe_user_to_courses.php", {{"username", "ana.lind"}}).json["status"],
      "success");
  Answer in = Login("ana.lind", "sea-legs");
  ASSERT_EQ(in.status, 200) << in.body;
  EXPECT_EQ(in.json["userDetail"]["profile"]["IsEmailVarified"], "true");
  // Registration was sent with an empty phone code, so only the email address counts as verified.
  // Both flags are text, not booleans.
  EXPECT_EQ(in.json["userDetail"]["profile"]["IsPhoneVarified"], "false");
}

TEST_F(ServerTest, ACodeExpiresAndIsUsedOnlyOnce) {
  // The path begins with two slashes, and the server has to answer it in that form too.
  Answer sent = Post("//tesswebservice/qdr_forgot_password.php", {{"username", "cadet"}});
  ASSERT_EQ(sent.json["status"], "success") << sent.body;
  EXPECT_EQ(sent.json["email"], "cadet@keelmark.example");
  std::string code = CodeFor("cadet@keelmark.example");
  auto reset = [&](const std::string& otp, const std::string& password) {
    return Post("/tesswebservice/qdr_forgot_password_data.php",
                {{"username", E("cadet")}, {"password", E(password)}, {"otp", otp}, {"version", "1.0.0"}});
  };
  // Moves the clock the fixture gives the server on by 660 seconds instead of waiting, which is
  // past the life of the code.
  now_ += std::int64_t{11} * 60;
  EXPECT_EQ(reset(code, "new-deck").json["status"], "fail");

  Post("//tesswebservice/qdr_forgot_password.php", {{"username", "cadet"}});
  code = CodeFor("cadet@keelmark.example");
  EXPECT_EQ(reset(code, "new-deck").json["status"], "success");
  // The clock has not moved since this code was issued, so it is refused for having been used and
  // not for its age.
  EXPECT_EQ(reset(code, "other").json["status"], "fail");
  // The old password must stop working as soon as the new one is set; 601 is also the code a wrong
  // password gets when an account is deleted.
  EXPECT_EQ(Login("cadet", "keelmark").status, 601);
  EXPECT_EQ(Login("cadet", "new-deck").status, 200);
}

TEST_F(ServerTest, DeletionSuspendsTheAccountUntilReactivatedOrDeleted) {
  std::string token = Login("cadet", "keelmark").json["token"];
  Json request = {{"username", E("cadet")},
                  {"password", E("keelmark")},
                  {"token", token},
                  {"login_method", "manual"},
                  {"h_kg", "Tq8vLm2xWc9RaZ3kPe7nHs4uYb6dJf5g"},
                  {"request_again", false}};
  Json wrongPassword = request;
  wrongPassword["password"] = E("nope");
  // A valid token alone is not enough to delete an account: the password is checked as well. The
  // code comes back as text here.
  EXPECT_EQ(Post("/user/v1/delete-account", wrongPassword).json["statusCode"], "601");
  ASSERT_EQ(Post("/user/v1/delete-account", request).json["status"], "success");

  Answer suspended = Login("cadet", "keelmark");
  // The right password now gives 603 instead of 200, and the answer names the account so that a
  // code can be requested for it.
  EXPECT_EQ(suspended.status, 603);
  EXPECT_EQ(suspended.json["username"], "cadet");
  ASSERT_EQ(Post("/v1/send_otp", {{"username", "cadet"}, {"otp_purpose", "UserReactivation"}, {"appid", "x"}})
                .json["status"],
            "success");
  Json back = LoginBody("cadet", "keelmark");
  // Reactivation is an ordinary login with two fields more. With a wrong code the account stays
  // suspended, and with the code sent by mail the same request logs in.
  back["cancel_account_deletion"] = true;
  back["cancel_account_deletion_otp"] = "000000";
  EXPECT_EQ(Post("/v1/vrls-login", back).status, 603);
  back["cancel_account_deletion_otp"] = CodeFor("cadet@keelmark.example");
  Answer kept = Post("/v1/vrls-login", back);
  ASSERT_EQ(kept.status, 200) << kept.body;

  // The reactivating login issued a token of its own, and the second deletion is sent with that
  // one.
  request["token"] = kept.json["token"];
  ASSERT_EQ(Post("/user/v1/delete-account", request).json["status"], "success");
  // 31 days of 86400 seconds take the account past the time in which it could be reactivated. From
  // then on login answers 604, as for a user who never existed, and no longer 603.
  now_ += std::int64_t{31} * 86400;
  EXPECT_EQ(Login("cadet", "keelmark").status, 604);
  EXPECT_EQ(Login("cadet", "keelmark").json["errorcode"], "User does not exist");
}

TEST_F(ServerTest, LeaderboardRanksWhatPlayersSentUnderEachFilter) {
  // Returns the first names in the order of the answer, so each comparison checks both who is
  // listed and how they are ranked. An empty rank means no filter, whereas volume and level use
  // the word All.
  auto board = [&](const std::string& volume, const std::string& level, const std::string& rank) {
    Answer answer = Post("/tesswebservice/games/v2/qdr_getleaderboard.php", {{"batch", "All"},
                                                                             {"userid", "All"},
                                                                             {"level", level},
                                                                             {"rank", rank},
                                                                             {"username", "cadet"},
                                                                             {"volume", volume},
                                                                             {"version", "1.0.0"}});
    std::vector<std::string> names;
    for (const Json& row : answer.json["leaderboard"]) names.push_back(row["firstname"]);
    return names;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(board("All", "All", ""), (Names{"Henrik", "Priya", "Lena", "Jonas"}));
  // Lena leads here although Priya is ahead of her over all volumes, so the order must be worked
  // out again from the filtered results and not merely thinned out.
  EXPECT_EQ(board("2", "All", ""), (Names{"Lena", "Priya"}));
  EXPECT_EQ(board("1", "2", ""), (Names{"Priya", "Henrik", "Jonas"}));
  EXPECT_EQ(board("All", "All", "Bosun"), (Names{"Jonas"}));
}

TEST_F(ServerTest, AvatarUploadIsStoredAndServedAndAnOversizedOneRefused) {
  Answer in = Login("cadet", "keelmark");
  const std::string id = in.json["userDetail"]["id"];
  // Begins with the bytes that open a JPEG file, followed by filler. The form calls it text/plain
  // and it is still accepted, so the bytes count and not the declared type.
  std::string jpeg = "\xFF\xD8\xFF\xE0" + std::string(100, 'j');
  httplib::MultipartFormDataItems form = {{"avatar", jpeg, "/sdcard/me.jpg", "text/plain"},
                                          {"userid", id, "", ""}};
  Answer uploaded = Send(client_->Post("/tesswebservice/qdr_uploadavatarpic.php", form));
  ASSERT_EQ(uploaded.status, 200) << uploaded.body;
  std::string url = uploaded.json["avatarURL"];
  // A search that may match only at position 0 tests whether the address starts with this prefix.
  ASSERT_EQ(url.rfind(server_->BaseAddress() + "content/avatars/", 0), 0u) << url;
  // The base address ends in a slash. Cutting one character less than its length keeps that slash
  // as the start of the path to request.
  EXPECT_EQ(Get(url.substr(server_->BaseAddress().size() - 1)).body, jpeg);

  // Three mebibytes of filler are over the size limit. The start is still that of a JPEG, so the
  // refusal with 413 is due to the size alone, while the short text below is refused with 400 for
  // its content.
  form[0].content = "\xFF\xD8\xFF" + std::string(std::size_t{3} * 1024 * 1024, 'j');
  EXPECT_EQ(Send(client_->Post("/tesswebservice/qdr_uploadavatarpic.php", form)).status, 413);
  form[0].content = "not a picture";
  EXPECT_EQ(Send(client_->Post("/tesswebservice/qdr_uploadavatarpic.php", form)).status, 400);
}

}  // namespace
}  // namespace km::server
