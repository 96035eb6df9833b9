/*
 * Passes a panel's fade ends on as relay signals, and plays the result sounds while a sound
 * manager exists.
 */
#include "voyage/animation_relays.h"

#include "platform/widgets.h"
#include "state/sound_manager.h"

namespace km {

// A second call with the same panel would make each signal arrive twice.
void AfterOnOFFAnim::Follow(Panel& panel) {
  connect(&panel, &Panel::hidden, this, &AfterOnOFFAnim::EndOffAnim);
  connect(&panel, &Panel::shown, this, &AfterOnOFFAnim::EndOnAnim);
}

void AnimationTrigger::PlaySEStarShown() {
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySeStar();
}

void AnimationTrigger::PlaySEBestShown() {
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySeBest();
}

}  // namespace km
