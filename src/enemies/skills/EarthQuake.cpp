/*
 * Strikes everyone in `charList` and shows the crack at the spot, detached so that it doesn't
 * follow the boss.
 */
#include "enemies/skills/EarthQuake.h"

namespace ember {

void EarthQuake::OnFirstFrame() {
  if (Object* effect = earthQuake.Get()) {
    effect->SetActive(false);
    effect->SetParent(nullptr);
  }
}

void EarthQuake::Attack() {
  if (Object* effect = earthQuake.Get()) {
    effect->SetPosition(Position());
    // Off and on again, so a crack still showing is activated anew.
    effect->SetActive(false);
    effect->SetActive(true);
  }
  charList.HurtAll(damage);
}

}  // namespace ember
