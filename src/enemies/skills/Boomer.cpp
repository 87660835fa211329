/*
 * Collects the members inside the blast's trigger, hurts them all when it goes off, and moves the
 * carrier to its pool.
 */
#include "enemies/skills/Boomer.h"

#include "enemies/EffectSound.h"

namespace ember {

void Boomer::OnFirstFrame() {
  if (Object* effect = boomEffect.Get()) effect->SetActive(false);
}

void Boomer::Boom() {
  charList.HurtAll(damage);
  if (Object* effect = boomEffect.Get()) effect->SetActive(true);
  PlayEffectSound("explosion", 0.4f);
  Owner().SetParent(boomerPool.Get());
  // Cleared only after the damage is dealt, so the carrier's next use starts without members from
  // this spot.
  charList.Clear();
}

void Boomer::Return() {
  if (Object* effect = boomEffect.Get()) effect->SetActive(false);
  Owner().SetParent(boomerPool.Get());
  charList.Clear();
}

}  // namespace ember
