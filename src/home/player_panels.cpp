/*
 * Builds the panels about the player's standing and wires them to each other, to the upload and to
 * the shell. Their requests to hold or release a level's timer are gathered into the one
 * levelTimerHeld signal.
 */
#include "home/player_panels.h"

#include "home/shell.h"
#include "state/attempt_upload.h"
#include "state/game_data.h"

namespace km {

// Members are initialised in the order the header declares them, so `updates` must stay declared
// ahead of the panels that receive *updates.
PlayerPanels::PlayerPanels(Needs n)
    : QObject(&n.shell),
      updates(new UpdatePrompts(n.gd.session, std::move(n.world), this)),
      profile(new UserProfile(n.engine, n.gd, n.store, n.shell, this)),
      earlier(new EarlierScorecard(n.engine, n.gd, n.http, n.disk, n.shell, *updates, this)),
      scorecard(new ScorecardPanel(n.gd, n.store, this)),
      board(new Leaderboard(n.engine, n.gd, n.store, n.http, n.shell, *updates, n.device,
                            n.gd.Persistentpath() + QStringLiteral("/LeaderboardPictures"), this)),
      feedback(new Feedback(n.engine, n.gd, n.http, n.shell, *updates, this)),
      avatar(new Profileupload(n.engine,
                               {n.gd, n.store, n.http, n.shell, *updates, n.gallery, n.camera, n.cropper,
                                std::move(n.hasOwnPicture)},
                               this)) {
  // The profile is built before the earlier scorecard, so it gets the pointer afterwards.
  profile->SetEarlier(earlier);
  // The home pages test this pointer for null before using the panels, so it is set once all of
  // them exist.
  n.shell.player = this;
  connect(profile, &UserProfile::suggestPictureAsked, avatar, &Profileupload::ShowSugPivUpload);
  // An upload's answer refreshes the profile, the organisation with it.
  connect(n.gd.upload(), &AttemptUpload::profileRefreshed, board,
          [this](const QString& organisation) { board->ShowOrganisation(organisation); });
  connect(profile, &UserProfile::levelTimerHeld, this, &PlayerPanels::levelTimerHeld);
  connect(scorecard, &ScorecardPanel::levelTimerHeld, this, &PlayerPanels::levelTimerHeld);
  // Closing the leaderboard over the open scorecard leaves the level's timer held.
  connect(board, &Leaderboard::levelTimerHeld, this, [this](bool held) {
    if (held || !scorecard->userDetailsPanel->active()) Q_EMIT levelTimerHeld(held);
  });
}

void PlayerPanels::ShowExistingVolumes() {
  board->ShowExistingVolInFilter();
  profile->ShowVolInVolfilter();
  earlier->ShowVolInVolfilterOfOldScoreBoard();
}

}  // namespace km
