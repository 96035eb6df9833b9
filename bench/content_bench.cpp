// Level content on a 50 MB package: decryption against `openssl enc -d` on the same file, in constant
// memory, and the longest frame while a level's archive is extracted and its package decrypted and
// loaded.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>

#include "content/asset_downloader.h"
#include "content/content_check.h"
#include "content/content_defaults.h"
#include "content/content_names.h"
#include "content/content_package.h"
#include "content/package_cipher.h"
#include "content/quiz_data.h"
#include "platform/desktop/desktop_downloads.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/http.h"
#include "platform/reachability.h"
#include "platform/zip.h"
#include "state/ciphers.h"
#include "state/file_cipher.h"
#include "state/level_play.h"
#include "state/tuning.h"

namespace km {
namespace {

// Measures a level's content in two ways: the speed and memory of decrypting a sealed package, and
// the longest engine frame while a level is unpacked and loaded. The first benchmark runs openssl
// and the program's own decryption in turn on one random file, and reads the memory peak from
// /proc. The second builds an archive once, then in each iteration writes it to the device folder,
// lets the download check extract it and has the asset loader read the result, so extraction must
// succeed before loading starts. Results beyond the limits below are reported as benchmark errors.
constexpr qint64 kPackageBytes = 50 << 20;
constexpr double kOpensslShare = 70;  // per cent of openssl's speed, at least
constexpr double kMemoryMB = 8;       // the decryption's own memory, at most
constexpr double kFrameMs = 50;       // the longest frame, at most

// Takes the process's peak resident size from its VmHWM line: the six characters of the label are
// cut, the padding trimmed and the unit dropped, so "VmHWM:   40960 kB" gives 40960. The result is
// 0 where the file can't be opened or has no such line.
long ResidentPeakKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
  return 0;
}

/// Starts the peak resident size afresh, so that what follows is measured alone.
void ResetPeak() {
  // Writing 5 here makes Linux lower the peak to the present resident size. The peak otherwise
  // only rises, so an earlier high mark would hide what comes next. The byte goes out at the
  // latest when `clear` closes on return, before the caller reads the peak.
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

/// A file of random bytes, written a megabyte at a time.
void WriteRandom(const QString& path, qint64 bytes) {
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  // The buffer can stay uninitialized because it is filled completely before each write: 1048576
  // bytes are 262144 values of four bytes.
  QByteArray chunk(1 << 20, Qt::Uninitialized);
  for (qint64 done = 0; done < bytes; done += chunk.size()) {
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(chunk.data()), chunk.size() / 4);
    // The last write is cut to what remains, so a size that is no multiple of a megabyte still
    // comes out exact.
    file.write(chunk.constData(), std::min<qint64>(chunk.size(), bytes - done));
  }
}

double Seconds(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e9; }

void BM_DecryptPackage(benchmark::State& state) {
  QTemporaryDir dir;
  const QString plain = dir.path() + "/plain", sealed = dir.path() + "/sealed", out = dir.path() + "/out";
  WriteRandom(plain, kPackageBytes);
  // A true result from EncryptFile, as from DecryptFile below, means failure.
  if (package_cipher::EncryptFile(plain, sealed, content_defaults::kPackageKeyText))
    return state.SkipWithError("the package could not be sealed");
  // Kept as raw bytes here and turned into hex digits for the command line, the form in which
  // openssl takes -K and -iv.
  const QByteArray key = QByteArray::fromStdString(*package_cipher::KeyOf(content_defaults::kPackageKeyText));
  double ours = 0, theirs = 0, memory = 0;
  for ([[maybe_unused]] auto _ : state) {
    QElapsedTimer timer;
    // The openssl time covers starting the process, reading the sealed file and writing the
    // output.
    timer.start();
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), {"enc", "-d", "-aes-128-cbc", "-K", key.toHex(), "-iv",
                                              key.toHex(), "-in", sealed, "-out", out});
    // The exit code is asked for only once the process has finished; a failed start or a run of
    // over a minute ends the benchmark with an error.
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
      return state.SkipWithError("openssl enc -d did not run");
    theirs += Seconds(timer);
    // Removing the output makes both sides create their file anew.
    QFile::remove(out);

