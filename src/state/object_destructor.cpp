/*
 * Destroys the parent if its object name contains AddScore, and otherwise this object itself.
 */
#include "state/object_destructor.h"

#include "platform/engine.h"

namespace km {

void ObjectDestructor::DestroyMe() {
  QObject* mark = parent();
  if (mark && mark->objectName().contains(QStringLiteral("AddScore")))
    engine().Destroy(mark);
  else
    engine().Destroy(this);
}

}  // namespace km
