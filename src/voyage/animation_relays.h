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

}  // namespace km
