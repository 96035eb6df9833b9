// The scorecard and the leaderboard online and then offline, a cropped avatar uploaded from the
// gallery, and feedback sent.

#include <gtest/gtest.h>

#include <QCameraDevice>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMediaDevices>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "accounts/server_pictures.h"
#include "accounts/user_management_controller.h"
#include "home/player_panels.h"
#include "home/shell.h"
#include "journeys/level_one.h"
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

TEST_F(ProfileJourney, PopUpsShieldTheHeaderAndTheScreenshotButtonsCoverNoControl) {
  Game game(Setup());
  ASSERT_NO_FATAL_FAILURE(SignInToHome(game));
  game.Advance(1);
  const QStringList home = {"homeSignOut", "homeFeedback",   "homeScorecard",
                            "homePlay",    "headerSettings", "headerName"};
  ASSERT_TRUE(game.Shows("screenshotOpen"));
  game.ExpectScreenshotsClearOf(home);
  ASSERT_TRUE(game.Tap("screenshotOpen"));
  game.Advance(0.5);
  game.ExpectScreenshotsClearOf(home);
  game.Turn();
  game.Advance(0.5);
  ASSERT_TRUE(game.Shows("landScreenshotCapture"));
  game.ExpectScreenshotsClearOf(home);
  game.Turn();
  game.Advance(0.5);

  // The screenshot buttons lie under a pop-up's dimming as the header does, whether the pop-up is the
  // home page's own or one drawn over every page.
  const auto shielded = [&](const char* button) {
    QQuickItem* shot = game.Find(button);
    ASSERT_TRUE(shot) << button;
    EXPECT_NE(game.CoverOf(shot), "") << button << " is not dimmed";
  };
  ASSERT_TRUE(game.Tap("homeSignOut"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("signOutNo"); }));
  shielded("screenshotCapture");
  ASSERT_TRUE(game.Tap("signOutNo"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("signOutConfirm"); }));

  // The profile form opened from the settings covers the header: its gear can't open the settings
  // again, nor from there a deletion under the form.
  ASSERT_TRUE(game.Tap("headerSettings"));
  ASSERT_TRUE(game.Tap("settingEditProfile"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("editSave"); }));
  game.Advance(1);
  game.Screenshot("profile-form-over-header");
  QQuickItem* gear = game.Find("headerSettings");
  ASSERT_TRUE(gear);
  game.TapAt(gear->mapToScene({gear->width() / 2, gear->height() / 2}));
  game.Advance(0.5);
  EXPECT_FALSE(game.Shows("settingPanel"));
  shielded("screenshotCapture");
  game.Back();  // what is on top goes first
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("editSave"); }));
  EXPECT_TRUE(game.Tap("headerSettings"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("settingClose"); }));
  ASSERT_TRUE(game.Tap("settingClose"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("settingPanel"); }));

  // The leaderboard's rows, upright and turned.
  ASSERT_TRUE(game.Tap("homeLeaderboard"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("leadRow0"); }, 30));
  game.Advance(1);
  game.ExpectScreenshotsClearOf({"leadRow0", "leaderboardPageBack"});
  game.Turn();
  game.Advance(1);
  game.Screenshot("leaderboard-turned");
  for (const char* group : {"leaderboardScreenshotOpen", "leaderboardScreenshotCapture"})
    if (QQuickItem* shot = game.Find(group)) {
      QQuickItem* row = game.Find("leadRow0");
      ASSERT_TRUE(row);
      EXPECT_FALSE(
          shot->mapRectToScene(shot->boundingRect()).intersects(row->mapRectToScene(row->boundingRect())))
          << group;
    }
  game.TakeWarnings();
}

