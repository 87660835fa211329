/*
 * Scales the sickle by the scythe's range and damage bonuses and provides a routine that aims,
 * turns and rescales it once per pass.
 */
#include "weapons/scythe/DeathSickleWeapon.h"

#include "battle/DPS.h"
#include "enemies/EffectSound.h"
#include "weapons/Aiming.h"

namespace ember {

float DeathSickleWeapon::RangeBonus() const { return 1 + FiringSheet().plus_ReaperScytheRangePer; }
float DeathSickleWeapon::DamageBonus() const { return 1 + FiringSheet().plus_ReaperScytheAttackPer; }

void DeathSickleWeapon::UpadeteRange() {
  const float r = GetRange();
  if (Object* scaled = center.Get()) scaled->SetLocalScale({r, r, 1});
}

Routine DeathSickleWeapon::AttackProcess() {
  PlayEffectSound(effectSound, volume);
  if (Object* blade = swordObject.Get()) blade->SetActive(true);
  // The blade goes up before the loop and down after the first wait. With 3 attacks it shows
  // during pass 0, while passes 1 and 2 just aim and scale anew.
  for (int pass = 0; pass < weaponStats.numberOfAttacks; ++pass) {
    direction = Aiming::NoTargetDirection(GetWorld());
    Owner().SetRotation(Aiming::FacingAngle(direction));
    UpadeteRange();
    co_await Seconds(GetDurationTimeAttack());
    if (Object* blade = swordObject.Get()) blade->SetActive(false);
  }
  isEndDuration = true;
}

}  // namespace ember
