#pragma once
// A server's "userDetail" answer taken into the session and the store: the same at a sign-in and
// after an upload that sends the profile back.

#include <QString>

#include "platform/json.h"

namespace km {

class KeyValueStore;
class Session;

/// Takes the name, rank, organisation, contacts, crew id and verification flags of `detail` (with its
/// "profile" member); `dob` is the date of birth as month/day/year.
void TakeUserDetail(KeyValueStore& store, Session& session, const Json& detail, const QString& dob);

}  // namespace km
