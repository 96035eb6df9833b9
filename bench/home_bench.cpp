// The home road against an empty Qt Quick window in the same run: the first frame of the login page,
// from a cold start and in a warm process, the memory the home page adds, and what a still page costs
// while the frame loop runs.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <httplib.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

#include "accounts/login_form.h"
#include "accounts/user_management_controller.h"
#include "app/app.h"
#include "game_start.h"
#include "home/player_panels.h"
#include "home/shell.h"
#include "server/practice_server.h"

namespace km {
namespace {

long PeakKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
  return 0;
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void RunFor(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

// The share of a core, in percent, that the process takes while its events run for `milliseconds`.
double CoreShare(int milliseconds) {
  const double cpu = CpuSeconds();
  QElapsedTimer wall;
  wall.start();
  RunFor(milliseconds);
  return 100.0 * (CpuSeconds() - cpu) / (double(wall.nsecsElapsed()) / 1e9);
}

constexpr double kFirstFrameRatio = 2;   // the login page's first frame, at most, in empty windows
constexpr double kHomeExtraMB = 30;      // the home page's memory above an empty window, at most
constexpr double kStillCorePercent = 3;  // a still page's share of a core, at most

double emptyWindowMs = 0;  // the baseline of this run

void LoadEmptyWindow(QQmlApplicationEngine& qml) {
  qml.loadData("import QtQuick\nWindow { width: 443; height: 960; visible: true; color: \"#021C39\" }");
}

// A copy of this program started with this flag and a data folder is the practice server: it prints
// its address and serves until its input closes.
constexpr char kServerFlag[] = "--practice-server";

int ServePractice(const QString& dataDir) {
  server::ServerOptions options;
  options.port = 0;
  options.dataDir = dataDir;
  options.deliver = [](const std::string&) {};
  server::PracticeServer server(options);
  if (server.Start()) return 1;
  std::printf("%s\n", server.BaseAddress().c_str());
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
  server.Stop();
  return 0;
}

// Milliseconds from starting a program to its report of the first frame; -1 when none came.
double ColdStartMs(const QString& program, const QStringList& arguments) {
  QProcess child;
  QElapsedTimer clock;
  clock.start();
  child.start(program, arguments);
  bool drawn = false;
  while (!drawn && child.waitForReadyRead(20000)) drawn = child.readAllStandardOutput().contains("drawn");
  const double ms = double(clock.nsecsElapsed()) / 1e6;
  child.waitForFinished(20000);
  return drawn ? ms : -1;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// A player's first frame: from starting the program to the login page drawn, against a program of
// Qt Quick alone that opens an empty window, in turns so that both meet the same load on the machine.
// The game's side is a program of the game's own libraries that draws its login page.
void BM_ColdStartFirstFrame(benchmark::State& state) {
  const QDir programs = QFileInfo(QCoreApplication::applicationFilePath()).dir();
  const QString emptyWindow = programs.filePath(QStringLiteral("bench-baseline-window"));
  const QString game = programs.filePath(QStringLiteral("bench-first-frame"));
  std::vector<double> empty, login;
  for ([[maybe_unused]] auto _ : state) {
    for (int i = 0; i < 21; ++i) {
      QTemporaryDir data;
      empty.push_back(ColdStartMs(emptyWindow, {}));
      login.push_back(ColdStartMs(game, {data.path()}));
    }
  }
  if (std::count(empty.begin(), empty.end(), -1.0) || std::count(login.begin(), login.end(), -1.0))
    return state.SkipWithError("a started program did not draw its first frame");
  const double emptyMs = Median(empty), loginMs = Median(login);
  state.counters["ms"] = loginMs;
  state.counters["baseline_empty_ms"] = emptyMs;
  state.counters["ratio"] = loginMs / emptyMs;
  state.counters["target_ratio_max"] = kFirstFrameRatio;
  if (loginMs > kFirstFrameRatio * emptyMs)
    state.SkipWithError(("first frame " + std::to_string(loginMs) + " ms from a cold start, empty window " +
                         std::to_string(emptyMs) + " ms: more than the target of twice")
                            .c_str());
}
BENCHMARK(BM_ColdStartFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// The baseline: an empty window loaded from QML by its own engine, to its first frame.
void BM_EmptyWindowFirstFrame(benchmark::State& state) {
  QElapsedTimer total;
  qint64 timed = 0;
  for ([[maybe_unused]] auto _ : state) {
    total.start();
    auto qml = std::make_unique<QQmlApplicationEngine>();
    LoadEmptyWindow(*qml);
    auto* window = qobject_cast<QQuickWindow*>(qml->rootObjects().value(0));
    if (!window) return state.SkipWithError("the empty window did not load");
    benchmark::DoNotOptimize(window->grabWindow());
    timed += total.nsecsElapsed();
    // Only the way to the first frame is timed, not the closing down.
    state.PauseTiming();
    qml.reset();
    state.ResumeTiming();
  }
  emptyWindowMs = double(timed) / 1e6 / double(state.iterations());
  state.counters["ms"] = emptyWindowMs;
}
BENCHMARK(BM_EmptyWindowFirstFrame)->Iterations(40)->Unit(benchmark::kMillisecond);

// The game made again in a process that has made one before: what its own start costs once the
// libraries are loaded and the fonts read. A player never starts it so, and the figure moves with
// what the process did before (made after empty windows, it takes a quarter longer), so the target is
// the cold start's; this is shown for comparison. Both run a fixed number of times in one call, the
// first and coldest frame among them.
void BM_LoginPageFirstFrame(benchmark::State& state) {
  QElapsedTimer total;
  qint64 timed = 0;
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    auto data = std::make_unique<QTemporaryDir>();
    state.ResumeTiming();
    total.start();
    auto app = StartGame(data->path(), "http://127.0.0.1:9/", false);
    app->frames().Advance(1.0 / 60);
    benchmark::DoNotOptimize(app->window()->grabWindow());
    timed += total.nsecsElapsed();
    state.PauseTiming();
    app.reset();
    data.reset();
    state.ResumeTiming();
  }
  const double ms = double(timed) / 1e6 / double(state.iterations());
  state.counters["ms"] = ms;
  state.counters["baseline_empty_ms"] = emptyWindowMs;
  state.counters["ratio"] = emptyWindowMs > 0 ? ms / emptyWindowMs : 0;
  state.SetLabel("no target: the cold start's above is the player's");
}
BENCHMARK(BM_LoginPageFirstFrame)->Iterations(40)->Unit(benchmark::kMillisecond);

// Signs in on the practice server, then reports the home page's memory above an empty window's and
// the share of a core that the still login page, and then the still home page, take with frames
// running in real time.
void BM_StillHomePage(benchmark::State& state) {
  // The practice server runs in a copy of this program, so that its threads and its memory are not
  // counted as the game's.
  QTemporaryDir serverDir, data;
  QProcess server;
  server.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kServerFlag), serverDir.path()});
  QByteArray address;
  while (!address.endsWith('\n') && server.waitForReadyRead(10000)) address += server.readAllStandardOutput();
  if (!address.startsWith("http")) {
    state.SkipWithError("the practice server did not start");
    return;
  }
  {
    QQmlApplicationEngine qml;
    qml.loadData("import QtQuick\nWindow { width: 443; height: 960; visible: true }");
    if (auto* window = qobject_cast<QQuickWindow*>(qml.rootObjects().value(0))) window->grabWindow();
  }
  const long empty = PeakKilobytes();
  auto app = StartGame(data.path(), address.trimmed().toStdString(), true);
  RunFor(300);
  // The login page stands still too, but for its cursor.
  const double loginCore = CoreShare(2000);
  UserManagementController* accounts = app->accounts();
  accounts->form()->usernameInputBox->SetText(QStringLiteral("cadet"));
  accounts->form()->passwordInputBox->SetText(QStringLiteral("keelmark"));
  accounts->form()->loginUser();
  QElapsedTimer waited;
  waited.start();
  while (!app->shell()->headerValues()->header->active() && waited.elapsed() < 10000) RunFor(50);
  RunFor(1000);  // pictures and the probe settle
  const double extra = double(PeakKilobytes() - empty) / 1024.0;
  state.counters["home_extra_MB"] = extra;
  state.counters["baseline_empty_MB"] = double(empty) / 1024.0;
  state.counters["target_extra_MB_max"] = kHomeExtraMB;
  state.counters["target_core_pct_max"] = kStillCorePercent;
  double core = 0;
  for ([[maybe_unused]] auto _ : state) core = CoreShare(2000);
  state.counters["still_core_percent"] = core;
  state.counters["still_login_core_percent"] = loginCore;
  app.reset();
  server.closeWriteChannel();
  server.waitForFinished(10000);
  std::string missed;
  if (extra > kHomeExtraMB)
    missed += "home page " + std::to_string(extra) + " MB above an empty window of " +
              std::to_string(double(empty) / 1024.0) + " MB, more than the target of 30; ";
  if (core > kStillCorePercent)
    missed += "still home page " + std::to_string(core) + "% of a core, more than the target of 3; ";
  if (loginCore > kStillCorePercent)
    missed += "still login page " + std::to_string(loginCore) + "% of a core, more than the target of 3; ";
  if (!missed.empty()) state.SkipWithError(missed.c_str());
}
BENCHMARK(BM_StillHomePage)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace km

namespace km {
namespace {

constexpr double kLeaderboardMs = 50;  // 200 rows on screen after the answer, at most

// Milliseconds from asking for the leaderboard to its rows drawn, the mean of `times` requests.
double LeaderboardMs(Leaderboard& board, App& app, int times) {
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < times; ++i) {
    board.leaderboard(QStringLiteral("All"));
    while (board.Busy()) app.frames().Advance(1.0 / 60);
    benchmark::DoNotOptimize(app.window()->grabWindow());
  }
  return double(clock.nsecsElapsed()) / 1e6 / times;
}

// From the leaderboard's answer to 200 rows drawn: the answer is parsed, cached and laid out, and the
// window drawn. The baseline is the same request answered with no rows, in the same run: the round trip
// on loopback and a drawn frame, which the rows' cost comes on top of.
void BM_LeaderboardRows(benchmark::State& state) {
  std::string rows;
  for (int i = 0; i < 200; ++i)
    rows += std::string(i ? "," : "") + R"({"total_credits_earned":")" + std::to_string(900 - i) +
            R"(","firstname":"Player","lastname":"Number )" + std::to_string(i) +
            R"(","current_level":"2","picture":"","total_attempts":"3","total_duration":"75",)"
            R"("player_rank":"Bosun","current_volume":"1","volBadgeCount":"1","id":")" +
            std::to_string(i + 100) + "\"}";
  const std::string answer = R"({"leaderboard":[)" + rows + "]}";
  const std::string noRows = R"({"leaderboard":[]})";
  std::atomic<bool> empty{true};
  httplib::Server http;
  http.Post("/v1/vrls-login", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"token":"t","tokenExpiryDate":"31-12-2099","ifOldScorecardExist":"false",
      "userDetail":{"username":"cadet","id":"7","profile":{"rank":"Bosun"}},
      "volume_config":{"cantakesc":"false","1":{"volumeName":"Deck","levels":[{},{},{}]}}})",
                    "application/json");
  });
  http.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("{}", "text/plain"); });
  http.Post("//tesswebservice/games/v2/qdr_getleaderboard.php",
            [&](const httplib::Request&, httplib::Response& res) {
              res.set_content(empty ? noRows : answer, "text/html");
            });
  const int port = http.bind_to_any_port("127.0.0.1");
  std::thread listening([&http] { http.listen_after_bind(); });
  QTemporaryDir data;
  auto app = StartGame(data.path(), "http://127.0.0.1:" + std::to_string(port) + "/", false);
  app->frames().Advance(0.5);
  app->accounts()->form()->usernameInputBox->SetText(QStringLiteral("cadet"));
  app->accounts()->form()->passwordInputBox->SetText(QStringLiteral("pw"));
  app->accounts()->form()->loginUser();
  for (int i = 0; i < 600 && !app->shell()->headerValues()->header->active(); ++i)
    app->frames().Advance(1.0 / 60);
  Leaderboard* board = app->shell()->player->board;
  board->ShowLeaderboardPanel();
  for (int i = 0; i < 600 && board->Busy(); ++i) app->frames().Advance(1.0 / 60);
  const double baseline = LeaderboardMs(*board, *app, 20);
  empty = false;
  double ms = 0;
  for ([[maybe_unused]] auto _ : state) ms = LeaderboardMs(*board, *app, 20);
  const int shown = board->rows->count();
  app.reset();
  http.stop();
  listening.join();
  state.counters["rows"] = shown;
  state.counters["ms"] = ms;
  state.counters["baseline_no_rows_ms"] = baseline;
  state.counters["target_ms_max"] = kLeaderboardMs;
  if (shown != 200) return state.SkipWithError(("shown " + std::to_string(shown) + " rows, not 200").c_str());
  if (ms > kLeaderboardMs)
    state.SkipWithError(
        ("200 rows drawn " + std::to_string(ms) + " ms after the request: more than the target of 50")
            .c_str());
}
BENCHMARK(BM_LeaderboardRows)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace km

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  qputenv("SDL_AUDIODRIVER", "dummy");
  if (argc == 3 && std::string(argv[1]) == km::kServerFlag) {
    QCoreApplication application(argc, argv);
    return km::ServePractice(QString::fromLocal8Bit(argv[2]));
  }
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
