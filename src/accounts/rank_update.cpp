/*
 * Checks the rank picked in the no-rank panel and posts it with the profile details held in the
 * session. The session, the rank label and the store take the new rank only in the success step,
 * so a failed request leaves the old one in place everywhere.
 */
#include "accounts/rank_update.h"

#include "accounts/account_popups.h"
#include "accounts/profile_edit.h"
#include "accounts/user_management_controller.h"
#include "home/shell.h"
#include "platform/store.h"
#include "state/game_data.h"

namespace km {

void RankUpdate::updateRank() {
  AccountPopups& popups = *umc_.popups();
  const QString rank = popups.RankChoice->Current();
  // The dropdown's prompt entry counts as no choice; nothing is sent and the panel stays open.
  if (rank.isEmpty() || rank == QLatin1String("Select Rank")) {
    popups.updateRankErrorText->SetText(QStringLiteral("Please select rank."));
    return;
  }
  popups.updateRankErrorText->SetText(QString());
  const Session& s = umc_.gd().session;
  Json body = Json::object();
  body["username"] = s.userName.toStdString();
  body["rank"] = rank.toStdString();
  body["name"] = (s.userFirstName + QLatin1Char(' ') + s.userSecondName).toStdString();
  body["email"] = s.userEmailAddress.toStdString();
  body["phone"] = s.userPhoneNumber.toStdString();
  body["countrycode"] = s.countryCode.toStdString();
  body["crewid"] = s.CrewId.toStdString();
  body["dob"] = "";
  body["version"] = "";
  umc_.shell().ActivateLoadingBar();
  AnswerSteps steps;
  // The rank is captured by value, because the dropdown may show something else by the time the
  // answer arrives.
  steps.success = [this, rank](const Json&) {
    AccountPopups& popups = *umc_.popups();
    ProfileEdit& profile = *umc_.profile();
    // After a code check of the edit form has passed, that form's own answer tells the player.
    if (!profile.isFromOtpPanel) {
      profile.HideEditProfilerPanel();
      profile.ShowConfirmProfiledataupdationPanel(QStringLiteral("Your profile data updated successfully!"));
    }
    umc_.gd().session.rank = rank;
    umc_.gd().userranktext->SetText(QStringLiteral("Rank: ") + rank);
    // RememberedSignIn::SkipLogin reads this key, so the rank survives a restart.
    umc_.store().SetString("rank", rank);
    umc_.shell().UpdateLevelData();
    // Closed only on success: after a failure the player can confirm again.
    popups.HideNoRankPanel();
  };
  steps.failure = [this](const Json&, const QString&) {
    umc_.popups()->updateRankErrorText->SetText(QStringLiteral("Something went wrong. Please try again."));
  };
  Endpoint endpoint{QStringLiteral("/tesswebservice/qdr_update_profile.php"), 120};
  endpoint.reminder = true;
  umc_.StartRoutine(umc_.request().Post(endpoint, QString::fromStdString(DumpJson(body)), std::move(steps)));
}

}  // namespace km
