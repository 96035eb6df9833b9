// Profile update, e-mail and phone verification, the organisation check and password change.

#include "server_fixture.h"

namespace km::server {
namespace {

const std::string kUpdate = "/tesswebservice/qdr_update_profile.php";
const std::string kSendCode = "/tesswebservice/qdr_send_otp_verify_email_phone.php";
const std::string kCheckCode = "/tesswebservice/qdr_email_phone_verification.php";
const std::string kOrganisation = "/tesswebservice/qdr_verify_organization.php";

// Every test here starts from a live sign-in of the same account; token_ and id_ come from that
// first answer and are what the requests name the session and the user by.
class ProfileTest : public ServerTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, because it starts the server and creates the client that
    // Login posts through.
    ServerTest::SetUp();
    Answer in = Login("cadet", "keelmark");
    ASSERT_EQ(in.status, 200) << in.body;
    token_ = in.json["token"];
    id_ = in.json["userDetail"]["id"];
  }

  // Signs in again for each look, so the values are what the server holds now and not what SetUp
  // saw. It works only while the password is still "keelmark".
  Json Profile() { return Login("cadet", "keelmark").json["userDetail"]; }

  // Builds a full update in which just the contacts and crew id vary. The country code follows the
  // phone: an empty phone sends an empty code, any other sends "+44".
  Json Update(const std::string& email, const std::string& phone, const std::string& crewid = "") {
    return {{"username", "Cadet"}, {"rank", "Third Officer"}, {"name", "Kit van Marlow"},
            {"email", email},      {"phone", phone},          {"countrycode", phone.empty() ? "" : "+44"},
            {"crewid", crewid},    {"dob", "02/29/2000"},     {"version", "1.0.0"}};
  }

  std::string token_, id_;
};

TEST_F(ProfileTest, UpdateKeepsAVerifiedContactOnlyWhileItStaysTheSame) {
  Answer same = Post(kUpdate, Update("cadet@keelmark.example", "+447700900123"));
  ASSERT_EQ(same.json["status"], "success") << same.body;
  // The single name field is split at its first space: "Kit van Marlow" becomes "Kit" and "van
  // Marlow".
  EXPECT_EQ(same.json["firstname"], "Kit");
  EXPECT_EQ(same.json["lastname"], "van Marlow");
  EXPECT_EQ(same.json["IsEmailVarified"], "true");
  Json profile = Profile();
  EXPECT_EQ(profile["profile"]["rank"], "Third Officer");
  EXPECT_EQ(profile["phone1"], "+447700900123");
  // The birth date is sent as month/day/year and comes back as seconds since 1970 in text:
  // 02/29/2000 is day 11016, and 11016 * 86400 = 951782400, midnight UTC.
  EXPECT_EQ(profile["profile"]["dob"], "951782400");

  Answer moved = Post(kUpdate, Update("kit@keelmark.example", ""));
  EXPECT_EQ(moved.json["IsEmailVarified"], "false");
  EXPECT_EQ(Profile()["email"], "kit@keelmark.example");
  // An empty phone in an update clears the stored number; it does not mean "leave as it is".
  EXPECT_EQ(Profile()["phone1"], "");

  struct Refusal {
    Json body;
    const char* message;
  };
  Json unknown = Update("kit@keelmark.example", "");
  unknown["username"] = "nobody";
  const Refusal refusals[] = {
      {Update("not-an-address", ""), "Invalid email address format."},
      {Update("priya@rivals.example", ""), "This email address is already registered."},
      {unknown, "User does not exist"},
  };
  for (const Refusal& r : refusals) EXPECT_EQ(Post(kUpdate, r.body).json["message"], r.message) << r.body;
  // The address from the last accepted update is still there, so none of the refusals stored part
  // of its request.
  EXPECT_EQ(Profile()["email"], "kit@keelmark.example");
}

