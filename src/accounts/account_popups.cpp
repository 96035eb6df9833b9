/*
 * Opens and closes the pop-ups that follow a login answer and asks for a rank when the session has
 * none. Wrongpassword is read when the lock pop-up opens and is cleared, with the session and form
 * marks of the attempt, when it closes.
 */
#include "accounts/account_popups.h"

#include "accounts/login_form.h"
#include "state/game_data.h"
#include "state/sound_manager.h"

namespace km {

AccountPopups::AccountPopups(GameData& gd, LoginForm& form, QObject* parent)
    : QObject(parent), gd_(gd), form_(form) {
  LockSecondButton->SetText(QStringLiteral("Try Again"));
  noRankLaterButton->SetVisible(false);
}

void AccountPopups::ShowLockUserpopUp() {
  // A wrong password is not helped by ending the other sessions.
  SignOutOtherDevicesButton->SetVisible(!Wrongpassword);
  // Only "Exit" is set here; "Try Again" is already there from the constructor or the last
  // HideLockUserPopUp.
  if (!Wrongpassword) LockSecondButton->SetText(QStringLiteral("Exit"));
  LockUserPopUp->Show();
}

void AccountPopups::HideInvalidUserPopUp() {
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySeButton2();
  InvalidUserPopUp->Hide();
}

void AccountPopups::HideLockUserPopUp() {
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySeButton2();
  LockUserPopUp->Hide();
  gd_.session.signoutOtherDevices = false;
  form_.LoginWithSSOButton = form_.LoginFromAnotherApp = false;
  Wrongpassword = false;
  LockSecondButton->SetText(QStringLiteral("Try Again"));
}

void AccountPopups::showNoRankPanel() {
  const Session& s = gd_.session;
  updateMessage->SetText(QStringLiteral("Hello ") + (s.isUserSSO ? s.userFirstName : s.userName));
  // The greeting is set even for a player with a rank, but the panel is not opened for them.
  if (!s.rank.isEmpty()) return;
  // The ranks the server offered at sign-in, "Select Rank" first.
  RankChoice->SetOptions(s.RankList.isEmpty() ? QStringList{QStringLiteral("Select Rank")} : s.RankList);
  RankChoice->SetIndex(0);
  updateRankErrorText->SetText(QString());
  noRankPanel->Show();
}

void AccountPopups::HideNoRankPanel() {
  if (noRankPanel->active() && !gd_.session.rank.isEmpty()) noRankPanel->Hide();
}

}  // namespace km
