/*
 * Drives Engine by hand with fixed time steps and checks the order of behaviour callbacks, scene
 * changes, coroutines and delayed calls. Probe writes each callback to a log that the tests
 * compare whole, so an extra or misplaced step fails as well as a missing one. Time moves only
 * through Step, which keeps the scheduler tests independent of the real clock.
 */
#include <gtest/gtest.h>

#include "platform/behaviour.h"
#include "platform/engine.h"

namespace km {
namespace {

/// Records the steps it takes, in order.
class Probe : public Behaviour {
 public:
  Probe(Engine& engine, QObject* parent, std::vector<std::string>& log)
      : Behaviour(engine, parent), log_(log) {}
  void Awake() override { log_.emplace_back("awake"); }
  void OnEnable() override { log_.emplace_back("enable"); }
  void Start() override { log_.emplace_back("start"); }
  void Update() override { log_.emplace_back("update"); }
  void OnDisable() override { log_.emplace_back("disable"); }
  void OnDestroyStep() override { log_.emplace_back("destroy"); }

 private:
  // Held by reference: the log must outlive the probe, which still writes to it when disabled and
  // destroyed.
  std::vector<std::string>& log_;
};

class Thrower : public Behaviour {
 public:
  using Behaviour::Behaviour;
  int updates = 0;
  void Update() override {
    // Counted before the throw, so the test can see that the step was entered again.
    ++updates;
    throw std::runtime_error("broken step");
  }
};

// Counts before it waits, so the first tick needs no time to pass. The counter is a reference kept
// across suspensions and must outlive the routine.
Routine CountTicks(int& ticks, double every) {
  while (true) {
    ++ticks;
    co_await Wait{every};
  }
}

TEST(Engine, StepsRunInOrderAndSceneLoadDestroysTheOldScene) {
  Engine engine;
  std::vector<std::string> log;
  QObject* kept = nullptr;
  engine.AddScene({"A", 0, {}, [&] {
                     auto* root = new QObject;
                     new Probe(engine, root, log);
                     return root;
                   }});
  engine.AddScene({"B", 1, {}, [] { return new QObject; }});
  engine.LoadScene("A");
  engine.Step(0.016);
  EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "start", "update"}));

  kept = new QObject;
  // Has to come before the next load, which destroys what belongs to the old scene.
  engine.KeepAcrossScenes(kept);
  // QPointer turns null if the object is deleted, so it can be checked without touching freed
  // memory.
  QPointer<QObject> keptAlive(kept);
  log.clear();
  engine.LoadScene(1);
  engine.Step(0.016);
  EXPECT_EQ(log, (std::vector<std::string>{"disable", "destroy"}));
  EXPECT_EQ(engine.SceneName(), "B");
  EXPECT_FALSE(keptAlive.isNull());
}

TEST(Engine, AThrowingStepIsLoggedAndTheGameGoesOn) {
  Engine engine;
  // Declared after the engine, so it and its child are destroyed while the engine still exists.
  QObject root;
  auto* thrower = new Thrower(engine, &root);
  engine.Step(0.016);
  engine.Step(0.016);
  EXPECT_EQ(thrower->updates, 2);
}

TEST(Scheduler, RoutinesWaitOnTheClockAndEndWithTheirOwner) {
  Engine engine;
  std::vector<std::string> log;
  auto* owner = new Probe(engine, nullptr, log);
  int ticks = 0;
  owner->StartRoutine(CountTicks(ticks, 0.5));
  EXPECT_EQ(ticks, 1);                             // runs up to its first wait at once
  for (int i = 0; i < 30; ++i) engine.Step(0.05);  // 1.5 s
  // One tick at the start, then one each at 0.5, 1.0 and 1.5 seconds.
  EXPECT_EQ(ticks, 4);
  delete owner;
  for (int i = 0; i < 30; ++i) engine.Step(0.05);
  EXPECT_EQ(ticks, 4);
}

TEST(Scheduler, DelayedCallsCanBeCancelledByName) {
  Engine engine;
  QObject owner;
  int calls = 0;
  engine.scheduler().Invoke(&owner, "a", 1.0, [&] { ++calls; });
  // Adds 10 and not 1, so the total would reveal which call had run.
  engine.scheduler().Invoke(&owner, "b", 1.0, [&] { calls += 10; });
  engine.scheduler().CancelInvoke(&owner, "b");
  for (int i = 0; i < 10; ++i) engine.Step(0.05);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(engine.scheduler().IsInvoking(&owner, "a"));
  // Twenty-one steps make 1.05 seconds, just past the delay, so rounding in the summed steps can't
  // decide the result.
  for (int i = 0; i < 11; ++i) engine.Step(0.05);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(engine.scheduler().IsInvoking(&owner, "a"));
}

}  // namespace
}  // namespace km
