// A level tap against the practice server: size, confirmation, download, extraction, then the level
// scene's decryption and loading; damaged archives end in a message and a good second try.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <thread>

#include "content/asset_downloader.h"
#include "content/content_check.h"
#include "content_fixture.h"
#include "platform/desktop/desktop_downloads.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/http.h"
#include "platform/reachability.h"
#include "server/practice_server.h"
#include "state/level_play.h"
#include "state/tuning.h"

namespace km {
namespace {

using test::Damage;

/// The home scene's content check and a level scene's loader over one data folder and one server.
struct Flow {
  QTemporaryDir serverDir, levels, data, scratch;
  server::PracticeServer server{Options()};
  Engine engine;
  Device device;
  Reachability reachability{device};
  QObject root;
  Http* http = new Http(engine, reachability, &root);
  DesktopDownloads downloads{*http, data.path()};
  LevelInPlay level;
  Tuning tuning;
  ContentNames names{data.path(), 2, 1};
  int started = 0;
  Volume2aseetdownload* check = nullptr;
  std::size_t loadedQuestions = 0;
  std::shared_ptr<const LevelPictures> pictures;

  server::ServerOptions Options() const {
    server::ServerOptions options;
    options.port = 0;
    options.dataDir = serverDir.path();
    options.contentDir = levels.path();
    return options;
  }

  Flow() {
    EXPECT_FALSE(server.Start());
    level.selectedVol = 2;
    level.selectedLev = 1;
    tuning.Vol2Lev_Asset_Url = QStringList(10, QString());
    tuning.Vol2Lev_Asset_Url[0] =
        QString::fromStdString(server.BaseAddress()) + "content/AssetBundles_1_0_0/V2L1AssetBundle.zip";
    tuning.VolumeNameFromServer = {"Deck", "Engine", "Hatch"};
    check = new Volume2aseetdownload(engine, level, tuning, *http, downloads, reachability, data.path(),
                                     std::string(content_defaults::kArchivePassword),
                                     {.StartLeveltoPLay = [this] { ++started; }}, &root);
    engine.Awaken();
  }
  ~Flow() { server.Stop(); }

  void Serve(const QByteArray& bytes) {
    test::WriteFile(levels.path() + "/AssetBundles/V2L1AssetBundle.zip", bytes);
  }

