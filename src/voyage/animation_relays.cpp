#include "voyage/animation_relays.h"

#include "platform/widgets.h"

namespace km {

void AfterOnOFFAnim::Follow(Panel& panel) {
  connect(&panel, &Panel::hidden, this, &AfterOnOFFAnim::EndOffAnim);
  connect(&panel, &Panel::shown, this, &AfterOnOFFAnim::EndOnAnim);
}

}  // namespace km
