/*
 * Registers Attack and Disappear as clip operations, so the rock's animation decides when it hurts
 * those in `charList` and when it hides.
 */
#include "enemies/skills/MeteorDamage.h"

#include "enemies/EffectSound.h"
#include "engine/animation/Operations.h"

namespace ember {
namespace {

const bool kRegistered = [] {
  Operations::Register<MeteorDamage>("Attack", &MeteorDamage::Attack);
  Operations::Register<MeteorDamage>("Disappear", &MeteorDamage::Disappear);
  return true;
}();

}  // namespace

void MeteorDamage::OnCreate() { (void)kRegistered; }

void MeteorDamage::Attack() {
  PlayEffectSound(effectSound, 0.3f);
  charList.HurtAll(damage);
}

}  // namespace ember
