#pragma once
// What a result's animation plays as it goes: the star sound, as each of its stars lands.

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace km {

class AnimationTrigger : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by its result")

 public:
  explicit AnimationTrigger(QObject* parent = nullptr) : QObject(parent) {}

  /// Plays the star sound through the live sound manager; nothing when there is none.
  Q_INVOKABLE void PlaySEStarShown();
};

}  // namespace km
