#pragma once
// Runs routines and delayed calls on the game clock. Each belongs to an owner and ends with it.

#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "platform/clock.h"
#include "platform/routine.h"

namespace km {

class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  /// Starts a routine: it runs up to its first wait at once. Returns its id (0 if it already ended).
  int Start(QObject* owner, Routine routine);
  bool Running(int id) const;
  void Stop(int id);
  /// Stops every routine and delayed call of `owner`.
  void StopAll(const QObject* owner);

  /// Calls `call` after `delay` seconds; with `repeat` > 0, again every `repeat` seconds.
  void Invoke(QObject* owner, const QString& name, double delay, std::function<void()> call,
              double repeat = 0);
  void CancelInvoke(const QObject* owner, const QString& name);
  bool IsInvoking(const QObject* owner, const QString& name) const;

  /// Resumes what is due at the clock's current time.
  void Step();

  // Used by the awaitables of routine.h.
  void SuspendUntilTime(Routine::Handle handle, double at);
  void SuspendUntil(Routine::Handle handle, std::function<bool()> condition);
  double Now() const { return clock_.Now(); }

 private:
  struct Task {
    int id = 0;
    QPointer<QObject> owner;
    Routine::Handle handle;
    double wakeAt = 0;
    std::function<bool()> condition;
    bool waiting = false;
  };
  struct Call {
    QPointer<QObject> owner;
    QString name;
    double at = 0;
    double repeat = 0;
    std::function<void()> call;
    bool cancelled = false;
  };
  void Resume(int id);
  Task* Find(Routine::Handle handle);

  const Clock& clock_;
  std::map<int, Task> tasks_;  // by id, which is also the order they started in
  std::vector<Call> calls_;
  int nextId_ = 1;
};

}  // namespace km
