#pragma once
// A component of a scene. The engine calls its steps, named by when they run; exceptions thrown
// in a step are logged and the game goes on.

#include <QObject>
#include <QString>
#include <functional>

#include "platform/routine.h"

namespace km {

class Engine;

class Behaviour : public QObject {
  Q_OBJECT

 public:
  /// Registers with the engine; the creation step runs once the scene (or the current step) is built.
  Behaviour(Engine& engine, QObject* parent);
  ~Behaviour() override;

  Engine& engine() const { return engine_; }

  /// An inactive behaviour takes no steps and its routines end; activating it runs the enabling step.
  bool Active() const { return active_; }
  void SetActive(bool active);

  /// Starts a routine that ends with this behaviour or when it becomes inactive.
  int StartRoutine(Routine routine);
  void StopRoutine(int id);
  void StopAllRoutines();
  /// Calls `call` after `delay` seconds of game time, by name so that it can be cancelled.
  void Invoke(const QString& name, double delay, std::function<void()> call);
  void InvokeRepeating(const QString& name, double delay, double every, std::function<void()> call);
  void CancelInvoke(const QString& name = {});
  bool IsInvoking(const QString& name = {}) const;

 protected:
  friend class Engine;
  virtual void Awake() {}          // creation
  virtual void OnEnable() {}       // enabling
  virtual void OnDisable() {}      // disabling
  virtual void Start() {}          // first frame
  virtual void Update() {}         // each frame
  virtual void FixedUpdate() {}    // fixed-rate step
  virtual void OnFocus(bool) {}    // focus change
  virtual void OnQuit() {}         // quit
  virtual void OnDestroyStep() {}  // destruction

 private:
  Engine& engine_;
  bool active_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool destroyed_ = false;
};

}  // namespace km
