/*
 * Ties an object's visibility to its animation by restarting the animator on enable and exposing
 * the hide step under the name EndEffect.
 */
#include "core/AniEffect.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Operations.h"
#include "engine/scene/World.h"

namespace ember {

void AniEffect::OnCreate() { Operations::Register<AniEffect>("EndEffect", &AniEffect::EndEffect); }

void AniEffect::OnEnable() {
  if (Animator* animator = Owner().Get<Animator>()) animator->Restart();
}

void AniEffect::EndEffect() { Owner().SetActive(false); }

}  // namespace ember
