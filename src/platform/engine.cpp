/*
 * Runs the game frame by frame: it switches scenes, takes behaviours through their life and
 * deletes what was marked for destruction. Requests made during a frame are queued, in
 * pendingScene_, pending_ and doomed_, and Step works them off at fixed points, so game code can
 * ask for them from inside its own steps. DestroyTree runs the closing steps and must come before
 * the delete, while the whole tree still exists. Exceptions derived from std::exception are logged
 * around each behaviour's steps, so one failing behaviour does not stop the others.
 */
#include "platform/engine.h"

#include <algorithm>

#include "platform/behaviour.h"
#include "platform/log.h"
#include "platform/widgets.h"

namespace km {

Engine::Engine() { persistent_.setObjectName(QStringLiteral("persistent")); }

Engine::~Engine() {
  if (!quitting_) Quit();
}

// std::move only casts here, so the key is still read from an intact info.name; a second scene of
// the same name replaces the first.
void Engine::AddScene(SceneInfo info) { scenes_[info.name] = std::move(info); }

void Engine::LoadScene(const QString& name) {
  if (!scenes_.count(name)) {
    LogError("no scene named " + name.toStdString());
    return;
  }
  pendingScene_ = name;
}

void Engine::LoadScene(int index) {
  for (const auto& [name, info] : scenes_) {
    if (info.index == index) {
      pendingScene_ = name;
      return;
    }
  }
  LogError("no scene with build index " + std::to_string(index));
}

// Reparenting takes the object out of the scene's tree, so neither DestroyTree nor the delete of
// the old root reaches it.
void Engine::KeepAcrossScenes(QObject* object) { object->setParent(&persistent_); }

void Engine::Destroy(QObject* object) {
  // Held as a QPointer: an object listed twice, or deleted along with its parent, is null by its
  // turn and is skipped.
  if (object) doomed_.emplace_back(object);
}

void Engine::Register(Behaviour* behaviour) { pending_.push_back(behaviour); }

void Engine::Unregister(Behaviour* behaviour) {
  std::erase(behaviours_, behaviour);
  std::erase(pending_, behaviour);
}

template <typename F>
void Engine::Each(const char* step, F&& f) {
  // The steps may register or delete behaviours, so the loop walks a copy whose pointers turn null
  // on deletion.
  std::vector<QPointer<Behaviour>> snapshot(behaviours_.begin(), behaviours_.end());
  for (auto& behaviour : snapshot) {
    if (behaviour.isNull() || behaviour->destroyed_ || !behaviour->active_) continue;
    try {
      f(*behaviour);
    } catch (const std::exception& error) {
      LogException(std::string(step) + " of " + behaviour->metaObject()->className(), error);
    }
  }
}

void Engine::Enabled(Behaviour* behaviour) {
  try {
    behaviour->OnEnable();
  } catch (const std::exception& error) {
    LogException(std::string("enabling step of ") + behaviour->metaObject()->className(), error);
  }
}

void Engine::Awaken() {
  // Awake may register further behaviours; they join pending_ and are woken in this same call.
  while (!pending_.empty()) {
    Behaviour* behaviour = pending_.front();
    pending_.erase(pending_.begin());
    behaviours_.push_back(behaviour);
    // Awake may delete its own behaviour, so it is checked before enabling.
    QPointer<Behaviour> alive(behaviour);
    behaviour->awake_ = true;
    try {
      behaviour->Awake();
    } catch (const std::exception& error) {
      LogException(std::string("creation step of ") + behaviour->metaObject()->className(), error);
    }
    if (alive && behaviour->active_ && !behaviour->destroyed_) Enabled(behaviour);
  }
}

void Engine::DestroyTree(QObject* object) {
  std::vector<QPointer<Behaviour>> tree;
  if (auto* self = qobject_cast<Behaviour*>(object)) tree.emplace_back(self);
  for (auto* child : object->findChildren<Behaviour*>()) tree.emplace_back(child);
  for (auto& behaviour : tree) {
    if (behaviour.isNull() || behaviour->destroyed_) continue;
    // Set before the steps run, so a tree reached twice gets them only once.
    behaviour->destroyed_ = true;
    scheduler_.StopAll(behaviour);
    try {
      if (behaviour->active_ && behaviour->awake_) behaviour->OnDisable();
      if (behaviour->awake_) behaviour->OnDestroyStep();
    } catch (const std::exception& error) {
      LogException(std::string("destruction step of ") + behaviour->metaObject()->className(), error);
    }
  }
}

void Engine::SwitchScene() {
  const QString name = *pendingScene_;
  // Cleared before the old scene goes, so a LoadScene called from a closing step or from Awake is
  // kept for the next frame.
  pendingScene_.reset();
  if (scene_) {
    QObject* old = scene_;
    DestroyTree(old);
    scene_ = nullptr;
    sceneName_.clear();
    sceneQml_.clear();
    // Sent while the old root still exists but scene_ is already null, so listeners can let go of
    // it before the delete.
    Q_EMIT sceneChanged();
    delete old;
  }
  const SceneInfo& info = scenes_.at(name);
  QObject* root = nullptr;
  try {
    root = info.build();
  } catch (const std::exception& error) {
    LogException("building scene " + name.toStdString(), error);
  }
  if (!root) return;
  root->setObjectName(name);
  scene_ = root;
  sceneName_ = name;
  sceneQml_ = info.qml;
  LogInfo("scene " + name.toStdString() + " loaded");
  Awaken();
  Q_EMIT sceneChanged();
}

void Engine::Step(double seconds) {
  if (quitting_) return;
  clock_.Advance(seconds);
  if (pendingScene_) SwitchScene();
  Awaken();

  Each("first frame", [](Behaviour& b) {
    if (!b.started_ && b.awake_) {
      // Set before Start, so a Start that throws is not repeated every frame.
      b.started_ = true;
      b.Start();
    }
  });
  fixedTime_ += clock_.Delta();
  for (int i = 0; fixedTime_ >= kFixedStep && i < 10; ++i) {
    fixedTime_ -= kFixedStep;
    Each("fixed-rate step", [](Behaviour& b) {
      if (b.started_) b.FixedUpdate();
    });
  }
  // At most ten fixed steps run per frame. With 12.5 steps due, ten run and the remaining 2.5 are
  // dropped; with 1.4 due, one runs and 0.4 carries over.
  if (fixedTime_ > kFixedStep) fixedTime_ = 0;
  Each("each-frame step", [](Behaviour& b) {
    if (b.started_) b.Update();
  });
  scheduler_.Step();
  Awaken();
  Panel::StepAll(clock_.Delta());

  // Moved out first: what a closing step dooms lands in the emptied doomed_ and waits for the next
  // frame.
  auto doomed = std::move(doomed_);
  doomed_.clear();
  for (auto& object : doomed) {
    if (object.isNull()) continue;
    DestroyTree(object);
    if (object == scene_) scene_ = nullptr;
    delete object.data();
  }
  Q_EMIT frameStepped();
}

void Engine::SetFocus(bool focused) {
  Each("focus change", [&](Behaviour& b) { b.OnFocus(focused); });
}

void Engine::Quit() {
  if (quitting_) return;
  Each("quit", [](Behaviour& b) { b.OnQuit(); });
  quitting_ = true;
  if (scene_) {
    DestroyTree(scene_);
    delete scene_.data();
  }
  DestroyTree(&persistent_);
  // A copy, because each deleted child removes itself from the parent's own list.
  const QObjectList kept = persistent_.children();
  qDeleteAll(kept);
  Q_EMIT quitRequested();
}

}  // namespace km
