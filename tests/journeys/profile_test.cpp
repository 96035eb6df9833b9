// The scorecard and the leaderboard online and then offline, a cropped avatar uploaded from the
// gallery, and feedback sent.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "accounts/server_pictures.h"
#include "accounts/user_management_controller.h"
#include "home/player_panels.h"
#include "home/shell.h"
#include "platform/desktop/desktop_cropper.h"
#include "state/game_data.h"
#include "support/game.h"
#include "support/practice_journey.h"

namespace km::testing {
namespace {

class ProfileJourney : public PracticeJourney {
 protected:
  static PlayerPanels& Player() { return *UserManagementController::Instance()->shell().player; }

  QTemporaryDir gallery_;
};

TEST_F(ProfileJourney, ScorecardAndLeaderboardOnlineAndOfflineThenACroppedAvatarAndFeedback) {
  // The gallery holds one picture, wider than high.
  QImage picture(600, 400, QImage::Format_RGB32);
  picture.fill(QColor("#52AEE7"));
  ASSERT_TRUE(picture.save(gallery_.filePath("harbour.png")));
  GameSetup setup = Setup();
  setup.settings.push_back({"gallery_folder", gallery_.path()});
  Game game(setup);
  ASSERT_NO_FATAL_FAILURE(SignInToHome(game));

  int onlineRows = 0;
  for (bool offline : {false, true}) {
    SCOPED_TRACE(offline ? "in flight mode" : "online");
    game.SetFlightMode(offline);
    ASSERT_TRUE(game.Tap("homeProfile"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("profileRow0"); }));
    EXPECT_EQ(Player().profile->Dp->levels->count(),
              UserManagementController::Instance()->gd().tuning.LevelCountFromSerevr.value(0));
    if (!offline) {
      // A player without a picture of their own is offered to add one, once.
      ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("suggestPictureLater"); }));
      ASSERT_TRUE(game.Tap("suggestPictureLater"));
      game.Advance(1);
    }
    game.Screenshot(offline ? "profile-offline" : "profile");
    ASSERT_TRUE(game.Tap("profilePageBack"));
    game.Advance(1);
    ASSERT_TRUE(game.Tap("homeLeaderboard"));
    ASSERT_TRUE(
        game.AdvanceUntil([&] { return Player().board->rows->count() > 0 && !Player().board->Busy(); }, 30));
    // Offline, the rows of the last answer come back from the cache.
    if (offline)
      EXPECT_EQ(Player().board->rows->count(), onlineRows);
    else
      onlineRows = Player().board->rows->count();
    EXPECT_EQ(game.Shows("noInternetPanel"), offline);
    game.Screenshot(offline ? "leaderboard-offline" : "leaderboard");
    if (offline) {
      ASSERT_TRUE(game.Tap("noInternetClose"));
    }
    game.Advance(1);
    ASSERT_TRUE(game.Tap("leaderboardPageBack"));
    game.Advance(1);
  }
  game.SetFlightMode(false);

  // The avatar: picked from the gallery, cropped to a smaller frame, uploaded.
  const QString before = GameData::Instance()->session.profileURL;
  ASSERT_TRUE(game.Tap("homeProfile"));
  ASSERT_TRUE(game.Tap("profileChangePicture"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("uploadGallery"); }));
  ASSERT_TRUE(game.Tap("uploadGallery"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("galleryPicture0"); }));
  game.Screenshot("avatar-gallery");
  ASSERT_TRUE(game.Tap("galleryPicture0"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("cropCorner"); }));
  // The frame opens on the middle square; its corner drags it smaller.
  DesktopCropper& cropper = *game.app().cropper();
  EXPECT_EQ(cropper.frame->width(), 400);
  QQuickItem* corner = game.Find("cropCorner");
  const QPointF from = corner->mapToScene({corner->width() / 2, corner->height() / 2});
  game.Drag(from, from - QPointF(60, 60));
  EXPECT_LT(cropper.frame->width(), 400);
  const double side = cropper.frame->width();
  game.Screenshot("avatar-crop");
  game.Turn();
  game.Screenshot("avatar-crop-landscape");
  game.Turn();
  ASSERT_TRUE(game.Tap("cropDone"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return !cropper.cropPanel->active(); }));
  EXPECT_NEAR(Player().avatar->texture().width(), side, 1);
  game.Screenshot("avatar-confirm");
  ASSERT_TRUE(game.Tap("uploadConfirmSend"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("uploadPanel"); }, 30));
  const QString after = GameData::Instance()->session.profileURL;
  EXPECT_NE(after, before);
  EXPECT_TRUE(after.contains("/content/avatars/")) << after.toStdString();
  EXPECT_TRUE(UserManagementController::Instance()->pictures()->IsProfileUploaded);
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("profilePicture"); }));
  game.Screenshot("avatar-profile");
  ASSERT_TRUE(game.Tap("profilePageBack"));
  game.Advance(1);

  ASSERT_TRUE(game.Tap("homeFeedback"));
  ASSERT_TRUE(game.Tap("feedbackStar4"));
  ASSERT_TRUE(game.Tap("feedbackSend"));
  EXPECT_TRUE(game.AdvanceUntil([&] { return game.Shows("feedbackThanks"); }, 30));
  game.TakeWarnings();
}

}  // namespace
}  // namespace km::testing