TEST_F(ProfileJourney, ScorecardAndLeaderboardOnlineAndOfflineThenACroppedAvatarAndFeedback) {
  // The gallery holds one picture, wider than high.
  QImage picture(600, 400, QImage::Format_RGB32);
  picture.fill(QColor("#52AEE7"));
  ASSERT_TRUE(picture.save(gallery_.filePath("harbour.png")));
  // The mail composer writes down what it was handed, each argument ended by a zero byte.
  QTemporaryDir mail;
  const QString composer = mail.filePath("composer");
  {
    QFile script(composer);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s\\0' \"$@\" >> \"$(dirname \"$0\")/handed\"\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
  }
  GameSetup setup = Setup();
  setup.settings.emplace_back("gallery_folder", gallery_.path());
  setup.settings.emplace_back("mail_composer", composer);
  Game game(setup);
  ASSERT_NO_FATAL_FAILURE(SignInToHome(game));

  // Volume 1 level 1, cleared, its challenge shared, and back to the home page.
  ASSERT_NO_FATAL_FAILURE(StartLevelOne(game));
  ASSERT_NO_FATAL_FAILURE(PlayLevel(game, true));
  game.Advance(1);
  game.Screenshot("level-cleared");
  ASSERT_TRUE(game.Tap("clearShare"));
  ASSERT_TRUE(game.Tap("clearShare"));  // a second tap while the first share runs starts none
  QFile handed(mail.filePath("handed"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return handed.exists(); }));
  game.Advance(2);
  ASSERT_TRUE(handed.open(QIODevice::ReadOnly));
  const QList<QByteArray> arguments = handed.readAll().split('\0');
  ASSERT_EQ(arguments.size(), 8);  // one share: seven arguments and the empty end
  EXPECT_EQ(arguments[2], "I challenge you to beat my score in Keelmark.");
  const QString score = QString::number(GameData::Instance()->level.LevelScore);
  EXPECT_TRUE(arguments[4].startsWith(
      QStringLiteral("Play and beat my score %1 for Voyage 1 of Volume 1 in Keelmark.").arg(score).toUtf8()))
      << arguments[4].toStdString();
  EXPECT_TRUE(QImage(QString::fromUtf8(arguments[6])).width() > 0) << arguments[6].toStdString();
  ASSERT_TRUE(game.Tap("clearHome"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("level1"); }));
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(game.Tap("headerBack"));
    game.Advance(0.5);
  }
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("homePlay"); }));
  // Its attempt has reached the server before the scorecard asks for it.
  ASSERT_TRUE(game.AdvanceUntil(
      [&] {
        AttemptQueue& q = GameData::Instance()->queue();
        return q.firstquecount() == 0 && q.savingofflinedatacount() == 0;
      },
      30));

  QString levelCredits, ownCredits;
  for (bool offline : {false, true}) {
    SCOPED_TRACE(offline ? "in flight mode" : "online");
    game.SetFlightMode(offline);
    ASSERT_TRUE(game.Tap("homeProfile"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("profileRow0"); }));
    EXPECT_EQ(Player().profile->Dp->levels->count(),
              UserManagementController::Instance()->gd().tuning.LevelCountFromSerevr.value(0));
    // The level played is on the scorecard with its credits, the same from the cache.
    const QString credits = Player().profile->Dp->levels->get(0).value("creditsText").toString();
    EXPECT_GT(credits.toInt(), 0) << credits.toStdString();
    if (offline)
      EXPECT_EQ(credits, levelCredits);
    else
      levelCredits = credits;
    // The header counts them too, once the server's score card has been merged.
    EXPECT_TRUE(game.TextOf("headerCredits").contains(credits)) << game.TextOf("headerCredits").toStdString();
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
    // The player's own row is there with the level's credits; offline it comes back from the cache.
    QString own;
    for (const QVariantMap& row : Player().board->rows->All())
      if (row.value("own").toBool()) own = row.value("credits").toString();
    EXPECT_EQ(own.toDouble(), levelCredits.toDouble()) << own.toStdString();
    if (offline)
      EXPECT_EQ(own, ownCredits);
    else
      ownCredits = own;
    EXPECT_EQ(game.Shows("noInternetPanel"), offline);
    game.Screenshot(offline ? "leaderboard-offline" : "leaderboard");
    if (offline) {
      ASSERT_TRUE(game.Tap("noInternetClose"));
    }
    game.Advance(1);
    if (!offline) {
      game.Turn();
      game.Advance(1);
      game.Screenshot("leaderboard-landscape");
      game.Turn();
      game.Advance(1);
    }
    ASSERT_TRUE(game.Tap("leaderboardPageBack"));
    game.Advance(1);
  }
  game.SetFlightMode(false);

  // The avatar: picked from the gallery, cropped to a smaller frame, uploaded.
  const QString before = GameData::Instance()->session.profileURL;
  ASSERT_TRUE(game.Tap("homeProfile"));
  ASSERT_TRUE(game.Tap("profileChangePicture"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("uploadGallery"); }));
  game.Advance(0.5);
  game.Screenshot("avatar-choose");
  if (QMediaDevices::videoInputs().isEmpty()) {
    // No camera on this machine: the notice says so, and the gallery is still there.
    ASSERT_TRUE(game.Tap("uploadCamera"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("noCameraOk"); }));
    game.Advance(0.5);
    game.Screenshot("avatar-no-camera");
    ASSERT_TRUE(game.Tap("noCameraOk"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("noCamera"); }));
  }
  ASSERT_TRUE(game.Tap("uploadGallery"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("galleryPicture0"); }));
  game.Advance(0.5);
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
  // The header shows the new picture too.
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("headerPicture"); }));
  EXPECT_EQ(game.Find("headerPicture")->property("source"), game.Find("profilePicture")->property("source"));
  game.Screenshot("avatar-profile");
  ASSERT_TRUE(game.Tap("profilePageBack"));
  game.Advance(1);

  // A screenshot goes into the gallery's album of captures, named by the time it was taken.
  ASSERT_TRUE(game.Tap("screenshotOpen"));
  ASSERT_TRUE(game.Tap("screenshotCapture"));
  const QDir album(gallery_.filePath("Keelmark Captures"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return !album.entryList(QDir::Files).isEmpty(); }));
  const QStringList captures = album.entryList(QDir::Files);
  ASSERT_EQ(captures.size(), 1);
  EXPECT_TRUE(QRegularExpression("^Keelmark_Capture_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.png$")
                  .match(captures[0])
                  .hasMatch())
      << captures[0].toStdString();
  EXPECT_EQ(QImage(album.filePath(captures[0])).size(), game.app().window()->size());
  ASSERT_TRUE(game.Tap("screenshotClose"));
  EXPECT_TRUE(game.AdvanceUntil([&] { return game.Shows("screenshotOpen"); }));

  ASSERT_TRUE(game.Tap("homeFeedback"));
  ASSERT_TRUE(game.Tap("feedbackStar4"));
  ASSERT_TRUE(game.Tap("feedbackSend"));
  EXPECT_TRUE(game.AdvanceUntil([&] { return game.Shows("feedbackThanks"); }, 30));
  game.TakeWarnings();
}

}  // namespace
}  // namespace km::testing
