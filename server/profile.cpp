/*
 * Turns a stored account into what the game is told about it: the userDetail object, the address
 * of its picture and a day as text. The functions compute their result from the arguments and
 * change nothing.
 */
#include "profile.h"

#include <ctime>

#include "service.h"

namespace km::server {

namespace {
// The answers carry yes and no as words, not as JSON booleans.
const char* Flag(bool value) { return value ? "true" : "false"; }
}  // namespace

Json UserDetail(const Account& a) {
  return {{"firstname", a.firstname},
          {"lastname", a.lastname},
          {"id", std::to_string(a.id)},
          {"username", a.username},
          {"email", a.email},
          // The game keeps the number with its dial code in front and cuts the code off to edit it.
          {"phone1", a.phone.empty() ? std::string() : a.countrycode + a.phone},
          {"phone2", a.countrycode},
          {"description", a.description},
          {"profile",
           {{"rank", a.rank},
            {"IsEmailVarified", Flag(a.emailVerified)},
            {"IsPhoneVarified", Flag(a.phoneVerified)},
            {"IsCrewidVarified", Flag(a.crewidVerified)},
            {"organization", a.organization},
            {"crewid", a.crewid},
            {"dob", a.dob ? std::to_string(*a.dob) : std::string()}}}};
}

std::string AvatarUrl(const Service& service, const Account& account) {
  // The stored avatar is a path from the root, so the base address goes before it.
  return account.avatar.empty() ? service.ContentUrl("avatars/default.jpg") : service.base + account.avatar;
}

std::string DayText(std::int64_t seconds) {
  auto t = static_cast<std::time_t>(seconds);
  std::tm day{};
  // Fills the local struct, so threads share no buffer; 86400 gives 02-01-1970.
  gmtime_r(&t, &day);
  char text[16];
  std::strftime(text, sizeof text, "%d-%m-%Y", &day);
  return text;
}

}  // namespace km::server