  /// Steps frames of a tenth of a second until `done`, at most `seconds` of game time; the short pause
  /// lets the server's thread answer.
  bool Run(const std::function<bool()>& done, double seconds = 120) {
    for (int frame = 0; frame * 0.1 < seconds; ++frame) {
      if (done()) return true;
      engine.Step(0.1);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return done();
  }

  /// Taps the level and confirms the download; true once the level starts or a message shows.
  bool TapAndConfirm() {
    const int before = started;
    check->onclkvolumefordownloadcheck();
    if (!Run(
            [&] { return check->ConfirmDwnld->active() || check->ErrorPanel->active() || started > before; }))
      return false;
    if (check->ConfirmDwnld->active()) check->OnClkConfirmDownloadAssetV2();
    return Run([&] { return check->ErrorPanel->active() || started > before; });
  }

  /// The level scene: its loader's outcome, loaded or a message.
  AssetDownloader* LevelScene(QObject* scene) {
    auto* loader = new AssetDownloader(engine, level, test::FileCipher(), data.path(),
                                       std::string(content_defaults::kPackageKeyText),
                                       {.IntegratVol2AssetBundle =
                                            [this](LoadedLevel& l) {
                                              loadedQuestions = l.levelObject->children().size();
                                              pictures = l.pictures;
                                            }},
                                       scene);
    engine.Awaken();
    return loader;
  }
};

TEST(ContentFlow, DamagedArchivesEndInAMessageAndTheSecondTryPlays) {
  for (Damage damage : {Damage::CutShort, Damage::WrongPassword, Damage::WrongKey, Damage::ShortQuizData}) {
    SCOPED_TRACE(int(damage));
    Flow flow;
    flow.Serve(test::LevelArchive(2, 1, damage, flow.scratch.path()));
    ASSERT_TRUE(flow.TapAndConfirm());
    QString message;
    if (flow.check->ErrorPanel->active()) {  // found when unpacking
      EXPECT_EQ(flow.started, 0);
      EXPECT_FALSE(flow.check->loadingScn->active());
      message = flow.check->ErrorText->text();
      flow.check->HideErrorPanel();
      ASSERT_TRUE(flow.Run([&] { return !flow.check->ErrorPanel->active(); }, 2));
    } else {  // found in the level scene
      QObject scene;
      AssetDownloader* loader = flow.LevelScene(&scene);
      ASSERT_TRUE(flow.Run([&] { return loader->ContentErrorPanel->active(); }, 30));
      EXPECT_FALSE(loader->loadingScn->active());
      EXPECT_EQ(flow.loadedQuestions, 0u);
      message = loader->ContentErrorText->text();
      EXPECT_FALSE(QFile::exists(flow.names.decryptedPackage));
    }
    EXPECT_FALSE(message.isEmpty());
    EXPECT_FALSE(QFile::exists(flow.names.destinationFile)) << "the damaged archive stays";
    EXPECT_FALSE(QDir(flow.names.extractedfilepath).exists());

    flow.Serve(test::LevelArchive(2, 1, Damage::None, flow.scratch.path()));
    const int before = flow.started;
    ASSERT_TRUE(flow.TapAndConfirm());
    ASSERT_EQ(flow.started, before + 1) << flow.check->ErrorText->text().toStdString();
    QObject scene;
    AssetDownloader* loader = flow.LevelScene(&scene);
    ASSERT_TRUE(
        flow.Run([&] { return flow.loadedQuestions > 0 || loader->ContentErrorPanel->active(); }, 30));
    EXPECT_EQ(flow.loadedQuestions, 3u);
    EXPECT_FALSE(flow.pictures->Image("q2.png").isNull());
    EXPECT_FALSE(QFile::exists(flow.names.decryptedPackage)) << "the plain package outlives its loading";
    EXPECT_TRUE(QFile::exists(flow.names.encryptedPackage));
  }
}

TEST(ContentFlow, SizeQueryNamesWholeMegabytesAndFailuresShowTheirPanel) {
  Flow flow;
  flow.Serve(QByteArray(1572864, 'x'));
  flow.check->onclkvolumefordownloadcheck();
  ASSERT_TRUE(flow.Run([&] { return flow.check->ConfirmDwnld->active(); }));
  EXPECT_EQ(flow.check->conformDownloadText->text(),
            "You are about to download 1 MB of data. Please confirm to start.");
  // A second answer while the confirmation shows leaves it as it is.
  flow.check->onclkvolumefordownloadcheck();
  flow.Run([] { return false; }, 3);
  EXPECT_TRUE(flow.check->ConfirmDwnld->active());
  flow.check->OnClkDeclineDownload();

  // No address for the level: it says so.
  flow.tuning.Vol2Lev_Asset_Url[0].clear();
  flow.check->onclkvolumefordownloadcheck();
  EXPECT_TRUE(flow.check->ErrorPanel->active());
  flow.check->HideErrorPanel();
  flow.Run([&] { return !flow.check->ErrorPanel->active(); }, 2);

  // No archive and no connection: the no-internet panel, not the error panel.
  flow.tuning.Vol2Lev_Asset_Url[0] = "http://127.0.0.1:1/content/AssetBundles/V2L1AssetBundle.zip";
  flow.device.SetFlightMode(true);
  flow.check->onclkvolumefordownloadcheck();
  ASSERT_TRUE(flow.Run([&] { return flow.check->Nonetpanel->active(); }, 10));
  EXPECT_FALSE(flow.check->ErrorPanel->active());
}

TEST(ContentFlow, AnArchiveOnTheDeviceIsUnpackedAgainWithoutNetwork) {
  Flow flow;
  flow.Serve(test::LevelArchive(2, 1, Damage::None, flow.scratch.path()));
  ASSERT_TRUE(flow.TapAndConfirm());
  ASSERT_EQ(flow.started, 1);
  // A restart deletes the level folders; in flight mode the level starts from its archive.
  QDir(flow.names.extractedfilepath).removeRecursively();
  flow.device.SetFlightMode(true);
  flow.check->onclkvolumefordownloadcheck();
  ASSERT_TRUE(flow.Run([&] { return flow.started == 2; }, 10));
  EXPECT_FALSE(flow.check->ConfirmDwnld->active());
  EXPECT_TRUE(QFile::exists(flow.names.quizFile));
}

TEST(ContentFlow, LeavingTheSceneDuringDecryptionLeavesNoPlainCopy) {
  Flow flow;
  // A package large enough that the worker is still writing when the scene goes.
  const std::string plain(48 << 20, 'p');
  test::WriteFile(flow.names.encryptedPackage, QByteArray::fromStdString(*package_cipher::Encrypt(
                                                   plain, content_defaults::kPackageKeyText)));
  {
    QObject scene;
    AssetDownloader* loader = flow.LevelScene(&scene);
    flow.engine.Step(0.02);  // the first frame starts the worker
    EXPECT_TRUE(loader->decryptStart);
    // Once the plain copy has begun, whichever side ends last must delete it.
    ASSERT_TRUE(flow.Run([&] { return QFile::exists(flow.names.decryptedPackage); }, 60));
  }
  EXPECT_TRUE(flow.Run([&] { return !QFile::exists(flow.names.decryptedPackage); }, 600));
}

}  // namespace
}  // namespace km
