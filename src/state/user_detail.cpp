/*
 * Copies one profile answer into both the store and the running session, so the two agree after
 * the call. Names, email and phones come from the answer itself; rank, organisation, crew id and
 * the verification flags come from its profile member. The session's epoch is left alone.
 */
#include "state/user_detail.h"

#include "platform/store.h"
#include "state/answer.h"
#include "state/session.h"

namespace km {

void TakeUserDetail(KeyValueStore& store, Session& session, const Json& detail, const QString& dob) {
  const Json& profile = AnswerNode(detail, "profile");
  const QString first = AnswerText(detail, "firstname"), last = AnswerText(detail, "lastname");
  // Backslashes are removed before both copies are made: AB\/OS becomes AB/OS.
  const QString rank = AnswerText(profile, "rank").remove(QLatin1Char('\\'));
  // Session::InFirm compares this text exactly, so it is passed on without trimming or a change of
  // case.
  const QString organization = AnswerText(profile, "organization");
  store.SetString("Fname", first);
  store.SetString("Lname", last);
  store.SetString("rank", rank);
  store.SetString("email", AnswerText(detail, "email"));
  store.SetString("phone", AnswerText(detail, "phone1"));
  store.SetString("countrycode", AnswerText(detail, "phone2"));
  store.SetString("IsmailVerified", AnswerText(profile, "IsEmailVarified"));
  store.SetString("IsMobileNumVerified", AnswerText(profile, "IsPhoneVarified"));
  store.SetString("Organization", organization);
  store.SetString("CrewId", AnswerText(profile, "crewid"));
  store.SetString("isCrewIdVerified", AnswerText(profile, "IsCrewidVarified"));
  store.SetString("DOB", dob);
  // The session flags are set by the exact text true, while the store keeps the answer's own text.
  session.isMailVerified = AnswerText(profile, "IsEmailVarified") == QLatin1String("true");
  session.isPhVerified = AnswerText(profile, "IsPhoneVarified") == QLatin1String("true");
  session.isCrewIdVerified = AnswerText(profile, "IsCrewidVarified") == QLatin1String("true");
  session.userFirstName = first;
  session.userSecondName = last;
  session.userEmailAddress = AnswerText(detail, "email");
  session.userPhoneNumber = AnswerText(detail, "phone1");
  session.countryCode = AnswerText(detail, "phone2");
  session.CrewId = AnswerText(profile, "crewid");
  session.userDOB = dob;
  session.rank = rank;
  session.Organization = organization;
}

}  // namespace km