    ResetPeak();
    // Read after the reset, so it stands for the memory in use before decrypting; the timer
    // restarts afterwards, which keeps this reading out of the measured time.
    const long before = ResidentPeakKilobytes();
    timer.restart();
    if (package_cipher::DecryptFile(sealed, out, content_defaults::kPackageKeyText))
      return state.SkipWithError("the package did not decrypt");
    ours += Seconds(timer);
    // The largest of the iterations counts. A peak going from 40960 to 45056 kB gives 4 MB.
    memory = std::max(memory, double(ResidentPeakKilobytes() - before) / 1024.0);
    QFile::remove(out);
  }
  const auto n = double(state.iterations());
  // Speed is the inverse of time, hence openssl's time on top: 100 ms against our 125 ms is 80 per
  // cent. Both sums cover the same iterations, so totals serve as well as means.
  const double share = 100.0 * theirs / ours;
  state.counters["ours_ms"] = 1000 * ours / n;
  state.counters["baseline_openssl_ms"] = 1000 * theirs / n;
  state.counters["speed_pct_of_openssl"] = share;
  state.counters["target_pct_min"] = kOpensslShare;
  state.counters["memory_MB"] = memory;
  state.counters["target_memory_MB_max"] = kMemoryMB;
  // One error is reported at most, and a miss in speed goes before a miss in memory.
  if (share < kOpensslShare)
    state.SkipWithError(("decryption at " + std::to_string(share) + "% of openssl's speed (" +
                         std::to_string(1000 * ours / n) + " ms against " +
                         std::to_string(1000 * theirs / n) + " ms): below the target of 70%")
                            .c_str());
  else if (memory > kMemoryMB)
    state.SkipWithError(
        ("decryption took " + std::to_string(memory) + " MB: more than the target of 8").c_str());
}
BENCHMARK(BM_DecryptPackage)->Iterations(3)->Unit(benchmark::kMillisecond);

/// A level whose package holds about 50 MB of pictures.
struct BigLevel {
  // Declaration order keeps the references valid: the engine, device and reachability exist before
  // `http` is made. `root` owns `http` and is destroyed before them, while `downloads`, which
  // refers to `http`, goes earlier still.
  QTemporaryDir data, scratch;
  Engine engine;
  Device device;
  Reachability reachability{device};
  QObject root;
  Http* http = new Http(engine, reachability, &root);
  DesktopDownloads downloads{*http, data.path()};
  LevelInPlay level;
  Tuning tuning;
  Encryption fileCipher{cipher_defaults::kFileKeyText, cipher_defaults::kFileSaltHex};
  ContentNames names{data.path(), 2, 1};
  QByteArray archive;

  BigLevel() {
    // Volume and level must agree with the 2 and 1 given to `names` and to the folder and quiz
    // names below, or the level would be sought under other names than the archive holds.
    level.selectedVol = 2;
    level.selectedLev = 1;
    // One noisy picture of about 2 MB, stored under as many names as make 50 MB.
    QImage noise(1024, 680, QImage::Format_RGB32);
    // A pixel of this format takes four bytes, so a row is `width` values of 32 bits. Random
    // pixels hardly compress, which keeps the PNG near 1024 x 680 x 3 bytes, about 2 MB.
    for (int y = 0; y < noise.height(); ++y)
      QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(noise.scanLine(y)), noise.width());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    noise.save(&buffer, "PNG", 0);
    // The division rounds down and the one added carries the total past 50 MB: a picture of
    // 2090000 bytes gives 25 + 1 = 26 questions.
    const int questions = int(kPackageBytes / png.size()) + 1;
    Node object(names.colliderString);
    QStringList sprites;
    PackageWriter package;
    for (int i = 0; i < questions; ++i) {
      // The group's name is the same "Q1", "Q2" and so on that the quiz entries below carry as
      // their ids, and the sprite list follows the same order.
      Node* group = object.Add(QStringLiteral("Q%1").arg(i + 1));
      group->shapes.push_back({.kind = HitShape::Kind::Circle, .radius = 1});
      sprites << QStringLiteral("q%1.png").arg(i + 1);
      (void)package.AddPicture(sprites.back(), png);
    }
    package.AddObject(object.name, object, {{QStringLiteral("quesSprite"), sprites}});
    Json quiz = Json::array();
    for (int i = 0; i < questions; ++i)
      quiz.push_back(ToJson(QueData{.quesId = QStringLiteral("Q%1").arg(i + 1), .Defects = 1}));
    // Both entries lie under this folder inside the archive. The package and the quiz are
    // encrypted separately, with different ciphers, before the archive adds its own password.
    const QString folder = ContentNames::FolderName(2, 1);
    const QString path = scratch.path() + "/level.zip";
    (void)zip::Write(
        path,
        {{(folder + "/" + names.assetBundleName).toStdString(),
          *package_cipher::Encrypt(package.Bytes().toStdString(), content_defaults::kPackageKeyText)},
         {(folder + "/" + ContentNames::QuizName(2, 1)).toStdString(), fileCipher.Encrypt(DumpJson(quiz))}},
        std::string(content_defaults::kArchivePassword), zip::Protection::Traditional);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    // Held in memory so that the iterations can write the same archive again without building it
    // anew.
    archive = file.readAll();
    engine.Awaken();
  }

  /// Steps frames of 1/60 s until `done`, at most a minute of real time, since the worker runs in real
  /// time; returns the longest frame in milliseconds.
  double LongestFrame(const std::function<bool()>& done) {
    // Steps follow one another without a pause, and only the step itself is timed. Running into
    // the minute's limit returns normally too, so the caller has to check whether its work was
    // done.
    double longest = 0;
    QElapsedTimer limit;
    limit.start();
    while (!done() && limit.elapsed() < 60000) {
      QElapsedTimer timer;
      timer.start();
      engine.Step(1.0 / 60);
      longest = std::max(longest, double(timer.nsecsElapsed()) / 1e6);
    }
    return longest;
  }
};

