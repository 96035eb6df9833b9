/*
 * Keeps the faults and request counts per path under one mutex; Enter counts a request, looks up
 * its fault and waits, and the generation number tells held requests when to go on.
 */
#include "faults.h"

#include <thread>

namespace km::server {

void Faults::Set(const std::string& path, Fault fault) {
  std::lock_guard lock(mutex_);
  faults_[path] = fault;
}

void Faults::Clear(const std::string& path) {
  {
    std::lock_guard lock(mutex_);
    faults_.erase(path);
    ++generation_;
  }
  released_.notify_all();
}

void Faults::ClearAll() {
  {
    std::lock_guard lock(mutex_);
    faults_.clear();
    ++generation_;
  }
  released_.notify_all();
}

void Faults::Release() {
  {
    std::lock_guard lock(mutex_);
    ++generation_;
  }
  released_.notify_all();
}

int Faults::Count(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto it = counts_.find(path);
  return it == counts_.end() ? 0 : it->second;
}

int Faults::Held() const {
  std::lock_guard lock(mutex_);
  return held_;
}

std::optional<Fault> Faults::Enter(const std::string& path) {
  std::unique_lock lock(mutex_);
  ++counts_[path];
  auto it = faults_.find(path);
  if (it == faults_.end()) return std::nullopt;
  Fault fault = it->second;
  if (fault.hold) {
    long generation = generation_;
    ++held_;
    // Requests already waiting leave when the number changes, while later ones wait for the next
    // change. The number is shared, so clearing one path frees the held requests of all paths.
    released_.wait(lock, [&] { return generation_ != generation; });
    --held_;
  }
  // Unlocked before the delay, so that a slow endpoint doesn't block the others.
  lock.unlock();
  if (fault.delay.count() > 0) std::this_thread::sleep_for(fault.delay);
  return fault;
}

}  // namespace km::server
