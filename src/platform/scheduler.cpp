/*
 * Runs coroutines and delayed calls as Step reads a clock. Start files a routine in tasks_ and
 * resumes it at once; when it awaits, the awaitable reaches the scheduler through the promise and
 * records a wake time or a condition, which a later Step checks. Delayed calls wait in calls_ and
 * run before the routines in each Step. Both kinds hold a guarded owner pointer, so entries of a
 * deleted owner are dropped by Step. Routine code may start or stop others while it runs, so
 * entries are looked up again by id.
 */
#include "platform/scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/log.h"

namespace km {

// The active exception is thrown again only to learn its type. It does not leave the coroutine, so
// Resume finds the routine done and removes it like one that returned.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& error) {
    LogException("routine", error);
  } catch (...) {
    LogError("routine: unknown exception");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    // Leaving the other handle empty keeps one owner per frame, so it is destroyed once.
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Wait::await_suspend(Routine::Handle handle) const {
  auto* scheduler = handle.promise().scheduler;
  scheduler->SuspendUntilTime(handle, scheduler->Now() + seconds);
}

void NextFrame::await_suspend(Routine::Handle handle) const {
  auto* scheduler = handle.promise().scheduler;
  scheduler->SuspendUntilTime(handle, scheduler->Now());
}

void Until::await_suspend(Routine::Handle handle) const {
  handle.promise().scheduler->SuspendUntil(handle, *condition_);
}

Scheduler::~Scheduler() {
  for (auto& [id, task] : tasks_) task.handle.destroy();
}

int Scheduler::Start(QObject* owner, Routine routine) {
  Task task;
  task.id = nextId_++;
  task.owner = owner;
  task.handle = routine.Release();
  // The promise needs its scheduler and id before the first resume, as the awaitables and Find
  // read them.
  task.handle.promise().scheduler = this;
  task.handle.promise().id = task.id;
  const int id = task.id;
  tasks_.emplace(id, std::move(task));
  Resume(id);
  // A null owner also gives 0: the routine has run to its first wait, and the next Step destroys
  // it.
  return Running(id) ? id : 0;
}

Scheduler::Task* Scheduler::Find(Routine::Handle handle) {
  auto it = tasks_.find(handle.promise().id);
  return it != tasks_.end() && it->second.handle == handle ? &it->second : nullptr;
}

void Scheduler::Resume(int id) {
  auto it = tasks_.find(id);
  if (it == tasks_.end()) return;
  const Routine::Handle handle = it->second.handle;
  // Marks the routine as running, so that Stop does not destroy a frame in use; suspending sets it
  // back.
  it->second.waiting = false;
  handle.resume();
  // The routine may have started or stopped others; look it up again.
  it = tasks_.find(id);
  if (it != tasks_.end() && handle.done()) {
    handle.destroy();
    tasks_.erase(it);
  }
}

bool Scheduler::Running(int id) const {
  auto it = tasks_.find(id);
  return it != tasks_.end() && !it->second.owner.isNull();
}

void Scheduler::Stop(int id) {
  auto it = tasks_.find(id);
  if (it == tasks_.end()) return;
  // A routine may stop itself while running: then it ends at its next suspension.
  if (!it->second.waiting) {
    // Running is false from here on, and Step destroys the frame once it waits.
    it->second.owner = nullptr;
    return;
  }
  it->second.handle.destroy();
  tasks_.erase(it);
}

void Scheduler::StopAll(const QObject* owner) {
  // Stop erases from tasks_, so the ids are gathered before the first call.
  std::vector<int> ids;
  for (const auto& [id, task] : tasks_)
    if (task.owner == owner) ids.push_back(id);
  for (int id : ids) Stop(id);
  for (auto& call : calls_)
    if (call.owner == owner) call.cancelled = true;
}

void Scheduler::Invoke(QObject* owner, const QString& name, double delay, std::function<void()> call,
                       double repeat) {
  calls_.push_back(Call{owner, name, clock_.Now() + delay, repeat, std::move(call), false});
}

void Scheduler::CancelInvoke(const QObject* owner, const QString& name) {
  for (auto& call : calls_)
    if (call.owner == owner && (name.isEmpty() || call.name == name)) call.cancelled = true;
}

bool Scheduler::IsInvoking(const QObject* owner, const QString& name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return !c.cancelled && c.owner == owner && !c.owner.isNull() && (name.isEmpty() || c.name == name);
  });
}

void Scheduler::SuspendUntilTime(Routine::Handle handle, double at) {
  if (Task* task = Find(handle)) {
    task->waiting = true;
    task->wakeAt = at;
    // A condition left from an earlier wait would otherwise still hold the routine back.
    task->condition = nullptr;
  }
}

void Scheduler::SuspendUntil(Routine::Handle handle, std::function<bool()> condition) {
  if (Task* task = Find(handle)) {
    task->waiting = true;
    // Already due, so each Step tests the condition once until it holds.
    task->wakeAt = clock_.Now();
    task->condition = std::move(condition);
  }
}

void Scheduler::Step() {
  const double now = clock_.Now();
  // Delayed calls: those due now, in the order they were asked for.
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    // The small margin absorbs rounding: 0.1 + 0.2 gives 0.30000000000000004, which is still due
    // at 0.3.
    if (calls_[i].cancelled || calls_[i].owner.isNull() || calls_[i].at > now + 1e-9) continue;
    // Copied because the call may Invoke another, and the growing vector would move this entry
    // while it runs.
    auto call = calls_[i].call;
    if (calls_[i].repeat > 0) {
      // Counted from the planned time, so delays do not add up. A call planned for 1.0 with repeat
      // 0.5 that runs at 1.2 is next due at 1.5.
      calls_[i].at += calls_[i].repeat;
    } else {
      calls_[i].cancelled = true;
    }
    try {
      call();
    } catch (const std::exception& error) {
      LogException("delayed call " + calls_[i].name.toStdString(), error);
    }
  }
  // Erasing waits until the loop is over, as it would shift the indices.
  std::erase_if(calls_, [](const Call& c) { return c.cancelled || c.owner.isNull(); });

  // Routines whose owner is gone end here; the others resume when due.
  std::vector<int> due;
  for (auto it = tasks_.begin(); it != tasks_.end();) {
    Task& task = it->second;
    if (task.owner.isNull() && task.waiting) {
      task.handle.destroy();
      it = tasks_.erase(it);
      continue;
    }
    if (task.waiting && task.wakeAt <= now + 1e-9) due.push_back(it->first);
    ++it;
  }
  for (int id : due) {
    auto it = tasks_.find(id);
    // A routine resumed earlier in this loop may have stopped this one or deleted its owner.
    if (it == tasks_.end() || it->second.owner.isNull() || !it->second.waiting) continue;
    if (it->second.condition) {
      bool ready = false;
      try {
        ready = it->second.condition();
      } catch (const std::exception& error) {
        LogException("routine condition", error);
      }
      if (!ready) continue;
    }
    Resume(id);
  }
}

}  // namespace km