void BM_LevelContentFrames(benchmark::State& state) {
  BigLevel level;
  double extraction = 0, loading = 0;
  for ([[maybe_unused]] auto _ : state) {
    // The archive is on the device and its folder is not: the tap extracts it, a slice a frame.
    QDir(level.names.moduleFilePath).removeRecursively();
    // The folder is made again empty, so nothing extracted by an earlier iteration can spare this
    // one the work.
    QDir().mkpath(level.names.moduleFilePath);
    QFile file(level.names.destinationFile);
    file.open(QIODevice::WriteOnly);
    file.write(level.archive);
    // Closing flushes the archive to disk before the check looks for it.
    file.close();
    QObject home;
    // Raised by the callback when the level may start, which is how success is told from the error
    // panel.
    int started = 0;
    auto* check = new Volume2aseetdownload(level.engine, level.level, level.tuning, *level.http,
                                           level.downloads, level.reachability, level.data.path(),
                                           std::string(content_defaults::kArchivePassword),
                                           {.StartLeveltoPLay = [&] { ++started; }}, &home);
    level.engine.Awaken();
    check->onclkvolumefordownloadcheck();
    // The wait ends on a start or on the error panel, so a failed extraction doesn't use up the
    // whole minute.
    extraction =
        std::max(extraction, level.LongestFrame([&] { return started > 0 || check->ErrorPanel->active(); }));
    if (!started) return state.SkipWithError("the archive did not extract");

    // The level scene decrypts on its worker and loads the package a picture a frame.
    QObject scene;
    std::size_t questions = 0;
    // Reads from the same data folder the extraction above has just filled, with the package key
    // and the file cipher the archive's entries were made with.
    new AssetDownloader(level.engine, level.level, level.fileCipher, level.data.path(),
                        std::string(content_defaults::kPackageKeyText),
                        {.IntegratVol2AssetBundle =
                             [&](LoadedLevel& loaded) {
                               // The count doubles as the sign that loading is over: the object
                               // has a child for each question, so it leaves zero once the
                               // callback runs.
                               questions = loaded.levelObject->children().size();
                               // The first question's picture is decoded as it is shown.
                               benchmark::DoNotOptimize(loaded.pictures->Image("q1.png"));
                             }},
                        &scene);
    level.engine.Awaken();
    // The slowest frame over the iterations is kept, not a mean, since one long frame is enough to
    // miss the target.
    loading = std::max(loading, level.LongestFrame([&] { return questions > 0; }));
    if (!questions) return state.SkipWithError("the level did not load");
  }
  state.counters["extraction_longest_frame_ms"] = extraction;
  state.counters["decryption_loading_longest_frame_ms"] = loading;
  state.counters["target_frame_ms_max"] = kFrameMs;
  // Worked out from the whole archive, which holds the quiz as well as the package.
  state.counters["package_MB"] = double(level.archive.size()) / (1 << 20);
  // The worse of the two stages decides: 20 ms extracting and 60 ms loading misses the target, and
  // the message gives both.
  if (std::max(extraction, loading) > kFrameMs)
    state.SkipWithError(("longest frame " + std::to_string(extraction) + " ms extracting, " +
                         std::to_string(loading) + " ms decrypting and loading: more than the target of 50")
                            .c_str());
}
BENCHMARK(BM_LevelContentFrames)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace km
