/*
 * Lets named animation operations hold and release their own animator by setting its speed, then
 * run a list of handlers. The first frame sets the speed to 0, CallStartEvent sets it to animSpeed
 * and CallEndEvent puts it back to 0.
 */
#include "core/AnimationEventCall.h"

#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Operations.h"
#include "engine/scene/World.h"

namespace ember {

void AnimationEventCall::OnCreate() {
  Operations::Register<AnimationEventCall>("CallStartEvent", &AnimationEventCall::CallStartEvent);
  Operations::Register<AnimationEventCall>("CallEndEvent", &AnimationEventCall::CallEndEvent);
  Operations::Register<AnimationEventCall>("PlayKingSoundStart", &AnimationEventCall::PlayKingSoundStart);
}

void AnimationEventCall::OnFirstFrame() {
  // An animator assigned beforehand wins over the one on this object; with neither, the events
  // still run their handlers.
  if (!animator) animator = Owner().Get<Animator>();
  if (animator) animator->speed = 0;
}

void AnimationEventCall::CallStartEvent() {
  if (animator) animator->speed = animSpeed;
  Raise(startEvent);
}

void AnimationEventCall::CallEndEvent() {
  if (animator) animator->speed = 0;
  Raise(endEvent);
}

void AnimationEventCall::PlayKingSoundStart() {
  SoundManager& sound = SoundManager::Instance();
  sound.PlayEffectSound(sound.kingSound);
}

void AnimationEventCall::Raise(const Event& event) {
  // A copy: a handler may change the list it was called from.
  const Event handlers = event;  // NOLINT(performance-unnecessary-copy-initialization)
  // Empty handlers are skipped, since calling an empty std::function throws.
  for (const auto& handler : handlers)
    if (handler) handler();
}

}  // namespace ember
