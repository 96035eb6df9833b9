/*
 * Ties a scene component to the engine from construction to destruction, and hands its routines
 * and delayed calls to the engine's scheduler. Each start passes this object as the owner, which
 * is how StopAll finds the routines to end when it is switched off or destroyed.
 */
#include "platform/behaviour.h"

#include "platform/engine.h"

namespace km {

Behaviour::Behaviour(Engine& engine, QObject* parent) : QObject(parent), engine_(engine) {
  engine_.Register(this);
}

Behaviour::~Behaviour() {
  engine_.scheduler().StopAll(this);
  engine_.Unregister(this);
}

void Behaviour::SetActive(bool active) {
  if (active == active_ || destroyed_) return;
  active_ = active;
  // Before creation has run, only the flag changes; no enabling or disabling step is due yet.
  if (!awake_) return;
  if (active_) {
    engine_.Enabled(this);
  } else {
    engine_.scheduler().StopAll(this);
    // Routines are already stopped when OnDisable runs.
    try {
      OnDisable();
    } catch (const std::exception& error) {
      qWarning("disabling step: %s", error.what());
    }
  }
}

int Behaviour::StartRoutine(Routine routine) { return engine_.scheduler().Start(this, std::move(routine)); }
void Behaviour::StopRoutine(int id) { engine_.scheduler().Stop(id); }
void Behaviour::StopAllRoutines() { engine_.scheduler().StopAll(this); }

void Behaviour::Invoke(const QString& name, double delay, std::function<void()> call) {
  engine_.scheduler().Invoke(this, name, delay, std::move(call));
}

void Behaviour::InvokeRepeating(const QString& name, double delay, double every, std::function<void()> call) {
  engine_.scheduler().Invoke(this, name, delay, std::move(call), every);
}

void Behaviour::CancelInvoke(const QString& name) { engine_.scheduler().CancelInvoke(this, name); }
bool Behaviour::IsInvoking(const QString& name) const { return engine_.scheduler().IsInvoking(this, name); }

}  // namespace km
