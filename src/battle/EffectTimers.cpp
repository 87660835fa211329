/*
 * Ends short-lived effects by countdown, by particle state or by age; the first two only switch
 * the object off, the last destroys it.
 */
#include "battle/EffectTimers.h"

#include "engine/render/ParticleSystem.h"

namespace ember {

void DisableAfterTime::OnFrame() {
  timer -= GetWorld().GetTime().delta;
  if (timer < 0) Owner().SetActive(false);
}

void DisableEffect::OnFrame() {
  if (effect && !effect->IsPlaying()) Owner().SetActive(false);
}

void DeleteParticleObeject::OnFrame() {
  currentTime += GetWorld().GetTime().delta;
  if (currentTime >= limitTime) GetWorld().Destroy(Owner());
}

}  // namespace ember
