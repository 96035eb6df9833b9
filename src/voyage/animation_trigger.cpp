/*
 * Forwards the star's landing to the sound manager, looked up anew each time.
 */
#include "voyage/animation_trigger.h"

#include "state/sound_manager.h"

namespace km {

void AnimationTrigger::PlaySEStarShown() {
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySeStar();
}

}  // namespace km
