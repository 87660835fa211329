/*
 * Keeps a growing pool of marks and shows one at a given position. ShowEffect takes an inactive
 * mark from GetEffect, which copies the template when none is free, then moves it and switches it
 * on.
 */
#include "enemies/skills/SummonEffects.h"

#include "engine/scene/World.h"

namespace ember {

void SummonEffects::Detach() {
  if (Object* pool = effectPool.Get()) pool->SetParent(nullptr);
  if (Object* source = effectTemplate.Get()) source->SetActive(false);
}

Object* SummonEffects::GetEffect(World& world) {
  for (const Ref<Object>& effect : effectList)
    if (Object* free = effect.Get(); free && !free->ActiveInHierarchy()) return free;
  Object* source = effectTemplate.Get();
  if (!source) return nullptr;
  Object& made = world.Instantiate(*source, effectPool.Get());
  // A new copy counts as free until ShowEffect activates it.
  made.SetActive(false);
  effectList.push_back(made);
  return &made;
}

void SummonEffects::ShowEffect(World& world, glm::vec2 position) {
  Object* effect = GetEffect(world);
  if (!effect) return;
  effect->SetPosition(position);
  // Switched off first, so that a reused mark starts its fade again.
  effect->SetActive(false);
  effect->SetActive(true);
}

}  // namespace ember
