#include <gtest/gtest.h>

#include <mutex>

#include "accounts/login_form.h"
#include "accounts/user_management_controller.h"
#include "home/home_fixture.h"
#include "home/loading_panel.h"
#include "home/shell.h"
#include "platform/store.h"
#include "state/game_data.h"
#include "state/music_controller.h"
#include "state/sound_manager.h"
#include "state/store_arrays.h"
#include "support/game.h"
#include "support/loopback_server.h"

namespace km::testing {
namespace {

/// A learning server whose login answer names the volumes the test asks for.
struct VolumeServer {
  std::mutex mutex;
  std::string volumes =
      R"("1":{"volumeName":"Deck","levels":[{},{},{}]},"2":{"volumeName":"Engine","levels":[{}]})";
  km::test::LoopbackServer http{[this](httplib::Server& s) {
    s.Post("/v1/vrls-login", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard lock(mutex);
      res.set_content(R"({"token":"t","tokenExpiryDate":"31-12-2099","ifOldScorecardExist":"false",
        "userDetail":{"username":"cadet","profile":{"rank":"Bosun","IsEmailVarified":"true"}},
        "volume_config":{"cantakesc":"false",)" +
                          volumes + "}}",
                      "application/json");
    });
    s.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("{}", "text/plain"); });
    s.Get("//login/logoutser.php",
          [](const httplib::Request&, httplib::Response& res) { res.set_content("", "text/plain"); });
  }};
};

LoadingPanel& Page() { return *LoadingPanel::Instance(); }

class HomeFixture : public ::testing::Test {
 protected:
  void SignIn() { ASSERT_NO_FATAL_FAILURE(SignInByForm(game)); }
  void SignOut() {
    ASSERT_TRUE(game.Tap("homeSignOut"));
    ASSERT_TRUE(game.Tap("signOutYes"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginUserName"); }));
  }
  // Signs in, and from then on counts the shell's requests to quit in `quits`.
  void SignInCountingQuits() {
    SignIn();
    startscript& shell = Accounts().shell();
    QObject::connect(&shell, &startscript::quitRequested, &shell, [this] { ++quits; });
  }
  void OpenQuitConfirmation() {
    Accounts().shell().ShowQuitConfirmPanel();
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("quitYes"); }));
  }
  int quits = 0;
  VolumeServer server;
  Game game{OnServer(server.http.Url("/"))};
};

TEST_F(HomeFixture, LevelButtonsShowProgressAndOnlyAllowedReplays) {
  SignIn();
  Progress& p = Accounts().gd().progress;
  p.isLevClear_vol1 = {true, false, false};
  p.LevelAttempts = {2, 3, 0};
  Accounts().gd().tuning.CanPlayVol1Lev = {false, true, true};
  ASSERT_TRUE(game.Tap("homePlay"));
  ASSERT_TRUE(game.Tap("volume1"));
  const auto rows = Page().journey()->levels()->levels()->All();
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0]["look"], "cleared");
  EXPECT_EQ(rows[0]["interactable"], false);
  EXPECT_EQ(rows[1]["look"], "attempted");
  EXPECT_EQ(rows[1]["attempts"], 3);
  EXPECT_EQ(rows[2]["look"], "new");
  EXPECT_EQ(rows[2]["interactable"], true);
  EXPECT_EQ(game.TextOf("level2Status"), "0 credits · 3 tries");
  EXPECT_EQ(game.TextOf("level3Status"), "Not yet sailed");
  game.Screenshot("level-map-progress");

  // Starting a built-in level counts the attempt in the store, once per start.
  const int before = StoreArrays::GetIntArray(Accounts().store(), "LevelAttemps").value(1);
  Page().journey()->OnClkLevel(2);
  EXPECT_TRUE(game.Shows("loadingScene"));
  Page().journey()->OnClkLevel(2);
  EXPECT_EQ(StoreArrays::GetIntArray(Accounts().store(), "LevelAttemps").value(1), before + 2);
  game.Advance(1.2);  // the level's scene would load now; this build has none
  game.TakeWarnings();
}

TEST_F(HomeFixture, AVolumeTheNextConfigurationDropsIsHidden) {
  SignIn();
  ASSERT_TRUE(game.Tap("homePlay"));
  EXPECT_TRUE(game.Shows("volume2"));
  game.Back();
  game.Advance(2.1);
  SignOut();
  {
    std::lock_guard lock(server.mutex);
    server.volumes = R"("1":{"volumeName":"Deck","levels":[{},{}]})";
  }
  SignIn();
  ASSERT_TRUE(game.Tap("homePlay"));
  EXPECT_TRUE(game.Shows("volume1"));
  EXPECT_FALSE(game.Shows("volume2"));
}

TEST_F(HomeFixture, TheBackKeyActsOncePerPressAndItsPauseAlwaysEnds) {
  SignIn();
  Device& device = *game.app().device();
  // Held for three seconds, the key still counts once: the confirmation opens and nothing else.
  device.SetBackHeld(true);
  game.Advance(3);
  device.SetBackHeld(false);
  game.Advance(0.1);
  EXPECT_TRUE(game.Shows("signOutConfirm"));
  EXPECT_TRUE(game.Shows("homePlay"));

  // An account page in front swallows presses; the pause after the last action still ends.
  Page().OnClkNoSignOutButton();
  game.Advance(0.5);
  Accounts().shell().Loginpanel->SetActive(true);
  game.Back();
  Accounts().shell().Loginpanel->SetActive(false);
  game.Advance(2.1);
  game.Back();
  EXPECT_TRUE(game.Shows("signOutConfirm"));
  game.Back();  // within the pause: nothing
  EXPECT_TRUE(game.Shows("signOutConfirm"));
  game.Advance(2.1);
  game.Back();  // a later press confirms
  EXPECT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginUserName"); }));
  EXPECT_NE(Accounts().store().GetString("IsLogIn"), "true");
}

