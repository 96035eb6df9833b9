#include <gtest/gtest.h>

#include <QQuickWindow>

#include "support/game.h"

namespace km::testing {
namespace {

// A new player's first screen is the login page; the splash under it stays hidden, so that its
// ring does not keep every frame drawing.
TEST(Start, OpensOnTheLoginPageUprightAndTurned) {
  Game game;
  EXPECT_EQ(game.app().engine()->SceneName(), "Home");
  EXPECT_TRUE(game.Shows("loginUserName"));
  EXPECT_FALSE(game.Shows("splash"));
  const QImage upright = game.Screenshot("login-portrait");
  EXPECT_EQ(upright.height(), 960);
  EXPECT_FALSE(game.app().device()->landscape());

  game.Turn();
  EXPECT_TRUE(game.app().device()->landscape());
  const QImage turned = game.Screenshot("login-landscape");
  EXPECT_GT(turned.width(), turned.height());
  EXPECT_TRUE(game.Shows("loginUserName"));
  EXPECT_FALSE(game.Shows("splash"));
}

TEST(Start, BackKeyCountsOncePerPress) {
  Game game;
  Device& device = *game.app().device();
  device.SetBackHeld(true);
  EXPECT_TRUE(device.BackPressed());
  game.Advance(0.5);  // held for many frames
  EXPECT_FALSE(device.BackPressed());
  device.SetBackHeld(false);
  device.SetBackHeld(true);
  EXPECT_TRUE(device.BackPressed());
}

TEST(Start, FlightModeKeyTogglesItAndTheWindowTitleSaysSo) {
  Game game;
  QQuickWindow& window = *game.app().window();
  EXPECT_EQ(window.title(), "Keelmark");
  game.Key(Qt::Key_F6);
  EXPECT_TRUE(game.app().device()->flightMode());
  EXPECT_EQ(window.title(), "Keelmark: flight mode");
  game.Key(Qt::Key_F6);
  EXPECT_FALSE(game.app().device()->flightMode());
  EXPECT_EQ(window.title(), "Keelmark");
}

}  // namespace
}  // namespace km::testing
