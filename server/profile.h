#pragma once
// How an account is described in the answers of sign-in and quiz completion.

#include <string>

#include "accounts.h"
#include "platform/json.h"

namespace km::server {

class Service;

/// The "userDetail" object.
Json UserDetail(const Account& account);
/// The address of the account's picture, or of the default picture.
std::string AvatarUrl(const Service& service, const Account& account);
/// A day as dd-mm-yyyy in UTC.
std::string DayText(std::int64_t seconds);

}  // namespace km::server
