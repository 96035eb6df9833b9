// The older download flows: a level scene's package download reported to the server, and one archive
// for a whole volume. Each is judged only after it has ended well and has the size the server gave.

#include <gtest/gtest.h>

#include <httplib.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <mutex>
#include <thread>

#include "content/asset_downloader.h"
#include "content/content_check.h"
#include "content/package_download.h"
#include "content/trial_setups.h"
#include "content/volume_download.h"
#include "content_fixture.h"
#include "hatchcover/question_data.h"
#include "platform/desktop/desktop_downloads.h"
#include "platform/device.h"
#include "platform/device_info.h"
#include "platform/engine.h"
#include "platform/http.h"
#include "platform/reachability.h"
#include "platform/store.h"
#include "state/connectivity.h"
#include "state/level_play.h"
#include "state/session.h"
#include "state/store_arrays.h"
#include "state/tuning.h"

namespace km {
namespace {

/// A loopback server for the archives, with a size it may misstate, downloads it may hold back, and
/// the tracking bodies it was sent.
struct Server {
  // The handlers run on the library's own threads, so what they share with the test is either
  // atomic or used under the lock.
  httplib::Server http;
  std::thread thread;
  int port = 0;
  std::mutex lock;
  std::map<std::string, std::string> files;  // path to bytes
  std::vector<std::string> tracked;
  // Set this before any file is asked for: it is a plain number that the handlers read on other
  // threads.
  long extraHeadBytes = 0;        // the size query names this many bytes more than the download
  std::atomic<bool> hold{false};  // downloads send nothing while set
  // Lets a held download finish when the server goes away, even if the test never cleared the
  // hold.
  std::atomic<bool> closing{false};

  Server() {
    http.Get("/",
             [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    // The library sends HEAD requests to the Get handlers too, so this one route answers both the
    // size query and the download. For "/files/QDRV2L01.zip" the captured name is "QDRV2L01.zip".
    http.Get(R"(/files/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard guard(lock);
      const auto found = files.find(req.matches[1]);
      if (found == files.end()) {
        res.status = 404;
        return;
      }
      if (req.method == "HEAD") {
        // Only the length of this filler matters, since a HEAD answer carries no body. With 100
        // extra, a file of 1000 bytes is announced as 1100.
        res.set_content(std::string(found->second.size() + std::size_t(extraHeadBytes), 'x'),
                        "application/zip");
        return;
      }
      // The provider runs after this handler has returned and released the lock, so it keeps its
      // own copy instead of a reference into the map.
      const std::string bytes = found->second;
      res.set_content_provider(bytes.size(), "application/zip",
                               [this, bytes](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                 // The lock is not held while waiting, so Put and Tracked still
                                 // work during a stalled download.
                                 while (hold && !closing)
                                   std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                 // Sends everything from the offset to the end in one write,
                                 // whatever length was asked for.
                                 sink.write(bytes.data() + offset, bytes.size() - offset);
                                 return true;
                               });
    });
    // The route must equal the path as the client sends it, double slash included; Base() already
    // ends in a slash.
    http.Post("//tesswebservice/qdr_downloadtrack.php",
              [this](const httplib::Request& req, httplib::Response& res) {
                std::lock_guard guard(lock);
                tracked.push_back(req.body);
                res.set_content(R"({"status":"success"})", "application/json");
              });
    // Binding before the thread starts makes the port known once the constructor returns, so
    // Base() can be used at once. The system picks a free port, so runs don't collide.
    port = http.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { http.listen_after_bind(); });
  }
  ~Server() {
    // The order matters: held downloads are let go first, then the server stops, then the thread
    // is joined. Without the flag a held provider would keep waiting, and the join could hang.
    closing = true;
    http.stop();
    thread.join();
  }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
  void Put(const std::string& name, const QByteArray& bytes) {
    std::lock_guard guard(lock);
    files[name] = bytes.toStdString();
  }
  // Returns a copy made under the lock, so the caller can walk it while more reports arrive.
  std::vector<std::string> Tracked() {
    std::lock_guard guard(lock);
    return tracked;
  }
};

/// The services both flows stand on, over one data folder.
struct Ground {
  // Members are made in this order because later ones take references to earlier ones, and
  // Connectivity needs the server's port. Destruction runs backwards, so the server outlives its
  // clients.
  Server server;
  QTemporaryDir data, scratch;
  Engine engine;
  Device device;
  Reachability reachability{device};
  QObject root;
  Http* http = new Http(engine, reachability, &root);
  DesktopDownloads downloads{*http, data.path()};
  Connectivity* connectivity = new Connectivity(engine, *http, QString::fromStdString(server.Base()), &root);
  KeyValueStore store{data.path() + "/store"};
  LevelInPlay level;
  Session session;
  Tuning tuning;
  ContentNames names{data.path(), 2, 1};

