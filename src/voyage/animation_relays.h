#pragma once
// Relays that turn the end of an animation into an event the scene binds.

#include <QtQml/qqmlregistration.h>

#include "platform/behaviour.h"

namespace km {

class Panel;

/// The end of an off or on animation. Bound to a panel, its fades' ends are such animations.
class AfterOnOFFAnim : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by its scene")

 public:
  explicit AfterOnOFFAnim(QObject* parent = nullptr) : QObject(parent) {}
  /// Relays the end of `panel`'s hide (off) and show (on) fades.
  void Follow(Panel& panel);

  Q_INVOKABLE void EndOffAnim() { Q_EMIT OnEndOffAnimation(); }
  Q_INVOKABLE void EndOnAnim() { Q_EMIT OnEndOnAnimation(); }

 Q_SIGNALS:
  void OnEndOffAnimation();
  void OnEndOnAnimation();
};

/// Events of a result screen's animations: four relayed to the scene, and the star and best sounds.
class AnimationTrigger : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by its scene")

 public:
  explicit AnimationTrigger(QObject* parent = nullptr) : QObject(parent) {}

  Q_INVOKABLE void StartAnimation() { Q_EMIT OnStartAnimation(); }
  Q_INVOKABLE void EndAnimation() { Q_EMIT OnEndAnimation(); }
  Q_INVOKABLE void EndShowAnimation() { Q_EMIT OnEndShowAnimation(); }
  Q_INVOKABLE void EndHideAnimation() { Q_EMIT OnEndHideAnimation(); }
  /// Plays the star sound as a star lands.
  Q_INVOKABLE void PlaySEStarShown();
  /// Plays the best-score sound as the best score shows.
  Q_INVOKABLE void PlaySEBestShown();

 Q_SIGNALS:
  void OnStartAnimation();
  void OnEndAnimation();
  void OnEndShowAnimation();
  void OnEndHideAnimation();
};

}  // namespace km
