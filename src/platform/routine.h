#pragma once
// Frame-stepped routines: C++20 coroutines that wait on the game clock and end with their owner.
//
//   Routine Probe() { while (true) { Send(); co_await Wait{5}; } }
//   StartRoutine(Probe());

#include <coroutine>
#include <functional>
#include <utility>

namespace km {

class Scheduler;

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Scheduler* scheduler = nullptr;
    int id = 0;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  /// Hands the coroutine to the scheduler, which owns it from then on.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

/// Resumes after `seconds` of game time (at the first frame at or after that time).
struct Wait {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

/// Resumes at the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

/// Resumes at the first frame in which `condition` holds; tested once a frame.
///
/// GCC 12 may destroy the temporaries of a co_await expression twice, so this awaitable is trivially
/// destructible (the condition lives on the heap until the wait ends), and a condition written in place
/// captures by reference: `co_await Until{[&call] { return call->Done(); }};`.
struct Until {
  template <typename Condition>
  Until(Condition condition) : condition_(new std::function<bool()>(std::move(condition))) {}

  bool await_ready() const { return (*condition_)(); }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {
    delete condition_;
    condition_ = nullptr;
  }

 private:
  mutable std::function<bool()>* condition_;
};

}  // namespace km
