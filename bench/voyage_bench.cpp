// A voyage in the real window at 443 x 960 on the software renderer: the logic of one frame while a
// question counts down, one frame of a pinch, and the memory of a level loaded fifty times.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPointingDevice>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <algorithm>
#include <chrono>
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

  Voyage() {
    Options options;
    options.dataDir = data.path();
    options.realTime = false;
    app = std::make_unique<App>(std::make_unique<Settings>(DefaultSettings()), options);
    app->Start();
    app->window()->resize(443, 960);
    Load();
  }
  LevelScene* Level() const { return qobject_cast<LevelScene*>(app->engine()->Scene()); }
  void Load() {
    GameData& gd = *GameData::Instance();
    gd.level.selectedVol = gd.level.selectedLev = 1;
    gd.tuning.question_timer[0] = gd.tuning.max_question_timer[0] = 600;
    app->engine()->LoadScene(QStringLiteral("Levels"));
    app->frames().Advance(0.1);
    // What the event loop would do between frames: the old scene's items are deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!Level()) return;
    Level()->controller()->HideReadyPanel();
    app->frames().Advance(0.4);
    Level()->controller()->HideDefectPanel();
    app->frames().Advance(0.4);
  }
};

void BM_VoyageFrameLogic(benchmark::State& state) {
  Voyage voyage;
  if (!voyage.Level() || !voyage.Level()->timer()->IsOn()) return state.SkipWithError("no question in play");
  Engine& engine = *voyage.app->engine();
  std::vector<double> ms;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    engine.Step(1.0 / 60);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  state.counters["p99_ms"] = ms[size_t(double(ms.size() - 1) * 0.99)];
}
BENCHMARK(BM_VoyageFrameLogic)->Iterations(3000);

void BM_PinchFrame(benchmark::State& state) {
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
  for (auto _ : state) {
    // Fingers part and close again, so that the photo keeps zooming in and out.
    if (gap > 300 || gap < 40) step = -step;
    gap += step;
    const auto start = std::chrono::steady_clock::now();
    QTest::touchEvent(&window, touch)
        .move(0, centre - QPoint(gap / 2, 0))
        .move(1, centre + QPoint(gap / 2, 0));
    voyage.app->frames().Advance(1.0 / 60);
    benchmark::DoNotOptimize(window.grabWindow());
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  QTest::touchEvent(&window, touch).release(0, centre).release(1, centre);
  std::sort(ms.begin(), ms.end());
  state.counters["p99_ms"] = ms[size_t(double(ms.size() - 1) * 0.99)];
}
BENCHMARK(BM_PinchFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_FiftyLevelLoads(benchmark::State& state) {
  for (auto _ : state) {
    Voyage voyage;
    const long first = ResidentKilobytes("VmRSS:");
    for (int i = 1; i < 50; ++i) {
      voyage.Load();
      if (i == 10) state.counters["rss_10_MB"] = double(ResidentKilobytes("VmRSS:")) / 1024;
      if (i == 30) state.counters["rss_30_MB"] = double(ResidentKilobytes("VmRSS:")) / 1024;
    }
    malloc_trim(0);
    state.counters["rss_first_MB"] = double(first) / 1024;
    state.counters["rss_after_50_MB"] = double(ResidentKilobytes("VmRSS:")) / 1024;
    state.counters["peak_MB"] = double(ResidentKilobytes("VmHWM:")) / 1024;
  }
}
BENCHMARK(BM_FiftyLevelLoads)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace km
