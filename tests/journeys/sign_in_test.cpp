#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>

#include "server/practice_server.h"
#include "support/game.h"
#include "support/practice_journey.h"

namespace km::testing {
namespace {

/// The practice server on a free port, with a data folder of its own.
class PracticeServerFixture : public PracticeJourney {
 protected:
  static bool Focused(Game& game, const QString& name) {
    QQuickItem* item = game.Find(name);
    QQuickItem* focus = item ? item->window()->activeFocusItem() : nullptr;
    return focus && (focus == item || item->isAncestorOf(focus));
  }
  static void SignIn(Game& game, const QString& user, const QString& password) {
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginUserName"); }));
    EXPECT_TRUE(Focused(game, "loginUserName"));
    game.Type(user);
    game.Key(Qt::Key_Tab);
    EXPECT_TRUE(Focused(game, "loginPassword"));
    game.Type(password);
    game.Key(Qt::Key_Return);
  }

  QTemporaryDir gameDir_;
};

TEST_F(PracticeServerFixture, SignsInRemembersAndSignsInOfflineWithTheRightPasswordOnly) {
  {
    Game game(Setup(gameDir_.path()));
    SignIn(game, "cadet", "keelmark");
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("homePlay"); }, 600));
    EXPECT_FALSE(game.Shows("loadingBar"));
    // A first sign-in opens the tutorial: every page says something of its own.
    ASSERT_TRUE(game.Shows("tutorialPage"));
    QStringList seen;
    for (int page = 0; page < 19; ++page) {
      seen.append(game.TextOf("tutorialPageBody"));
      if (page == 3) game.Screenshot("tutorial");
      if (page < 18) {
        ASSERT_TRUE(game.Tap("tutorialPageRight"));
      }
    }
    EXPECT_FALSE(game.Find("tutorialPageRight")->isEnabled());  // the last page has no next
    EXPECT_EQ(seen.size(), 19);
    EXPECT_EQ(QSet<QString>(seen.begin(), seen.end()).size(), 19);
    ASSERT_TRUE(game.Tap("tutorialPageClose"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("tutorialPage"); }));
    game.Screenshot("home-page");

    // The volumes the server configured, and a level map coloured by progress.
    ASSERT_TRUE(game.Tap("homePlay"));
    ASSERT_TRUE(game.Shows("volume1"));
    game.Screenshot("volumes");
    ASSERT_TRUE(game.Tap("volume1"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("level1"); }));
    game.Screenshot("level-map");
    game.Back();
    EXPECT_TRUE(game.Shows("volume1"));
    EXPECT_FALSE(game.Shows("level1"));

    // The fourth volume has one level, and its tap only tells what is coming.
    game.Advance(2.1);
    ASSERT_TRUE(game.Tap("volume4"));
    ASSERT_TRUE(game.Tap("level1"));
    EXPECT_TRUE(game.AdvanceUntil([&] { return game.Shows("comingSoonClose"); }));
    EXPECT_EQ(game.app().engine()->SceneName(), "Home");
  }
  {
    // The next start needs no sign-in.
    Game game(Setup(gameDir_.path()));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("homePlay"); }));
    EXPECT_FALSE(game.Shows("loginUserName"));

    // Sign out: the login page, and the session is gone from the store.
    ASSERT_TRUE(game.Tap("homeSignOut"));
    ASSERT_TRUE(game.Tap("signOutYes"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginUserName"); }));

    // In flight mode a wrong password does not sign in, the right one does.
    game.SetFlightMode(true);
    SignIn(game, "cadet", "wrong");
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.TextOf("loginError") == "Incorrect Password"; }, 30));
    EXPECT_FALSE(game.Shows("homePlay"));
    EXPECT_FALSE(game.Shows("loadingBar"));
    game.Screenshot("offline-wrong-password");

    ASSERT_TRUE(game.Tap("loginPassword"));
    for (int i = 0; i < 5; ++i) game.Key(Qt::Key_Backspace);
    game.Type("keelmark");
    game.Key(Qt::Key_Return);
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("homePlay"); }, 30));
  }
}

TEST_F(PracticeServerFixture, TheMainScreensFitPhoneAndTabletUprightAndTurned) {
  struct Size {
    const char* name = nullptr;
    QSize window;
    bool turn = false;
  };
  const Size sizes[] = {{"phone", {443, 960}, false},
                        {"phone-turned", {443, 960}, true},
                        {"tablet", {768, 1024}, false},
                        {"tablet-turned", {768, 1024}, true}};
  for (const Size& size : sizes) {
    SCOPED_TRACE(size.name);
    // One device throughout: the server lets an account sign in on one device at a time.
    GameSetup setup = Setup(gameDir_.path());
    setup.window = size.window;
    Game game(setup);
    if (size.turn) game.Turn();
    // Every control a screen offers lies whole inside the window.
    auto inside = [&](const QString& name) {
      QQuickItem* item = game.Find(name);
      if (!item) return false;
      const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
      return QRectF(QPointF(0, 0), QSizeF(item->window()->size())).adjusted(-1, -1, 1, 1).contains(box);
    };
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginSignIn"); }));
    for (const char* name : {"loginUserName", "loginPassword", "loginSignIn"})
      EXPECT_TRUE(inside(name)) << name;
    game.Screenshot(QStringLiteral("login-") + size.name);
    SignIn(game, "cadet", "keelmark");
    // Only the account's first sign-in opens the tutorial.
    ASSERT_TRUE(
        game.AdvanceUntil([&] { return game.Shows("tutorialPageClose") || game.Shows("homePlay"); }, 600));
    if (game.Shows("tutorialPageClose")) {
      for (const char* name : {"tutorialPageLeft", "tutorialPageClose", "tutorialPageRight"})
        EXPECT_TRUE(inside(name)) << name;
      ASSERT_TRUE(game.Tap("tutorialPageClose"));
    }
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("homePlay") && !game.Shows("tutorialPage"); }));
    for (const char* name : {"homePlay", "homeRules", "homeSignOut", "headerSettings"})
      EXPECT_TRUE(inside(name)) << name;
    game.Screenshot(QStringLiteral("home-") + size.name);
    // The settings switch flips the stored value and shows it.
    ASSERT_TRUE(game.Tap("headerSettings"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("settingSound"); }));
    EXPECT_TRUE(inside("settingSound"));
    const bool sound = game.Find("settingSound")->property("checked").toBool();
    ASSERT_TRUE(game.Tap("settingSound"));
    EXPECT_NE(game.Find("settingSound")->property("checked").toBool(), sound);
    game.Advance(0.3);
    game.Screenshot(QStringLiteral("settings-") + size.name);
    ASSERT_TRUE(game.Tap("settingClose"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("settingPanel"); }));
    ASSERT_TRUE(game.Tap("homePlay"));
    ASSERT_TRUE(game.Tap("volume1"));
    EXPECT_TRUE(inside("level1"));
    game.Screenshot(QStringLiteral("map-") + size.name);
    game.Back();
    game.Advance(2.1);
    game.Back();
    ASSERT_TRUE(game.Tap("homeSignOut"));
    ASSERT_TRUE(game.Tap("signOutYes"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginSignIn"); }));
    // The next person finds the cursor in the user name, not where the last one left it.
    EXPECT_TRUE(Focused(game, "loginUserName"));
  }
}

}  // namespace
}  // namespace km::testing
