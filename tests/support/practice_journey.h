#pragma once
// Journeys against the practice server: it runs in the test's process on a free port, with a data
// folder of its own, and the game is set up to speak to it.

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <memory>

#include "server/practice_server.h"
#include "support/game.h"

namespace km::testing {

class PracticeJourney : public ::testing::Test {
 protected:
  void SetUp() override {
    server::ServerOptions options;
    options.port = 0;
    options.dataDir = serverDir_.path();
    options.deliver = [](const std::string&) {};
    options.contentDir = contentDir_;
    server_ = std::make_unique<server::PracticeServer>(options);
    const auto problem = server_->Start();
    ASSERT_FALSE(problem) << *problem;
  }

  /// The game on this server; give `dataDir` to start again on the same data.
  GameSetup Setup(const QString& dataDir = {}) const {
    GameSetup setup;
    setup.settings = {{"server", QString::fromStdString(server_->BaseAddress())}};
    setup.dataDir = dataDir;
    return setup;
  }

  /// Signs in from the login page as a player would and passes the first sign-in's tutorial.
  static void SignInToHome(Game& game, const QString& user = QStringLiteral("cadet"),
                           const QString& password = QStringLiteral("keelmark")) {
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginUserName"); }));
    ASSERT_TRUE(game.Tap("loginUserName"));
    game.Type(user);
    game.Key(Qt::Key_Tab);
    game.Type(password);
    game.Key(Qt::Key_Return);
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("homePlay"); }, 600));
    if (game.Shows("tutorialPage")) {
      ASSERT_TRUE(game.Tap("tutorialPageClose"));
      ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("tutorialPage"); }));
    }
  }

  QTemporaryDir serverDir_;
  /// The level archives the server hands out; none unless a fixture sets it before the set-up.
  QString contentDir_;
  std::unique_ptr<server::PracticeServer> server_;
};

}  // namespace km::testing
