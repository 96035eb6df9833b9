// Registration, password reset and change, course access, profile and verification, deletion and
// reactivation of accounts.

#include <QDate>
#include <QDateTime>
#include <QTimeZone>
#include <regex>

#include "profile.h"
#include "service.h"

namespace km::server {

namespace {

bool ValidEmail(const std::string& email) {
  static const std::regex pattern(R"(^[A-Za-z0-9._%+\-]+@[A-Za-z0-9.\-]+\.[A-Za-z]{2,}$)");
  return std::regex_match(email, pattern);
}

// Length 4 to 64. The bar "|" is outside the permitted characters, and outside those of ValidEmail
// too, which keeps the code key username|email unambiguous. Think of those keys before permitting
// further characters.
bool ValidUsername(const std::string& name) {
  static const std::regex pattern(R"(^[A-Za-z0-9@\-_.]{4,64}$)");
  return std::regex_match(name, pattern);
}

void Lower(std::string& text) {
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes above 127 have where char is signed.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// "MM/dd/yyyy" as UTC midnight; nothing for anything else.
std::optional<std::int64_t> ParseDob(const std::string& text) {
  // Days that don't exist are refused as well: "02/30/2024" gives nothing. "01/02/1970" is the
  // second of January and gives 86400.
  QDate day = QDate::fromString(QString::fromStdString(text), "MM/dd/yyyy");
  if (!day.isValid()) return std::nullopt;
  return QDateTime(day, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
}

// An address may name one account only: codes and firm membership go by it.
bool TakenByAnother(Service& s, const std::string& email, std::int64_t id) {
  auto holder = s.accounts.FindByEmail(email);
  // The account's own address doesn't count, so a user can verify the address already on the
  // account.
  return holder && holder->id != id;
}

bool OnFirmDomain(const Service& s, const std::string& email) {
  // A missing list counts as empty. Entries that are no string, or an empty one, are passed over,
  // since an empty string would be found in every address.
  for (const Json& domain : s.people.value("cl_email_domains", Json::array()))
    if (domain.is_string() && !domain.get<std::string>().empty() &&
        email.find(domain.get<std::string>()) != std::string::npos)
      return true;
  return false;
}

// Whether the crew list holds this member of the firm.
bool OnCrewList(const Service& s, std::string name, const std::string& dob, const std::string& crewid) {
  // The name is taken by value so that it can be lowered here; upper and lower case make no
  // difference to it. Date of birth and crew id are compared as text, character by character, so
  // "1/2/1980" doesn't match a listed "01/02/1980". An empty crew id never matches, not even an
  // entry that lists an empty one.
  Lower(name);
  for (const Json& member : s.people.value("crew", Json::array())) {
    std::string listed = JsonText(member, "fullName");
    Lower(listed);
    if (listed == name && JsonText(member, "dob") == dob && JsonText(member, "crewid") == crewid &&
        !crewid.empty())
      return true;
  }
  return false;
}

// Cuts the dial code off the front: "+4917012" with "+49" gives "17012". A number that doesn't
// start with the code, or comes with no code, is returned unchanged. Accounts store the short
// form, and UserDetail and the code senders put the dial code in front again, so storing the long
// form would double it.
std::string Number(const std::string& phone, const std::string& code) {
  return !code.empty() && phone.rfind(code, 0) == 0 ? phone.substr(code.size()) : phone;
}

struct Names {
  std::string first, last;
};
// Cuts at the first blank only: "Anna Maria Berg" gives "Anna" and "Maria Berg", while a single
// word becomes the first name with an empty last name.
Names Split(const std::string& full) {
  size_t blank = full.find(' ');
  if (blank == std::string::npos) return {full, ""};
  return {full.substr(0, blank), full.substr(blank + 1)};
}

// Returns from the function that uses it when the body can't be read, so it fits only functions
// returning a Reply, and only once in a scope because it declares two names. The variable parsed
// owns the JSON that body refers to and has to live as long as body is used.
#define KM_BODY(s, call)                                                 \
  auto parsed = (s).Body(call);                                          \
  if (!parsed) return ErrorReply(400, "The request could not be read."); \
  const Json& body = *parsed

// First step of signing up: checks the wishes for name and address, then sends codes that Register
// asks for later. No account is created or reserved here, which is why Register checks the name
// again.
Reply SendRegistrationCodes(Service& s, const Call& call) {
  KM_BODY(s, call);
  const std::string username = JsonText(body, "username"), email = JsonText(body, "email"),
                    phone = JsonText(body, "phone");
  // The status starts as "fail" and is turned to "success" only at the end. The domain and rank
  // lists go out with refusals too.
  Json answer = {{"status", "fail"},
                 {"message", ""},
                 {"cl_email_domains", s.people.value("cl_email_domains", Json::array())},
                 {"rankList", s.people.value("ranks", Json::array())}};
  auto refuse = [&](const char* message) {
    answer["message"] = message;
    return JsonReply(answer);
  };
  // All refusals come before the first IssueCode, so a rejected request leaves no code behind and
  // delivers nothing.
  if (!ValidUsername(username))
    return refuse("Please choose a user name of 4 or more letters, digits or @ . _ -.");
  if (s.accounts.Find(username)) return refuse("This user name is already taken.");
  if (!ValidEmail(email)) return refuse("Invalid email address format.");
  if (s.accounts.FindByEmail(email)) return refuse("This email address is already registered.");
  const int minutes = s.settings.Int("code_minutes");
  // The code is tied to both name and address. Register builds the same key, username|email with
  // the channel "email", so changing the name or the address between the two steps makes the code
  // useless.
  s.Deliver(email, "registration",
            s.accounts.IssueCode("registration", username + "|" + email, "email", minutes));
  // The phone is optional and gets a code of its own, different in key and channel from that of
  // the e-mail.
  if (!phone.empty())
    s.Deliver(phone, "registration",
              s.accounts.IssueCode("registration", username + "|" + phone, "phone", minutes));
  answer["status"] = "success";
  answer["message"] = "We have sent you a one-time password.";
  return JsonReply(answer);
}

// Second step of signing up. It repeats the format checks, uses up the codes from
// SendRegistrationCodes, then fills a NewAccount and creates it. The form is checked before the
// codes, so a short password or a missing name is reported without a try at a code.
Reply Register(Service& s, const Call& call) {
  KM_BODY(s, call);
  // Username, e-mail and password go through Decrypt; the other fields are read as they come.
  // SendRegistrationCodes reads the same username and e-mail directly, and both ways have to end
  // in the same text for the code keys to meet.
  const std::string username = s.Decrypt(JsonText(body, "username"));
  const std::string email = s.Decrypt(JsonText(body, "email"));
  const std::string password = s.Decrypt(JsonText(body, "password"));
  const std::string phone = JsonText(body, "phone"), code = JsonText(body, "countrycode");
  const std::string name = JsonText(body, "name"), crewid = JsonText(body, "crewid"),
                    dob = JsonText(body, "dob");
  // This key is spelled differently from the "organization" that VerifyOrganisation reads. A
  // sender has to use exactly this spelling, or the account is filed under Others.
  std::string organization = JsonText(body, "origanization");
  if (!ValidUsername(username) || !ValidEmail(email)) return StatusReply("fail", "Please sign up again.");
  if (password.size() < 4) return StatusReply("fail", "Password must be at least 4 characters long.");
  if (name.empty()) return StatusReply("fail", "Please enter full name.");
  const int tries = s.settings.Int("code_tries");
  const std::string emailOtp = JsonText(body, "email_otp"), phoneOtp = JsonText(body, "phone_otp");
  const bool emailOk = s.accounts.UseCode("registration", username + "|" + email, "email", emailOtp, tries);
  const bool phoneOk =
      !phone.empty() && s.accounts.UseCode("registration", username + "|" + phone, "phone", phoneOtp, tries);
  // Each code that was entered has to be right, and at least one contact has to be proven. A right
  // e-mail code with the phone code left blank passes and leaves the phone unverified; a right
  // e-mail code with a wrong phone code is refused; two blanks are refused by the last condition.
  if ((!emailOtp.empty() && !emailOk) || (!phoneOtp.empty() && !phoneOk) || (!emailOk && !phoneOk))
    return StatusReply("fail", "Incorrect OTP.");
  // The name was free when the codes were sent, but somebody else may have registered it since.
  if (s.accounts.Find(username)) return StatusReply("fail", "This user name is already taken.");
  NewAccount n;
  n.username = username;
  Names names = Split(name);
  n.firstname = names.first;
  n.lastname = names.last;
  n.email = email;
  n.phone = Number(phone, code);
  n.countrycode = code;
  // Only the exact text "Caldmoor" counts; everything else, a blank included, becomes "Others".
  // The rank is kept for Others alone.
  n.organization = organization == "Caldmoor" ? "Caldmoor" : "Others";
  n.rank = n.organization == "Caldmoor" ? "" : JsonText(body, "rank");
  n.crewid = crewid;
  // An unreadable date doesn't stop the registration; the account just has no date of birth.
  n.dob = ParseDob(dob);
  n.emailVerified = emailOk;
  n.phoneVerified = phoneOk;
  // Compares the date as it was sent, not the parsed one. Without a match the account is still
  // created for the firm, with its crew id unverified; VerifyOrganisation can verify it later.
  n.crewidVerified = n.organization == "Caldmoor" && OnCrewList(s, name, dob, crewid);
  n.subscribed = s.settings.Bool("subscribe_new_accounts");
  std::int64_t id = s.accounts.Create(n, password);
  return JsonReply({{"status", "success"},
                    {"message", "You have signed up successfully."},
                    {"IsCrewidVarified", n.crewidVerified ? "true" : "false"},
                    {"userid", std::to_string(id)}});
}

Reply SendResetCode(Service& s, const Call& call) {
  KM_BODY(s, call);
  auto account = s.accounts.Find(JsonText(body, "username"));
  if (!account) return StatusReply("fail", "User does not exist");
  // One code serves both contacts, so it is filed under the neutral channel "account", which
  // ResetPassword names again. The key takes the username from the stored account rather than from
  // the request, so both steps use the same text.
  std::string code =
      s.accounts.IssueCode("reset", account->username, "account", s.settings.Int("code_minutes"));
  const std::string phone = account->phone.empty() ? "" : account->countrycode + account->phone;
  if (!account->email.empty()) s.Deliver(account->email, "password reset", code);
  if (!phone.empty()) s.Deliver(phone, "password reset", code);
  return JsonReply({{"status", "success"},
                    {"message", "We have sent you a one-time password."},
                    {"email", account->email},
                    {"MobileNo", phone}});
}

Reply ResetPassword(Service& s, const Call& call) {
  KM_BODY(s, call);
  auto account = s.accounts.Find(s.Decrypt(JsonText(body, "username")));
  const std::string password = s.Decrypt(JsonText(body, "password"));
  // A missing account and a short password are turned away before UseCode, so a mistake in the
  // form costs no try at the code.
  if (!account) return StatusReply("fail", "User does not exist");
  if (password.size() < 4) return StatusReply("fail", "Password must be at least 4 characters long.");
  if (!s.accounts.UseCode("reset", account->username, "account", JsonText(body, "otp"),
                          s.settings.Int("code_tries")))
    return StatusReply("fail", "The OTP is incorrect or has expired.");
  s.accounts.SetPassword(account->id, password);
  // After a reset every device has to sign in again. The count of wrong passwords and the lock are
  // cleared too; otherwise a user who was locked out would stay so despite the new password.
  s.accounts.CloseAllSessions(account->id);
  account->wrongPasswords = 0;
  account->lockedUntil = 0;
  s.accounts.Save(*account);
  return StatusReply("success", "Your password has been reset.");
}

Reply ChangePassword(Service& s, const Call& call) {
  KM_BODY(s, call);
  auto account = s.accounts.BySession(JsonText(body, "token"));
  // The token finds the account and the name has to belong to that same account, so a token can't
  // be paired with another user's name. The old password is then asked for even though the session
  // is valid.
  if (!account || !IsNamed(*account, s.Decrypt(JsonText(body, "username"))))
    return StatusReply("fail", "Your session has expired. Please sign in again.");
  if (!s.accounts.CheckPassword(account->id, s.Decrypt(JsonText(body, "old_password"))))
    return StatusReply("fail", "The current password is incorrect.");
  const std::string password = s.Decrypt(JsonText(body, "new_password"));
  if (password.size() < 4) return StatusReply("fail", "New password must be at least 4 characters long.");
  s.accounts.SetPassword(account->id, password);
  return StatusReply("success", "Your password has been changed.");
}

Reply Subscribe(Service& s, const Call& call) {
  KM_BODY(s, call);
  auto account = s.accounts.Find(JsonText(body, "username"));
  if (!account) return StatusReply("fail", "User does not exist");
  account->subscribed = true;
  s.accounts.Save(*account);
  return StatusReply("success", "Your account now has access to the game. Please sign in again.");
}

// The changes are collected on the loaded account and written by the one Save at the end. A
// refusal at the e-mail therefore writes nothing, not even the name and rank set before it. Blank
// name, rank and e-mail mean "leave as it is".
Reply UpdateProfile(Service& s, const Call& call) {
  KM_BODY(s, call);
  auto account = s.accounts.Find(JsonText(body, "username"));
  if (!account) return StatusReply("fail", "User does not exist");
  Account& a = *account;
  if (std::string name = JsonText(body, "name"); !name.empty()) {
    Names names = Split(name);
    a.firstname = names.first;
    a.lastname = names.last;
  }
  if (std::string rank = JsonText(body, "rank"); !rank.empty()) a.rank = rank;
  const std::string email = JsonText(body, "email");
  if (!email.empty() && email != a.email) {
    if (!ValidEmail(email)) return StatusReply("fail", "Invalid email address format.");
    if (TakenByAnother(s, email, a.id))
      return StatusReply("fail", "This email address is already registered.");
    a.email = email;
    // The proof belonged to the old address; the new one counts as unverified until
    // CheckContactCode accepts a code for it.
    a.emailVerified = false;
  }
  // The code has to be declared first, as the phone's initialiser uses it. The number is compared
  // in its stored short form: "+4917012" with "+49" equals a stored "17012", so sending the
  // profile back unchanged keeps the phone verified.
  const std::string code = JsonText(body, "countrycode"), phone = Number(JsonText(body, "phone"), code);
  if (phone != a.phone || code != a.countrycode) {
    a.phone = phone;
    a.countrycode = code;
    a.phoneVerified = false;
  }
  const std::string crewid = JsonText(body, "crewid");
  if (crewid != a.crewid) {
    a.crewid = crewid;
    a.crewidVerified = false;
  }
  // A missing or unreadable date keeps the stored one.
  if (auto dob = ParseDob(JsonText(body, "dob"))) a.dob = dob;
  s.accounts.Save(a);
  return JsonReply({{"status", "success"},
                    {"message", "Your profile has been updated."},
                    {"firstname", a.firstname},
                    {"lastname", a.lastname},
                    {"organization", a.organization},
                    {"IsPhoneVarified", a.phoneVerified ? "true" : "false"},
                    {"IsEmailVarified", a.emailVerified ? "true" : "false"},
                    {"domain", a.organization},
                    {"IsCrewidVarified", a.crewidVerified ? "true" : "false"}});
}

// A contact is known by its channel: the e-mail address, or the dial code and number.
std::pair<std::string, std::string> Contact(const Json& body) {
  // The mere presence of "email" decides, even when it is blank; then "phone" isn't looked at.
  if (body.contains("email")) return {"email", JsonText(body, "email")};
  return {"phone", JsonText(body, "phone")};
}

Reply SendContactCode(Service& s, const Call& call) {
  KM_BODY(s, call);
  // atoll gives 0 for text that is no number, so such a request looks for the account 0.
  auto account = s.accounts.FindById(std::atoll(JsonText(body, "userid").c_str()));
  if (!account) return StatusReply("fail", "User does not exist");
  auto [channel, target] = Contact(body);
  if (target.empty() || (channel == "email" && !ValidEmail(target)))
    return StatusReply("fail",
                       channel == "email" ? "Invalid email address format." : "Please enter mobile number.");
  if (channel == "email" && TakenByAnother(s, target, account->id))
    return StatusReply("fail", "This email address is already registered.");
  s.Deliver(target, "verification",
            s.accounts.IssueCode("verify", std::to_string(account->id) + "|" + target, channel,
                                 s.settings.Int("code_minutes")));
  return StatusReply("success", "We have sent you a one-time password.");
}

Reply CheckContactCode(Service& s, const Call& call) {
  KM_BODY(s, call);
  auto account = s.accounts.FindById(std::atoll(JsonText(body, "userid").c_str()));
  if (!account) return StatusReply("fail", "User does not exist");
  auto [channel, target] = Contact(body);
  if (!s.accounts.UseCode("verify", std::to_string(account->id) + "|" + target, channel,
                          JsonText(body, "otp"), s.settings.Int("code_tries")))
    return StatusReply("fail", "The OTP is incorrect or has expired.");
  if (channel == "email") {
    // Checked again although SendContactCode did so: another account may have taken the address
    // while the code was on its way.
    if (TakenByAnother(s, target, account->id))
      return StatusReply("fail", "This email address is already registered.");
    account->email = target;
    account->emailVerified = true;
    // An address of the firm moves the account to the firm; other addresses leave the organisation
    // as it was.
    if (OnFirmDomain(s, target)) account->organization = "Caldmoor";
  } else {
    const std::string code = JsonText(body, "countrycode");
    // The code was keyed by the full number, so the dial code is cut off only now, for storing.
    account->phone = Number(target, code);
    account->countrycode = code;
    account->phoneVerified = true;
  }
  s.accounts.Save(*account);
  return JsonReply(
      {{"status", "success"},
       {"message", channel == "email" ? "Your email address is verified." : "Your phone number is verified."},
       {"organization", account->organization}});
}

Reply VerifyOrganisation(Service& s, const Call& call) {
  KM_BODY(s, call);
  auto account = s.accounts.FindById(std::atoll(JsonText(body, "userid").c_str()));
  if (!account) return StatusReply("fail", "User does not exist");
  if (JsonText(body, "organization") == "Caldmoor") {
    const std::string crewid = JsonText(body, "crewid");
    // A mismatch returns before anything is changed, so the account keeps its earlier organisation
    // and crew id.
    if (!OnCrewList(s, JsonText(body, "fullName"), JsonText(body, "dob"), crewid))
      return StatusReply("fail", "These details do not match the crew list of Caldmoor.");
    account->organization = "Caldmoor";
    account->crewid = crewid;
    account->crewidVerified = true;
    account->dob = ParseDob(JsonText(body, "dob"));
    s.accounts.Save(*account);
    return StatusReply("success", "Your crew id is verified.");
  }
  account->organization = "Others";
  if (std::string rank = JsonText(body, "rank"); !rank.empty()) account->rank = rank;
  s.accounts.Save(*account);
  return StatusReply("success", "Your organisation is updated.");
}

Reply DeleteAccount(Service& s, const Call& call) {
  KM_BODY(s, call);
  // These answers carry a statusCode beside the status, which is why StatusReply isn't used.
  auto answer = [](const char* status, const char* code, const std::string& message) {
    return JsonReply({{"status", status}, {"statusCode", code}, {"message", message}});
  };
  if (JsonText(body, "h_kg") != s.settings.Text("app_key").toStdString())
    return answer("fail", "601", "This app is not allowed to delete accounts.");
  auto account = s.accounts.BySession(JsonText(body, "token"));
  if (!account || !IsNamed(*account, s.Decrypt(JsonText(body, "username"))))
    return answer("fail", "500", "Your session has expired. Please sign in again.");
  if (JsonText(body, "login_method") != "sso" &&
      !s.accounts.CheckPassword(account->id, s.Decrypt(JsonText(body, "password"))))
    return answer("fail", "601", "The password is incorrect.");
  // The first request fixes the day; asking again doesn't push the deletion back.
  if (!account->deletionRequested) account->deletionRequested = s.Now();
  s.accounts.Save(*account);
  s.accounts.CloseAllSessions(account->id);
  return answer("success", "200",
                "Your account will be deleted on " +
                    DayText(*account->deletionRequested + s.settings.Int("suspension_days") * 86400LL) +
                    ". Sign in before then to keep it.");
}

Reply SendReactivationCode(Service& s, const Call& call) {
  KM_BODY(s, call);
  auto account = s.accounts.Find(JsonText(body, "username"));
  if (!account || !account->deletionRequested) return StatusReply("fail", "There is no deletion to cancel.");
  std::string code =
      s.accounts.IssueCode("reactivation", account->username, "email", s.settings.Int("code_minutes"));
  const std::string phone = account->phone.empty() ? "" : account->countrycode + account->phone;
  if (!account->email.empty()) s.Deliver(account->email, "reactivation", code);
  if (!phone.empty()) s.Deliver(phone, "reactivation", code);
  return JsonReply({{"status", "success"}, {"email", account->email}, {"MobileNo", phone}});
}

}  // namespace

void AddAccountRoutes(Service& s) {
  auto route = [&s](const char* path, Reply (*handler)(Service&, const Call&)) {
    // The stored handler keeps a reference to the service, which therefore has to outlive its
    // routes. The function pointer is copied, since this lambda's parameter is gone after the
    // call.
    s.Route("POST", path, [&s, handler](const Call& c) { return handler(s, c); });
  };
  route("/tesswebservice/qdr_send_otp.php", SendRegistrationCodes);
  route("/tesswebservice/qdr_register_user.php", Register);
  route("/tesswebservice/qdr_forgot_password.php", SendResetCode);
  route("/tesswebservice/qdr_forgot_password_data.php", ResetPassword);
  route("/login/qdr_change_password.php", ChangePassword);
  route("/tesswebservice/qdr_subscribe_user_to_courses.php", Subscribe);
  route("/tesswebservice/qdr_update_profile.php", UpdateProfile);
  route("/tesswebservice/qdr_send_otp_verify_email_phone.php", SendContactCode);
  route("/tesswebservice/qdr_email_phone_verification.php", CheckContactCode);
  route("/tesswebservice/qdr_verify_organization.php", VerifyOrganisation);
  route("/user/v1/delete-account", DeleteAccount);
  route("/v1/send_otp", SendReactivationCode);
}

}  // namespace km::server
