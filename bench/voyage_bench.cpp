// A voyage in the real window at 443 x 960 on the software renderer: the logic of one frame while a
// question counts down, one frame of a pinch, and the memory of a level loaded fifty times. Each
// compares with a baseline of the same run: the game's frame logic before a level, an empty Qt Quick
// window drawn, an empty Qt Quick window's memory.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPointingDevice>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/settings_table.h"
#include "state/game_data.h"
#include "voyage/level_scene.h"

namespace km {
namespace {

long ResidentKilobytes(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field)) return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
  return 0;
}

/// The game on Volume 1 level 1, its first question in play.
struct Voyage {
  QTemporaryDir data;
  std::unique_ptr<App> app;

  explicit Voyage(bool load = true) {
    Options options;
    options.dataDir = data.path();
    options.realTime = false;
    app = std::make_unique<App>(std::make_unique<Settings>(DefaultSettings()), options);
    app->Start();
    app->window()->resize(443, 960);
    // The window's first frame, after which the scenes' screens are made.
    Draw();
    if (load) Load();
  }
  LevelScene* Level() const { return qobject_cast<LevelScene*>(app->engine()->Scene()); }
  /// What the event loop does between frames: the old scene's items are deleted, the new scene's
  /// screen is made, and the window is drawn.
  void Draw() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    (void)app->window()->grabWindow();
  }
  void Load() {
    GameData& gd = *GameData::Instance();
    gd.level.selectedVol = gd.level.selectedLev = 1;
    gd.tuning.question_timer[0] = gd.tuning.max_question_timer[0] = 600;
    app->engine()->LoadScene(QStringLiteral("Levels"));
    app->frames().Advance(0.1);
    Draw();
    if (!Level()) return;
    Level()->controller()->HideReadyPanel();
    app->frames().Advance(0.4);
    Draw();
    Level()->controller()->HideDefectPanel();
    app->frames().Advance(0.4);
    Draw();
  }
};

constexpr double kFrameLogicMs = 1;    // the logic of a frame at the 99th percentile, at most
constexpr double kPinchFrameMs = 16;   // a drawn frame of a pinch at the 99th percentile, at most
constexpr double kLevelExtraMB = 100;  // a level's peak memory above an empty window, at most
// What "not growing" allows between the tenth and the fiftieth load: the spread of readings of the same
// state, not a budget per load.
constexpr double kGrowthToleranceMB = 1;

double P99(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return ms[size_t(double(ms.size() - 1) * 0.99)];
}

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// An empty Qt Quick window of the game's size, as the baselines' measure.
struct EmptyWindow {
  QQmlApplicationEngine qml;
  QQuickWindow* window = nullptr;
  EmptyWindow() {
    qml.loadData("import QtQuick\nWindow { width: 443; height: 960; visible: true; color: \"#021C39\" }");
    window = qobject_cast<QQuickWindow*>(qml.rootObjects().value(0));
  }
};

void BM_VoyageFrameLogic(benchmark::State& state) {
  Voyage voyage(false);
  Engine& engine = *voyage.app->engine();
  std::vector<double> before;
  for (int i = 0; i < 3000; ++i) {
    const auto start = std::chrono::steady_clock::now();
    engine.Step(1.0 / 60);
    before.push_back(MsSince(start));
  }
  voyage.Load();
  if (!voyage.Level() || !voyage.Level()->timer()->IsOn()) return state.SkipWithError("no question in play");
  std::vector<double> ms;
  for ([[maybe_unused]] auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    engine.Step(1.0 / 60);
    ms.push_back(MsSince(start));
  }
  const double p99 = P99(ms);
  state.counters["p99_ms"] = p99;
  state.counters["baseline_login_p99_ms"] = P99(before);
  state.counters["target_p99_ms_max"] = kFrameLogicMs;
  if (p99 > kFrameLogicMs)
    state.SkipWithError(("a frame's logic takes " + std::to_string(p99) +
                         " ms at the 99th percentile: more than the target of 1")
                            .c_str());
}
BENCHMARK(BM_VoyageFrameLogic)->Iterations(3000);

