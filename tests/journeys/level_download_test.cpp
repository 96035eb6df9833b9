// A Volume 2 level the device doesn't have yet: the player is told its size, confirms, watches the
// download, and the level's scene is asked for once the content is unpacked.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include "platform/engine.h"
#include "server/practice_server.h"
#include "support/game.h"

namespace km::testing {
namespace {

TEST(LevelDownload, ConfirmedSizeThenProgressThenTheLevelStarts) {
  QTemporaryDir serverDir;
  server::ServerOptions options;
  options.port = 0;
  options.dataDir = serverDir.path();
  options.contentDir = QStringLiteral(KEELMARK_CONTENT_DIR);
  options.deliver = [](const std::string&) {};
  server::PracticeServer server(options);
  const auto problem = server.Start();
  ASSERT_FALSE(problem) << *problem;

  GameSetup setup;
  setup.settings = {{"server", QString::fromStdString(server.BaseAddress())}};
  Game game(setup);
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginUserName"); }));
  game.Type("cadet");
  game.Key(Qt::Key_Tab);
  game.Type("keelmark");
  game.Key(Qt::Key_Return);
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("tutorialPageClose"); }, 600));
  ASSERT_TRUE(game.Tap("tutorialPageClose"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("tutorialPage"); }));
  ASSERT_TRUE(game.Tap("homePlay"));
  ASSERT_TRUE(game.Tap("volume2"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("level1"); }));

  // Declining leaves the map as it was; the next tap asks again.
  ASSERT_TRUE(game.Tap("level1"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("declineDownload"); }, 30));
  EXPECT_FALSE(game.Shows("loadingBar"));
  ASSERT_TRUE(game.Tap("declineDownload"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("confirmDownload"); }));
  ASSERT_TRUE(game.Tap("level1"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("confirmDownloadButton"); }, 30));
  const QFileInfo archive(QStringLiteral(KEELMARK_CONTENT_DIR "/AssetBundles/V2L1AssetBundle.zip"));
  ASSERT_TRUE(archive.exists());
  const QString size = QString::number(archive.size() / 1048576);
  EXPECT_TRUE(game.TextOf("confirmDownloadBody").contains(QStringLiteral("download %1 MB").arg(size)))
      << game.TextOf("confirmDownloadBody").toStdString();
  game.Advance(0.5);  // the panel's fade
  game.Screenshot("level-download-confirm");
  // The header over the map is shut with it: its way back leaves the confirmation and the map as they are.
  const QRectF back = game.Drawn("headerBack");
  ASSERT_FALSE(back.isEmpty());
  game.TapAt(back.center());
  game.Advance(0.5);
  EXPECT_TRUE(game.Shows("levelMap"));
  EXPECT_TRUE(game.Shows("confirmDownloadButton"));

  ASSERT_TRUE(game.Tap("confirmDownloadButton"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("contentProgress"); }));
  EXPECT_TRUE(game.TextOf("contentProgress").startsWith("Downloading"));
  game.Advance(0.3);
  game.Screenshot("level-download-progress");

  // The level starts once its content is unpacked: the loading screen, then the scene of build index 2.
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loadingScene"); }, 300));
  EXPECT_FALSE(game.Shows("contentError"));
  EXPECT_TRUE(QFile::exists(game.dataDir() + "/AssetBundle/V2L1AssetBundle/EncquizDataVol2Lev1.txt"));
  EXPECT_TRUE(game.AdvanceUntil([&] { return game.app().engine()->SceneName() == "Vol2_Levels"; }, 5));
}

}  // namespace
}  // namespace km::testing