TEST_F(ProfileTest, AContactIsVerifiedByTheCodeSentToIt) {
  // The same request body serves both steps: it is posted as it stands to ask for the code, then
  // copied and completed with "otp" to check it.
  struct Case {
    const char* what;
    Json request;  // without the code
    const char* sentTo;
    const char* organisation;
    const char* flag;
  };
  const Case cases[] = {
      {"phone",
       {{"userid", id_}, {"phone", "+4917612345"}, {"countrycode", "+49"}},
       "+4917612345",
       "Others",
       "IsPhoneVarified"},
      {"firm e-mail",
       {{"userid", id_}, {"email", "kit.marlow@caldmoor.example"}},
       "kit.marlow@caldmoor.example",
       "Caldmoor",
       "IsEmailVarified"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Post(kSendCode, c.request).json["status"], "success") << c.what;
    const std::string code = CodeFor(c.sentTo);
    ASSERT_EQ(code.size(), 6u) << c.what;
    Json check = c.request;
    // The wrong code must differ from the real one whatever was drawn, so 123456 is sent unless
    // that is the real code, and then 654321.
    check["otp"] = code == "123456" ? "654321" : "123456";
    Answer wrong = Post(kCheckCode, check);
    EXPECT_EQ(wrong.json["status"], "fail") << c.what;
    // The refusal must not give the expected code away anywhere in its body.
    EXPECT_EQ(wrong.body.find(code), std::string::npos) << c.what;
    // The right code is tried after a wrong one on purpose: a single miss does not use the code
    // up.
    check["otp"] = code;
    Answer right = Post(kCheckCode, check);
    ASSERT_EQ(right.json["status"], "success") << c.what << ": " << right.body;
    EXPECT_EQ(right.json["organization"], c.organisation) << c.what;
    EXPECT_EQ(Profile()["profile"][c.flag], "true") << c.what;
    EXPECT_EQ(Post(kCheckCode, check).json["status"], "fail") << c.what << ": a code is used once";
  }
  Json profile = Profile();
  // The phone was verified in the first round and the e-mail in the second, so this also shows
  // that verifying one contact leaves the other in place.
  EXPECT_EQ(profile["phone1"], "+4917612345");
  EXPECT_EQ(profile["phone2"], "+49");
  EXPECT_EQ(profile["email"], "kit.marlow@caldmoor.example");

  // A code asked for one address does not verify another.
  Post(kSendCode, {{"userid", id_}, {"email", "kit@keelmark.example"}});
  // The code is genuine and still unused; only the address differs from the one it was sent to, so
  // the mismatch alone has to cause the failure.
  EXPECT_EQ(Post(kCheckCode, {{"userid", id_},
                              {"email", "else@keelmark.example"},
                              {"otp", CodeFor("kit@keelmark.example")},
                              {"version", ""}})
                .json["status"],
            "fail");
  EXPECT_EQ(Post(kSendCode, {{"userid", id_}, {"email", "priya@rivals.example"}}).json["message"],
            "This email address is already registered.");
}

TEST_F(ProfileTest, OrganisationIsCheckedAgainstTheCrewList) {
  // The rank is filled in only for "Others". The comparison goes through std::string because two
  // const char pointers would be compared by address, not by text.
  auto verify = [&](const char* name, const char* dob, const char* crewid, const char* organisation) {
    return Post(kOrganisation, {{"userid", id_},
                                {"fullName", name},
                                {"dob", dob},
                                {"crewid", crewid},
                                {"organization", organisation},
                                {"rank", organisation == std::string("Others") ? "Bosun" : ""},
                                {"version", "1.0.0"}});
  };
  // Each refusal differs from the accepted request below in one detail that matters: here the
  // birth date is a day late, next the crew id is missing.
  EXPECT_EQ(verify("Tomas Reyes", "11/03/1986", "CLD-31822", "Caldmoor").json["status"], "fail");
  EXPECT_EQ(verify("Tomas Reyes", "11/02/1986", "", "Caldmoor").json["status"], "fail");
  EXPECT_EQ(Profile()["profile"]["IsCrewidVarified"], "false");

  // The name is given in lower case and still matches, so letter case does not count in the crew
  // list check.
  ASSERT_EQ(verify("tomas reyes", "11/02/1986", "CLD-31822", "Caldmoor").json["status"], "success");
  Json profile = Profile()["profile"];
  EXPECT_EQ(profile["organization"], "Caldmoor");
  EXPECT_EQ(profile["crewid"], "CLD-31822");
  EXPECT_EQ(profile["IsCrewidVarified"], "true");

  // A crew id the update changes is no longer the verified one.
  Post(kUpdate, Update("cadet@keelmark.example", "", "CLD-99999"));
  EXPECT_EQ(Profile()["profile"]["IsCrewidVarified"], "false");

  // "Others" has no crew list to match, so it passes without a name, date or crew id, and the rank
  // is taken from the request.
  ASSERT_EQ(verify("", "//", "", "Others").json["status"], "success");
  EXPECT_EQ(Profile()["profile"]["organization"], "Others");
  EXPECT_EQ(Profile()["profile"]["rank"], "Bosun");
}

TEST_F(ProfileTest, PasswordChangeNeedsTheSessionAndTheCurrentPassword) {
  // The user name and both passwords travel encrypted, the token in plain text. The name is in
  // capitals to show that its case does not matter.
  auto change = [&](const std::string& token, const std::string& old, const std::string& fresh) {
    return Post(
        "/login/qdr_change_password.php",
        {{"username", E("CADET")}, {"old_password", E(old)}, {"new_password", E(fresh)}, {"token", token}});
  };
  struct Case {
    const char* what;
    std::string token, old, fresh;
  };
  // Each row breaks one condition and keeps the others valid, so a refusal can be put down to that
  // condition.
  const Case refused[] = {
      {"no session", "0123abcd", "keelmark", "sea-legs"},
      {"wrong current password", token_, "keelmork", "sea-legs"},
      {"too short", token_, "keelmark", "abc"},
  };
  for (const Case& c : refused) EXPECT_EQ(change(c.token, c.old, c.fresh).json["status"], "fail") << c.what;
  EXPECT_EQ(Login("cadet", "keelmark").status, 200);

  ASSERT_EQ(change(token_, "keelmark", "sea-legs").json["status"], "success");
  // Both sides are checked: the old password must stop working and the new one must start to.
  EXPECT_EQ(Login("cadet", "keelmark").status, 601);
  EXPECT_EQ(Login("cadet", "sea-legs").status, 200);
}

}  // namespace
}  // namespace km::server