void BM_PinchFrame(benchmark::State& state) {
  std::vector<double> empty;
  {
    EmptyWindow baseline;
    if (!baseline.window) return state.SkipWithError("the empty window did not load");
    for (int i = 0; i < 300; ++i) {
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(baseline.window->grabWindow());
      empty.push_back(MsSince(start));
    }
  }
  Voyage voyage;
  if (!voyage.Level()) return state.SkipWithError("the level did not load");
  QPointingDevice* touch = QTest::createTouchDevice();
  QQuickWindow& window = *voyage.app->window();
  const QPoint centre(221, 540);
  int gap = 60, step = 6;
  QTest::touchEvent(&window, touch)
      .press(0, centre - QPoint(gap / 2, 0))
      .press(1, centre + QPoint(gap / 2, 0));
  std::vector<double> ms;
  for ([[maybe_unused]] auto _ : state) {
    // Fingers part and close again, so that the photo keeps zooming in and out.
    if (gap > 300 || gap < 40) step = -step;
    gap += step;
    const auto start = std::chrono::steady_clock::now();
    QTest::touchEvent(&window, touch)
        .move(0, centre - QPoint(gap / 2, 0))
        .move(1, centre + QPoint(gap / 2, 0));
    voyage.app->frames().Advance(1.0 / 60);
    benchmark::DoNotOptimize(window.grabWindow());
    ms.push_back(MsSince(start));
  }
  QTest::touchEvent(&window, touch).release(0, centre).release(1, centre);
  const double p99 = P99(ms);
  state.counters["p99_ms"] = p99;
  state.counters["baseline_empty_p99_ms"] = P99(empty);
  state.counters["target_p99_ms_max"] = kPinchFrameMs;
  if (p99 > kPinchFrameMs)
    state.SkipWithError(("a frame of a pinch takes " + std::to_string(p99) +
                         " ms at the 99th percentile: more than the target of 16")
                            .c_str());
}
BENCHMARK(BM_PinchFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

// Resident memory once the script engine has collected its garbage and the allocator has handed back
// what it holds free, so that a reading shows what is kept, not how the heaps happen to lie.
double KeptMB(QQmlEngine& qml) {
  qml.collectGarbage();
  malloc_trim(0);
  return double(ResidentKilobytes("VmRSS:")) / 1024;
}

void BM_FiftyLevelLoads(benchmark::State& state) {
  {
    EmptyWindow baseline;
    if (!baseline.window) return state.SkipWithError("the empty window did not load");
    benchmark::DoNotOptimize(baseline.window->grabWindow());
  }
  const double empty = double(ResidentKilobytes("VmHWM:")) / 1024;
  double first = 0, tenth = 0, last = 0, peak = 0;
  for ([[maybe_unused]] auto _ : state) {
    Voyage voyage;
    QQmlEngine& qml = voyage.app->qml();
    first = KeptMB(qml);
    for (int i = 2; i <= 50; ++i) {
      voyage.Load();
      if (i == 10) tenth = KeptMB(qml);
      if (i == 30) state.counters["kept_30_MB"] = KeptMB(qml);
    }
    last = KeptMB(qml);
    peak = double(ResidentKilobytes("VmHWM:")) / 1024;
  }
  state.counters["baseline_empty_MB"] = empty;
  state.counters["peak_extra_MB"] = peak - empty;
  state.counters["target_extra_MB_max"] = kLevelExtraMB;
  state.counters["kept_1_MB"] = first;
  state.counters["kept_10_MB"] = tenth;
  state.counters["kept_50_MB"] = last;
  std::string missed;
  if (peak - empty > kLevelExtraMB)
    missed += "a level's peak is " + std::to_string(peak - empty) + " MB above an empty window of " +
              std::to_string(empty) + " MB, more than the target of 100; ";
  if (last > tenth + kGrowthToleranceMB)
    missed += "memory grew from " + std::to_string(tenth) + " MB after 10 loads to " + std::to_string(last) +
              " MB after 50: the target is no growth; ";
  // A missed target prints no counters, so the message carries the measures the table needs.
  if (!missed.empty())
    state.SkipWithError(
        (missed + "peak " + std::to_string(peak - empty) + " MB above the empty window").c_str());
}
BENCHMARK(BM_FiftyLevelLoads)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace km
