#pragma once
// Account forms move up while the on-screen keyboard covers the lower part of the screen.

#include <QtQml/qqmlregistration.h>
#include <QList>

#include "platform/widgets.h"

namespace km {

class Device;

/// Raises one form while the on-screen keyboard is up and one of its fields is being typed in, so that
/// the field stays above the keyboard. Without a keyboard the form stays where it is.
class KeyboardLift : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by a form")
  KM_WIDGET(Placement, position)

 public:
  KeyboardLift(const Device& device, qreal raised, QList<Field*> fields, QObject* parent);

  /// How far the form is raised now, in canvas units.
  qreal Raised() const { return position->y(); }

 private:
  void Follow();
  const Device& device_;
  qreal raised_;
  QList<Field*> fields_;
};

}  // namespace km