TEST_F(HomeFixture, TheBackKeyClosesPagesAndMapsBeforeAnythingElse) {
  SignIn();
  ASSERT_TRUE(game.Tap("homePlay"));
  ASSERT_TRUE(game.Tap("volume1"));
  Page().pages()->ShowAboutPanel();
  game.Back();
  EXPECT_FALSE(Page().pages()->aboutPanel->active() && Page().pages()->aboutPanel->opacity() > 0.99);
  EXPECT_TRUE(game.Shows("level1"));
  game.Advance(2.1);
  game.Back();
  EXPECT_TRUE(game.Shows("volume1"));
  game.Advance(2.1);
  game.Back();
  EXPECT_TRUE(game.Shows("homePlay"));
}

// The header's home button leaves the map, and a page over it, for the home page in one tap.
TEST_F(HomeFixture, TheHeadersHomeButtonGoesStraightHome) {
  SignIn();
  ASSERT_TRUE(game.Tap("homePlay"));
  ASSERT_TRUE(game.Tap("volume1"));
  Page().pages()->ShowAnnotationPanel();
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("annotationPage"); }));
  ASSERT_TRUE(game.Tap("headerHome"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("homePlay") && !game.Shows("annotationPage"); }));
  ASSERT_TRUE(game.Tap("homePlay"));
  EXPECT_TRUE(game.Shows("volume1"));
  EXPECT_FALSE(game.Shows("level1"));
}

// The settings switches mute what they name; the music stays muted on the home scene either way.
TEST_F(HomeFixture, TheSettingsSwitchesMuteEffectsAndMusic) {
  SignIn();
  SoundSource& effects = *SoundManager::Instance()->audioSource;
  SoundSource& music = *MusicController::Instance()->MusicaudioSource;
  EXPECT_FALSE(effects.mute());
  ASSERT_TRUE(game.Tap("headerSettings"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("settingSound"); }));
  ASSERT_TRUE(game.Tap("settingSound"));
  EXPECT_TRUE(effects.mute());
  EXPECT_EQ(Accounts().store().GetInt("IsSound"), 0);
  ASSERT_TRUE(game.Tap("settingSound"));
  EXPECT_FALSE(effects.mute());
  ASSERT_TRUE(game.Tap("settingMusic"));
  EXPECT_TRUE(music.mute());
  ASSERT_TRUE(game.Tap("settingMusic"));
  EXPECT_TRUE(music.mute()) << "no music on the home scene";
  EXPECT_FALSE(effects.mute());
}

// The quit confirmation's yes acts once per opening, by tap or by the back key; its no only closes.
TEST_F(HomeFixture, TheQuitConfirmationActsOncePerOpening) {
  ASSERT_NO_FATAL_FAILURE(SignInCountingQuits());
  startscript& shell = Accounts().shell();
  ASSERT_NO_FATAL_FAILURE(OpenQuitConfirmation());
  EXPECT_EQ(game.TextOf("quitConfirmBody"), "Your progress is saved on this device.");
  ASSERT_TRUE(game.Tap("quitNo"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("quitConfirm"); }));
  EXPECT_EQ(quits, 0);

  ASSERT_NO_FATAL_FAILURE(OpenQuitConfirmation());
  ASSERT_TRUE(game.Tap("quitYes"));
  shell.onClickYesQuitButton();
  EXPECT_EQ(quits, 1);

  shell.ShowQuitConfirmPanel();
  game.Back();
  EXPECT_EQ(quits, 2);
  EXPECT_TRUE(game.AdvanceUntil([&] { return !game.Shows("quitConfirm"); }));
}

// Enter on a confirmation whose last button signs out or leaves takes the safe choice; Enter on that
// button itself still takes it.
TEST_F(HomeFixture, EnterOnAConfirmationStaysUnlessItsButtonIsChosen) {
  ASSERT_NO_FATAL_FAILURE(SignInCountingQuits());
  ASSERT_NO_FATAL_FAILURE(OpenQuitConfirmation());
  game.Key(Qt::Key_Return);
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("quitConfirm"); }));
  EXPECT_EQ(quits, 0);

  ASSERT_TRUE(game.Tap("homeSignOut"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("signOutYes"); }));
  game.Key(Qt::Key_Return);
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("signOutConfirm"); }));
  EXPECT_TRUE(game.Shows("homePlay"));
  EXPECT_EQ(Accounts().store().GetString("IsLogIn"), "true");

  ASSERT_TRUE(game.Tap("homeSignOut"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("signOutYes"); }));
  game.Key(Qt::Key_Tab);
  game.Key(Qt::Key_Tab);
  ASSERT_TRUE(game.Find("signOutYes")->hasActiveFocus());
  game.Key(Qt::Key_Return);
  EXPECT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginUserName"); }));
}

}  // namespace
}  // namespace km::testing
