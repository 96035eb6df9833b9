// The cost of one frame: every behaviour's steps, waiting routines and panel fades.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <map>

#include "platform/behaviour.h"
#include "platform/engine.h"
#include "platform/widgets.h"

namespace km {
namespace {

class Busy : public Behaviour {
 public:
  using Behaviour::Behaviour;
  int frames = 0;
  void Update() override { ++frames; }
};

Routine Waiting() {
  while (true) co_await Wait{0.5};
}

constexpr std::int64_t kSmallest = 16;
std::map<std::int64_t, double> micros;  // behaviours to the mean frame, for the comparison with the smallest

double NLogN(std::int64_t n) { return double(n) * std::log2(double(n)); }

// Its issue sets no number for a frame; the comparison is with the smallest frame of the same run, and a
// growth over N log N near 1 means the loop grows no faster than its sorting.
void BM_Frame(benchmark::State& state) {
  Engine engine;
  QObject scene;
  std::vector<std::unique_ptr<Panel>> panels;
  const std::int64_t n = state.range(0);
  for (std::int64_t i = 0; i < n; ++i) {
    auto* busy = new Busy(engine, &scene);
    busy->StartRoutine(Waiting());
    panels.push_back(std::make_unique<Panel>());
    panels.back()->Show();
  }
  const auto start = std::chrono::steady_clock::now();
  for ([[maybe_unused]] auto _ : state) engine.Step(1.0 / 60);
  const double us =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
      double(state.iterations());
  micros[n] = us;
  state.SetComplexityN(n);
  state.counters["frame_us"] = us;
  if (auto smallest = micros.find(kSmallest); smallest != micros.end()) {
    state.counters["baseline_16_us"] = smallest->second;
    state.counters["growth_over_NlogN"] = (us / NLogN(n)) / (smallest->second / NLogN(kSmallest));
  }
  state.SetLabel("no target set by its issue");
}
BENCHMARK(BM_Frame)->RangeMultiplier(4)->Range(kSmallest, 1024)->Complexity();

}  // namespace
}  // namespace km
