#pragma once
// Removing a short-lived effect, such as a floating score mark, when its animation ends.

#include <QtQml/qqmlregistration.h>

#include "platform/behaviour.h"

namespace km {

/// Sits on an effect object; the end of the effect's animation calls DestroyMe.
class ObjectDestructor : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by its effect")

 public:
  using Behaviour::Behaviour;

  /// Under a score mark (a parent named with "AddScore") the whole mark goes; otherwise this object.
  Q_INVOKABLE void DestroyMe();
};

}  // namespace km
