// The cost of one frame: every behaviour's steps, waiting routines and panel fades.

#include <benchmark/benchmark.h>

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

void BM_Frame(benchmark::State& state) {
  Engine engine;
  QObject scene;
  std::vector<std::unique_ptr<Panel>> panels;
  for (int i = 0; i < state.range(0); ++i) {
    auto* busy = new Busy(engine, &scene);
    busy->StartRoutine(Waiting());
    panels.push_back(std::make_unique<Panel>());
    panels.back()->Show();
  }
  for (auto _ : state) engine.Step(1.0 / 60);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Frame)->RangeMultiplier(4)->Range(16, 1024)->Complexity();

}  // namespace
}  // namespace km
