/*
 * The ring lives on two delayed calls that book each other. OnAttack reads the stats, rebuilds and
 * shows the ring, and books OffAttack after the duration; OffAttack hides it and books OnAttack
 * after the cool-down. The first frame sets the chain going, and it lasts as long as each call
 * books the next. isNowAttack tells OnFrame when to turn the ring.
 */
#include "weapons/shield/RotaryShieldWeapon.h"

#include "battle/DPS.h"
#include "enemies/EffectSound.h"
#include "engine/scene/Time.h"

namespace ember {

float RotaryShieldWeapon::DamageBonus() const { return 1 + FiringSheet().plus_SpinShieldAttackPer; }

float RotaryShieldWeapon::ProjectileCountBonus() const { return 1 + FiringSheet().plus_SpinShieldMorePer; }

void RotaryShieldSystem::OnCreate() {
  if (Object* leg = shieldLegPrefab.Get()) {
    leg->SetActive(false);
    if (leg->ChildCount() > 0) leg->ChildAt(0).SetPosition(leg->Position() + glm::vec2{0, shieldRange});
  }
  if (Object* ring = rotary.Get()) ring->SetActive(false);
}

void RotaryShieldSystem::OnAttack() {
  RotaryShieldWeapon& weapon = *rotaryShieldWeapon;
  PlayEffectSound(weapon.effectSound, weapon.volume);
  shieldCount = weapon.weaponStats.numberOfAttacks;
  rotationSpeed = weapon.GetProjectileSpeed();
  duration = weapon.GetDurationTimeAttack();
  coolTime = weapon.GetCooldownTime();
  // Must follow the read of shieldCount above, which sets how many pieces are built.
  createLegs();
  rotary->SetActive(true);
  isNowAttack = true;
  // The delayed call holds a Ref and tests it, because the component may be gone by the time the
  // call comes due.
  Ref<RotaryShieldSystem> self = *this;
  Invoke("OffAttack", duration, [self] {
    if (self) self->OffAttack();
  });
}

void RotaryShieldSystem::OffAttack() {
  rotary->SetActive(false);
  isNowAttack = false;
  Ref<RotaryShieldSystem> self = *this;
  Invoke("OnAttack", coolTime, [self] {
    if (self) self->OnAttack();
  });
}

void RotaryShieldSystem::OnFrame() {
  if (isNowAttack && rotary)
    rotary->SetLocalRotation(rotary->LocalRotation() + rotationSpeed * GetWorld().GetTime().delta);
}

void RotaryShieldSystem::createLegs() {
  shieldRange = rotaryShieldWeapon->weaponStats.range;
  Object& leg = *shieldLegPrefab;
  // The radius is set on the template before it is copied, so the new pieces carry it.
  if (leg.ChildCount() > 0) leg.ChildAt(0).SetLocalPosition({0, shieldRange});
  for (const Ref<Object>& made : shieldLegList)
    if (Object* piece = made.Get()) GetWorld().Destroy(*piece);
  shieldLegList.clear();
  if (shieldCount <= 0) return;
  const float step = 360.0f / float(shieldCount);
  for (int i = 0; i < shieldCount; ++i) {
    Object& piece = GetWorld().Instantiate(leg, rotary.Get());
    piece.SetPosition(leg.Position());
    // Turning the pivot swings its child round the circle. With 4 pieces the step is 90, which
    // gives pivots at 0, 90, 180 and 270 degrees.
    piece.SetRotation(float(i) * step);
    // The template was switched off in OnCreate, so its copies are switched on here.
    piece.SetActive(true);
    shieldLegList.push_back(piece);
  }
}

}  // namespace ember
