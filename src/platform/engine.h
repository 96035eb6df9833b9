#pragma once
// The frame loop: steps every live behaviour, runs routines and delayed calls, and loads scenes.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "platform/clock.h"
#include "platform/scheduler.h"

namespace km {

class Behaviour;

/// What a scene is: a name, a build index, its screen and the objects it owns (children of the root).
struct SceneInfo {
  QString name;
  int index = -1;
  QUrl qml;
  /// Builds the scene's root object; the engine owns it until the next scene loads.
  std::function<QObject*()> build;
};

class Engine : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the app")
  Q_PROPERTY(QObject* scene READ Scene NOTIFY sceneChanged)
  Q_PROPERTY(QString sceneName READ SceneName NOTIFY sceneChanged)
  Q_PROPERTY(QUrl sceneQml READ SceneQml NOTIFY sceneChanged)

 public:
  static constexpr double kFixedStep = 0.02;

  Engine();
  ~Engine() override;

  Clock& clock() { return clock_; }
  Scheduler& scheduler() { return scheduler_; }
  /// The game's random generator, which a voyage shuffles and draws with; a test seeds it to replay them.
  std::mt19937& random() { return random_; }

  void AddScene(SceneInfo info);
  /// Loads a scene by name or build index at the start of the next frame; the current scene's objects
  /// are destroyed, except those kept across scenes.
  void LoadScene(const QString& name);
  void LoadScene(int index);
  QObject* Scene() const { return scene_; }
  QString SceneName() const { return sceneName_; }
  QUrl SceneQml() const { return sceneQml_; }

  /// The persistent root: objects under it outlive scene loads.
  QObject* Persistent() { return &persistent_; }
  void KeepAcrossScenes(QObject* object);

  /// Destroys an object at the end of the frame, after the destruction steps of its behaviours.
  void Destroy(QObject* object);

  /// One frame: `seconds` after the last.
  void Step(double seconds);
  /// Runs the creation and enabling steps of behaviours made since the last call.
  void Awaken();

  void SetFocus(bool focused);
  /// Runs every quit step, then every destruction step; the engine steps no more.
  void Quit();
  bool Quitting() const { return quitting_; }

  // Kept by Behaviour.
  void Register(Behaviour* behaviour);
  void Unregister(Behaviour* behaviour);
  void Enabled(Behaviour* behaviour);

 Q_SIGNALS:
  void sceneChanged();
  void frameStepped();
  void quitRequested();

 private:
  template <typename F>
  void Each(const char* step, F&& f);
  void SwitchScene();
  void DestroyTree(QObject* object);

  Clock clock_;
  Scheduler scheduler_{clock_};
  std::mt19937 random_{std::random_device{}()};
  QObject persistent_;
  QPointer<QObject> scene_;
  QString sceneName_;
  QUrl sceneQml_;
  std::map<QString, SceneInfo> scenes_;
  std::optional<QString> pendingScene_;
  std::vector<Behaviour*> behaviours_;
  std::vector<Behaviour*> pending_;
  std::vector<QPointer<QObject>> doomed_;
  double fixedTime_ = 0;
  bool quitting_ = false;
};

}  // namespace km
