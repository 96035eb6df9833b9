/*
 * Shows one stage of the result pop-ups at a time: a stage's button hides the panels of the others
 * before it shows its own, while the avatar buttons swap just the two avatars.
 */
#include "voyage/popup_handler.h"

namespace km {

void PopupHandler::Start() {
  for (Panel* panel :
       {FailPopup, PassPopup, BadgeEarned, GameCompletePopup, ParticleFx, ParticleFx2, Avatar1, Avatar2})
    panel->SetActive(false);
}

void PopupHandler::FailButton() {
  for (Panel* panel : {PassPopup, BadgeEarned, GameCompletePopup, ParticleFx, ParticleFx2, Avatar1, Avatar2})
    panel->SetActive(false);
  FailPopup->SetActive(true);
}

void PopupHandler::PassButton() {
  for (Panel* panel : {FailPopup, BadgeEarned, GameCompletePopup, ParticleFx2, Avatar1, Avatar2})
    panel->SetActive(false);
  PassPopup->SetActive(true);
  ParticleFx->SetActive(true);
}

void PopupHandler::GameCompleteButton() {
  // GameCompletePopup and ParticleFx2 are not in this list, so a second press leaves them showing
  // if they already are. The badge shows at once, the rest after kCompleteDelay.
  for (Panel* panel : {FailPopup, PassPopup, ParticleFx, Avatar1, Avatar2}) panel->SetActive(false);
  BadgeEarned->SetActive(true);
  Invoke(QStringLiteral("ShowGameComplete"), kCompleteDelay, [this] {
    GameCompletePopup->SetActive(true);
    ParticleFx2->SetActive(true);
  });
}

void PopupHandler::Avatar1Button() {
  Avatar2->SetActive(false);
  Avatar1->SetActive(true);
}

void PopupHandler::Avatar2Button() {
  Avatar1->SetActive(false);
  Avatar2->SetActive(true);
}

}  // namespace km
