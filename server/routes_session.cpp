// Sign-in, sign-out, the reachability probe and the single-sign-on page.

#include <QUrl>

#include "platform/log.h"
#include "profile.h"
#include "service.h"

namespace km::server {

namespace {

constexpr const char* kTicketPrefix = "success.";

Reply LoginError(int status, const Json& answer) { return JsonReply(answer, status); }

bool Truthy(const Json& body, const char* key) {
  auto it = body.find(key);
  if (it == body.end()) return false;
  if (it->is_boolean()) return it->get<bool>();
  return JsonText(body, key) == "true";
}

Json LoginAnswer(Service& s, Account& account, const std::string& token, const std::string& version) {
  Json config = s.volumes.ForBase(s.base);
  config["account_deletion_requested"] = account.deletionRequested ? "true" : "false";
  config["user_domain"] = account.organization;
  Json answer = {
      {"token", token},
      {"isFirstAccess", account.firstAccess ? "true" : "false"},
      {"registered_from", account.registeredFrom},
      {"cl_email_domains", s.people.value("cl_email_domains", Json::array())},
      {"diagnostic_flag", "false"},
      {"tokenExpiryDate", DayText(s.accounts.SessionExpiry(token).value_or(s.Now()))},
      {"volume_config", config},
      {"rankList", s.people.value("ranks", Json::array())},
      {"VersionDetails",
       {{"updateRequiredFrom", std::to_string(s.Now() + std::int64_t{365} * 86400)},
        {"forceAppUpdate", "false"},
        {"android_latest_app_version", s.LatestVersion(version)}}},
      {"ifOldScorecardExist", s.attempts.HasEarlier(account.id) ? "true" : "false"},
      {"avatarURL", AvatarUrl(s, account)},
      {"userDetail", UserDetail(account)},
      {"scorecard_all", s.attempts.ScoreCard(account.id)},
      {"bestScore", s.attempts.BestScore(account.id)},
  };
  account.firstAccess = false;
  s.accounts.Save(account);
  return answer;
}

// Whether the sign-in proves who it is: the password, a ticket of the sign-on page, or a live token
// handed over by a companion app.
bool Proven(Service& s, const Account& account, const Json& body) {
  std::string password = s.Decrypt(JsonText(body, "password"));
  if (!password.empty()) return s.accounts.CheckPassword(account.id, password);
  std::string status = JsonText(body, "authenticationStatus");
  if (JsonText(body, "login_method") == "sso" && status.rfind(kTicketPrefix, 0) == 0) {
    auto holder = s.accounts.BySession(status.substr(std::string_view(kTicketPrefix).size()));
    return holder && holder->id == account.id;
  }
  std::string token = JsonText(body, "token");
  if (!token.empty()) {
    auto holder = s.accounts.BySession(token);
    return holder && holder->id == account.id;
  }
  return false;
}

Reply Login(Service& s, const Call& call) {
  auto body = s.Body(call);
  if (!body) return LoginError(400, {{"errorcode", "The sign-in request could not be read."}});
  if (JsonText(*body, "h_kg") != s.settings.Text("app_key").toStdString())
    return LoginError(401, {{"errorcode", "This app is not allowed to sign in here."}});
  std::string system = JsonText(*body, "sso_system");
  if (system == "apple" || system == "google")
    return JsonReply(
        {{"errorcode", "Sign-in with Apple or Google is not available on the practice server."}});
  // A sign-on reply may name nobody; its ticket then says who signed in.
  const std::string status = JsonText(*body, "authenticationStatus");
  const std::string named = s.Decrypt(JsonText(*body, "username"));
  auto found =
      !named.empty() || JsonText(*body, "login_method") != "sso" || status.rfind(kTicketPrefix, 0) != 0
          ? s.accounts.Find(named)
          : s.accounts.BySession(status.substr(std::string_view(kTicketPrefix).size()));
  if (!found) return JsonReply({{"errorcode", "User does not exist"}});
  Account account = *found;
  const std::int64_t now = s.Now();

  if (account.lockedUntil > now) {
    return LoginError(601,
                      {{"message", "Maximum limit of wrong password attempts reached. Please try again in " +
                                       std::to_string((account.lockedUntil - now + 59) / 60) + " minutes."}});
  }
  if (!Proven(s, account, *body)) {
    const int limit = s.settings.Int("wrong_password_limit");
    if (++account.wrongPasswords >= limit) {
      account.wrongPasswords = 0;
      account.lockedUntil = now + std::int64_t{s.settings.Int("lock_minutes")} * 60;
      s.accounts.Save(account);
      return LoginError(
          601, {{"message", "Maximum limit of wrong password attempts reached. Please try again in " +
                                std::to_string(s.settings.Int("lock_minutes")) + " minutes."}});
    }
    s.accounts.Save(account);
    int left = limit - account.wrongPasswords;
    return LoginError(601, {{"message", "Incorrect password. " + std::to_string(left) +
                                            (left == 1 ? " attempt" : " attempts") + " left."}});
  }
  account.wrongPasswords = 0;

  if (account.deletionRequested) {
    const std::int64_t deletedAt = *account.deletionRequested + s.settings.Int("suspension_days") * 86400LL;
    if (now >= deletedAt) {
      s.accounts.Delete(account.id);
      return LoginError(604, {{"message", "This account has been deleted at its owner's request."}});
    }
    bool cancel = Truthy(*body, "cancel_account_deletion");
    bool reactivated = cancel && (JsonText(*body, "login_method") == "sso" ||
                                  s.accounts.UseCode("reactivation", account.username, "email",
                                                     JsonText(*body, "cancel_account_deletion_otp"),
                                                     s.settings.Int("code_tries")));
    if (!reactivated) {
      s.accounts.Save(account);
      return LoginError(603, {{"username", account.username},
                              {"email", account.email},
                              {"deletion_message", "Your account is due to be deleted on " +
                                                       DayText(deletedAt) + ". Do you want to keep it?"}});
    }
    account.deletionRequested.reset();
  }
  if (!account.subscribed) {
    s.accounts.Save(account);
    return LoginError(600, {{"message",
                             "Your account is not enrolled in the game's courses yet. Ask for access "
                             "and then sign in again."}});
  }
  const std::string serial = JsonText(*body, "serialnumber");
  if (Truthy(*body, "signoutOtherDevices")) {
    s.accounts.CloseAllSessions(account.id);
  } else if (s.accounts.HasSessionElsewhere(account.id, serial)) {
    s.accounts.Save(account);
    return LoginError(601, {{"message",
                             "You are signed in on another device. Sign out there, or sign out of "
                             "all devices to sign in here."}});
  }
  std::string token = s.accounts.OpenSession(account.id, serial, s.settings.Int("token_days"));
  return JsonReply(LoginAnswer(s, account, token, JsonText(*body, "version")));
}

Reply Logout(Service& s, const Call& call) {
  const std::string token = call.http.get_param_value("token");
  auto account = s.accounts.BySession(token);
  if (!account || std::to_string(account->id) != call.http.get_param_value("userid"))
    return StatusReply("fail", "No such sign-in.");
  s.accounts.CloseSession(token);
  return StatusReply("success", "Signed out.");
}

std::string Escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

Reply Page(std::string_view inner) {
  std::string page =
      "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
      "content=\"width=device-width, initial-scale=1\"><title>Keelmark sign-on</title><style>"
      "body{font-family:Inter,sans-serif;background:#021C39;color:#F4F7FA;margin:0;padding:8vh 8vw}"
      "h1{font-size:1.6em}form{background:#0B2545;border-radius:16px;padding:24px;max-width:480px}"
      "input,button{font-family:inherit}input{display:block;width:100%;box-sizing:border-box;font-size:1.2em;"
      "margin:8px 0 16px;padding:12px;"
      "border-radius:8px;border:1px solid #52AEE7}"
      "button{font-size:1.2em;padding:12px 24px;border-radius:24px;border:0;margin-right:12px}"
      ".go{background:#F5A623;color:#021C39}.error{color:#D9453B;font-weight:bold}</style></head><body>";
  page += inner;
  page += "</body></html>";
  return {200, page, "text/html; charset=utf-8", {}};
}

Reply SignOnForm(std::string_view error, std::string_view username) {
  std::string inner = "<h1>Sign in to Keelmark</h1><form method=\"post\" action=\"/tesswebservice/sso.php\">";
  if (!error.empty()) inner += "<p class=\"error\">" + Escape(error) + "</p>";
  inner += "<label>User name<input name=\"username\" autocomplete=\"username\" value=\"" + Escape(username) +
           "\"></label><label>Password<input name=\"password\" type=\"password\" "
           "autocomplete=\"current-password\"></label><button class=\"go\" type=\"submit\">Sign in</button>"
           "<button type=\"button\" onclick=\"location.href='keelmark://sso?status=cancelled&amp;"
           "error=Cancelled&amp;name='\">Cancel</button></form>";
  return Page(inner);
}

// A checked password gives a ticket that the game then signs in with.
Reply SignOn(Service& s, const Call& call) {
  const std::string username = call.http.get_param_value("username");
  const std::string password = call.http.get_param_value("password");
  auto account = s.accounts.Find(username);
  if (!account || account->lockedUntil > s.Now() || !s.accounts.CheckPassword(account->id, password))
    return SignOnForm("Incorrect user name or password.", username);
  std::string ticket = s.accounts.OpenSession(account->id, kTicketDevice, s.settings.Int("token_days"));
  std::string reply = "keelmark://sso?status=" + std::string(kTicketPrefix) + ticket + "&error=&username=" +
                      QUrl::toPercentEncoding(QString::fromStdString(account->username)).toStdString();
  return Page("<p>Signed in. Returning to the game...</p><script>location.href=\"" + reply + "\";</script>");
}

}  // namespace

void AddSessionRoutes(Service& s) {
  s.Route("POST", "/v1/vrls-login", [&s](const Call& c) { return Login(s, c); });
  s.Route("GET", "/login/logoutser.php", [&s](const Call& c) { return Logout(s, c); });
  s.Route("GET", "/", [](const Call&) { return Reply{200, "keelmark-server", "text/plain", {}}; });
  s.Route("GET", "/tesswebservice/sso.php", [](const Call&) { return SignOnForm("", ""); });
  s.Route("POST", "/tesswebservice/sso.php", [&s](const Call& c) { return SignOn(s, c); });
}

}  // namespace km::server
