#pragma once
// Faults that tests put on an endpoint: answer late, fail with a status, answer nonsense, spoil the
// real answer, or hold the answer until released. The server library offers this to tests; no route
// reaches it.

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace km::server {

/// How the endpoint's own answer is spoiled. All but kEmpty run the endpoint first, so what it does on
/// the server is done even though the game never hears of it.
enum class Spoil {
  kNone,
  kEmpty,       // 200 with an empty body
  kCutOff,      // the first half of the body
  kWrongTypes,  // every value but "status" of another JSON type
  kDropped,     // the connection closes halfway through the body
};

struct Fault {
  std::chrono::milliseconds delay{0};
  int status = 0;         // answer with this HTTP status and an empty body
  bool nonsense = false;  // answer 200 with a body that is not JSON
  bool hold = false;      // wait until Release() before answering
  Spoil spoil = Spoil::kNone;
};

class Faults {
 public:
  /// `path` is an endpoint's path as the server normalises it, such as "/v1/vrls-login".
  void Set(const std::string& path, Fault fault);
  void Clear(const std::string& path);
  void ClearAll();
  /// Lets every held request answer.
  void Release();
  /// How many requests reached the endpoint since the server started.
  int Count(const std::string& path) const;
  /// How many requests are waiting on a hold now.
  int Held() const;

  /// Counts the request and waits as the fault says; returns the fault to apply to the answer.
  std::optional<Fault> Enter(const std::string& path);

 private:
  mutable std::mutex mutex_;
  std::condition_variable released_;
  std::map<std::string, Fault> faults_;
  std::map<std::string, int> counts_;
  int held_ = 0;
  long generation_ = 0;
};

}  // namespace km::server