  Ground() {
    level.selectedVol = 2;
    level.selectedLev = 1;
    session.token = "tok";
    session.userId = "7";
    session.ApplicationVersion = "1.0.0";
    // Level 1 takes the first entry, which is why the tracking test expects "c21".
    tuning.LevelCourseIdArray = {"c21", "c22"};
    tuning.Vol2Lev_Asset_Url = {QString::fromStdString(server.Base()) + "files/V2AssetBundle"};
    engine.Awaken();
  }

  /// Steps frames of a tenth of a second; the watchdogs run on game time, so each frame also leaves the
  /// loopback server a few real milliseconds, as a phone's frame would.
  bool Run(const std::function<bool()>& done, double seconds = 60) {
    // The condition is checked before each step and once after the last. A condition that is never
    // true simply lets time pass: 3 seconds are 30 frames, at least 60 real milliseconds.
    for (int frame = 0; frame * 0.1 < seconds; ++frame) {
      if (done()) return true;
      engine.Step(0.1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
};

/// An archive of the older layout: the sealed package alone, at the top.
QByteArray PackageArchive(const QString& scratch) {
  // Three question groups, to match the three quiz rows that LevelScene writes.
  const auto sealed =
      package_cipher::Encrypt(test::PlainPackage(2, 1, 3).toStdString(), content_defaults::kPackageKeyText);
  const QString path = scratch + "/package.zip";
  EXPECT_FALSE(zip::Write(path, {{"QDRV2L01", *sealed}}, std::string(content_defaults::kArchivePassword),
                          zip::Protection::Traditional));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

/// The level scene with its loader and the older download beside it.
struct LevelScene {
  // The hooks capture this object's address, so it must stay where it was made while the scene
  // lives.
  Ground& g;
  QObject scene;
  std::size_t loaded = 0;
  // Each counts the calls of one hook, so a test notices a hook that fires twice as well as one
  // that stays silent.
  int confirm = 0, noNet = 0, noContent = 0, wrong = 0, home = 0;
  AssetDownloader* loader;
  PackageDownload* download;

  explicit LevelScene(Ground& ground) : g(ground) {
    // Made before the download, which takes a reference to it.
    loader = new AssetDownloader(
        g.engine, g.level, test::FileCipher(), g.data.path(), std::string(content_defaults::kPackageKeyText),
        {.IntegratVol2AssetBundle = [this](LoadedLevel& l) { loaded = l.levelObject->children().size(); }},
        &scene);
    download = new PackageDownload(g.engine, *loader,
                                   {*g.http, g.downloads, *g.connectivity, g.session, g.tuning, g.level},
                                   g.data.path(), std::string(content_defaults::kArchivePassword),
                                   std::string(content_defaults::kPackageKeyText),
                                   {.Showconfirmdownloadpopup = [this] { ++confirm; },
                                    .ShowNoNetPanel = [this] { ++noNet; },
                                    .ShowNoAssetBundlePanel = [this] { ++noContent; },
                                    .ShowSomethingWrong = [this] { ++wrong; },
                                    .OnClickHomeButton = [this] { ++home; }},
                                   &scene);
    // Given without ".zip", although the server holds the file as "QDRV2L01.zip".
    download->url = QString::fromStdString(g.server.Base()) + "files/QDRV2L01";
    g.engine.Awaken();
    g.engine.Step(0.02);  // the loader's first frame finds no package in the level folder
    // The quiz data comes with the level's own archive; the older flow brings the package only.
    const Json quiz = Json::array(
        {ToJson(QueData{.Defects = 1}), ToJson(QueData{.Defects = 1}), ToJson(QueData{.Defects = 1})});
    // Must use the same cipher the loader was given above. It is written after the loader's first
    // frame and before any test starts the download.
    test::WriteFile(g.names.quizFile, QByteArray::fromStdString(test::FileCipher().Encrypt(DumpJson(quiz))));
  }
};

TEST(PackageDownload, ConfirmedDownloadIsReportedUnpackedAndLoaded) {
  Ground g;
  g.server.Put("QDRV2L01.zip", PackageArchive(g.scratch.path()));
  LevelScene s(g);
  // This only asks for confirmation; the transfer waits for the confirming call below.
  s.download->StartDownload();
  EXPECT_EQ(s.confirm, 1);
  s.download->OnClkConfirmDownloadAsset();
  // The failure hooks end the wait too, so a broken download fails at once instead of using up the
  // 60 seconds.
  ASSERT_TRUE(g.Run([&] { return s.loaded > 0 || s.wrong || s.noContent; }));
  EXPECT_EQ(s.loaded, 3u);
  const auto tracked = g.server.Tracked();
  ASSERT_EQ(tracked.size(), 2u);
  const std::string deviceId = device_info::DeviceId(g.data.path()).toStdString();
  // The whole body is compared, so the order of the keys and the quoting of the numbers are part
  // of what is checked.
  EXPECT_EQ(tracked[0], R"({"is_download":"0","token":"tok","userid":"7","courseid":"c21","deviceid":")" +
                            deviceId + R"(","version":"1.0.0"})");
  // The 19 characters run from the opening brace to the comma after the flag. "0" is reported
  // first and "1" second.
  EXPECT_EQ(tracked[1].substr(0, 19), R"({"is_download":"1",)");
  const QString sealed = s.download->encryptedFilePath + "/QDRV2L01";
  EXPECT_TRUE(QFile::exists(sealed));
  EXPECT_TRUE(QDir(s.download->decryptedFilePath).isEmpty()) << "the plain copy outlives its loading";

  // The package on the device is decrypted again without the network.
  g.device.SetFlightMode(true);
  LevelScene again(g);
  again.download->StartDownload();
  // The sealed package is already in place, so nothing is asked and it goes straight to
  // decryption.
  EXPECT_EQ(again.confirm, 0);
  ASSERT_TRUE(g.Run([&] { return again.loaded > 0; }, 10));
}

TEST(PackageDownload, AFailedShortOrOfflineDownloadIsNotUnpacked) {
  struct Case {
    const char* name;
    bool serve, offline;
    long extraHeadBytes;
  };
  // "cut short" sends a whole, valid archive but announces 100 bytes more, so only the size
  // comparison can reject it. "offline" has a good archive waiting, so only the connection
  // decides.
  for (const Case& c : {Case{"missing", false, false, 0}, Case{"cut short", true, false, 100},
                        Case{"offline", true, true, 0}}) {
    SCOPED_TRACE(c.name);
    Ground g;
    if (c.serve) g.server.Put("QDRV2L01.zip", PackageArchive(g.scratch.path()));
    g.server.extraHeadBytes = c.extraHeadBytes;
    g.device.SetFlightMode(c.offline);
    LevelScene s(g);
    s.download->StartDownload();
    s.download->OnClkConfirmDownloadAsset();
    ASSERT_TRUE(g.Run([&] { return s.wrong || s.noNet || s.loaded; }));
    // Each failure reaches exactly one hook: no connection goes to the network panel, the other
    // two cases to the general one.
    EXPECT_EQ(s.noNet, c.offline ? 1 : 0);
    EXPECT_EQ(s.wrong, c.offline ? 0 : 1);
    EXPECT_EQ(s.loaded, 0u);
    EXPECT_FALSE(QFile::exists(s.download->archive));
    EXPECT_FALSE(QFile::exists(s.download->encryptedFilePath + "/QDRV2L01"));
    // A report that a download began is allowed, one that it finished is not. An empty list passes
    // as well.
    for (const std::string& body : g.server.Tracked())
      EXPECT_EQ(body.find(R"("is_download":"1")"), std::string::npos);
  }
}

TEST(PackageDownload, AStalledDownloadIsReportedAndCancelledToHome) {
  Ground g;
  g.server.Put("QDRV2L01.zip", PackageArchive(g.scratch.path()));
  // The size query is still answered while this is set; only the download's bytes are withheld.
  g.server.hold = true;
  LevelScene s(g);
  s.download->StartDownload();
  s.download->OnClkConfirmDownloadAsset();
  ASSERT_TRUE(g.Run([&] { return s.wrong > 0; }, 30));
  s.download->CancelDownload();
  EXPECT_EQ(s.home, 1);
  EXPECT_FALSE(QDir(s.download->packageFolder).exists());
  // The held bytes are released after the cancel, and 30 more frames run: a late arrival must not
  // bring the level up.
  g.server.hold = false;
  g.Run([] { return false; }, 3);
  EXPECT_EQ(s.loaded, 0u);
}

/// The home scene's content check and the whole-volume download beside it.
struct HomeScene {
  Ground& g;
  QObject scene;
  int started = 0;
  Volume2aseetdownload* check;
  VolumeDownload* volume;

  explicit HomeScene(Ground& ground) : g(ground) {
    check = new Volume2aseetdownload(g.engine, g.level, g.tuning, *g.http, g.downloads, g.reachability,
                                     g.data.path(), std::string(content_defaults::kArchivePassword),
                                     {.StartLeveltoPLay = [this] { ++started; }}, &scene);
    // Works through the check's panels, so the tests read its messages there. Both objects raise
    // the same counter, so a value of 1 means the level was started once in all.
    volume = new VolumeDownload(
        g.engine, *check, *g.http, g.downloads, *g.connectivity, g.store, g.data.path(),
        [this] { ++started; }, &scene);
    g.engine.Awaken();
  }
};

/// A whole volume's archive: its own folder and the first level's.
QByteArray VolumeArchive(const QString& scratch) {
  const QString level = scratch + "/level";
  QDir().mkpath(level);
  const QByteArray one = test::LevelArchive(2, 1, test::Damage::None, level);
  const QString copy = scratch + "/one.zip";
  test::WriteFile(copy, one);
  const QString unpacked = scratch + "/unpacked";
  // Unpacking a level archive and zipping its files again reuses their sealed bytes, so nothing
  // has to be encrypted anew here.
  EXPECT_FALSE(zip::ExtractAll(copy, unpacked, std::string(content_defaults::kArchivePassword)));
  // An entry whose name ends in a slash stands for a folder and carries no bytes.
  std::vector<zip::Entry> entries{{"V2AssetBundle/", ""}};
  for (const QString& name : {ContentNames::PackageName(2, 1), ContentNames::QuizName(2, 1)}) {
    QFile f(unpacked + "/V2L1AssetBundle/" + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    entries.push_back({("V2L1AssetBundle/" + name).toStdString(), f.readAll().toStdString()});
  }
  const QString path = scratch + "/volume.zip";
  EXPECT_FALSE(zip::Write(path, entries, std::string(content_defaults::kArchivePassword),
                          zip::Protection::Traditional));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

TEST(VolumeDownload, SizeFromTheServerIsKeptAndTheArchiveStartsTheLevel) {
  Ground g;
  const QByteArray archive = VolumeArchive(g.scratch.path());
  g.server.Put("V2AssetBundle.zip", archive);
  HomeScene h(g);
  h.volume->checkV2Assetfile();
  ASSERT_TRUE(g.Run([&] { return h.volume->serverFileSizeV2 > 0; }, 10));
  // The size is written to the store as well as the field, and the offline half below relies on
  // that.
  EXPECT_EQ(StoreArrays::GetLong(g.store, "serverFileSizeV2"), archive.size());
  h.volume->OnDWnldfirmDownloadAssetV2();
  ASSERT_TRUE(g.Run([&] { return h.started > 0 || h.check->ErrorPanel->active(); }));
  EXPECT_EQ(h.started, 1) << h.check->ErrorText->text().toStdString();
  EXPECT_TRUE(QFile::exists(g.names.quizFile));
  EXPECT_FALSE(h.check->loadingScn->active());

  // Offline the stored size still judges the archive: one of another length is deleted.
  test::WriteFile(h.volume->archive, archive.left(archive.size() - 10));
  g.device.SetFlightMode(true);
  // A new scene has a fresh VolumeDownload, so the size it judges by can only come from the store.
  HomeScene offline(g);
  offline.volume->checkV2Assetfile();
  ASSERT_TRUE(g.Run([&] { return !QFile::exists(offline.volume->archive); }, 10));
  EXPECT_EQ(offline.volume->serverFileSizeV2, archive.size());
  EXPECT_FALSE(QDir(offline.volume->folder).exists());
  // With the archive deleted and no connection there is nothing to unpack, so the attempt must end
  // in the no-internet panel.
  offline.volume->OnDWnldfirmDownloadAssetV2();
  ASSERT_TRUE(g.Run([&] { return offline.check->Nonetpanel->active(); }, 10));
}

TEST(VolumeDownload, AStalledDownloadIsInterruptedAndRemoved) {
  Ground g;
  g.server.Put("V2AssetBundle.zip", VolumeArchive(g.scratch.path()));
  g.server.hold = true;
  HomeScene h(g);
  h.volume->OnDWnldfirmDownloadAssetV2();
  // The wait allows 200 seconds of game time, against 30 in the level scene's stall test.
  ASSERT_TRUE(g.Run([&] { return h.check->Nonetpanel->active(); }, 200));
  EXPECT_EQ(h.check->DownloadPercent->text(), "Download Interrupted");
  EXPECT_FALSE(h.check->loadingScn->active());
  EXPECT_FALSE(QFile::exists(h.volume->archive));
  // Letting the bytes flow after the interruption must not start the level.
  g.server.hold = false;
  g.Run([] { return false; }, 2);
  EXPECT_EQ(h.started, 0);
}

TEST(TrialSetUps, ReadMultipleChoiceFileAndFillTheDemonstration) {
  QTemporaryDir data;
  // Asked before the file exists: a missing file gives an empty result.
  EXPECT_FALSE(LoadMCQQuestions(data.path()));
  test::WriteFile(data.path() + "/MCQDummyData",
                  R"({"questions":[{"id":"4","question":"Which pad?","correct_option":"b",
                      "options":[{"identifier":"a","text":"Steel"},{"identifier":"b","text":"Poly"}]}]})");
  const auto questions = LoadMCQQuestions(data.path());
  ASSERT_TRUE(questions);
  ASSERT_EQ(questions->size(), 1);
  // An index past the end gives a default option, so a short list fails this check instead of
  // crashing.
  EXPECT_EQ((*questions)[0].options.value(1).text, "Poly");

  Node hotspots("vol3lev4"), arrows("arrows");
  for (int i = 0; i < 5; ++i) hotspots.Add(QStringLiteral("l4_q%1").arg(i + 1));
  // One arrow for five hotspots. The 0 expected at the end is its place among the arrows; among
  // the hotspots "l4_q3" has index 2.
  arrows.Add("l4_q3");
  HatchCoverQueData demo;
  // Default-seeded, so each run draws the same numbers.
  std::mt19937 random;
  MakeVol3Lev4(demo, &hotspots, &arrows, random);
  EXPECT_EQ(demo.QueData.size(), 5);
  EXPECT_EQ(demo.QueHotspot.size(), 5);
  EXPECT_EQ(demo.ArrowFor("l4_q3"), 0);
}

}  // namespace
}  // namespace km
