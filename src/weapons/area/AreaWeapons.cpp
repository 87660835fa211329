/*
 * Supplies what sets the area families apart: the sheet bonuses that scale range and damage, the
 * axis that range stretches, and the beam's aiming. The shared firing calls OnPassStart and
 * UpadeteRange at each pass and OnPassEnd after it, so the beam's aiming loop lives only as long
 * as a pass.
 */
#include "weapons/area/AreaWeapons.h"

#include "battle/DPS.h"
#include "battle/FieldMember.h"
#include "battle/PlayerMove.h"
#include "weapons/Aiming.h"

namespace ember {

// The sheet holds a fraction: 0.2 gives a factor of 1.2 in GetRange.
float AddictionZoneWeapon::RangeBonus() const { return 1 + FiringSheet().plus_PoisoningAreaRangePer; }
float AddictionZoneWeapon::DamageBonus() const { return 1 + FiringSheet().plus_PoisoningAreaAttackPer; }

float CrossWeapon::RangeBonus() const { return 1 + FiringSheet().plus_CrossRangePer; }
float CrossWeapon::DamageBonus() const { return 1 + FiringSheet().plus_CrossAttackPer; }

float LightSwordWeapon::RangeBonus() const { return 1 + FiringSheet().plus_LightSwordRangePer; }
float LightSwordWeapon::DamageBonus() const { return 1 + FiringSheet().plus_LightSwordAttackPer; }

void LightSwordWeapon::UpadeteRange() {
  // Range stretches only the blade's length (y); its width keeps its present scale.
  if (Object* centre = center1.Get()) centre->SetLocalScale({centre->LocalScale().x, GetRange(), 1});
}

float LaserWeapon::RangeBonus() const { return 1 + FiringSheet().plus_LaserRangePer; }
float LaserWeapon::DamageBonus() const { return 1 + FiringSheet().plus_LaserAttackPer; }

void LaserWeapon::UpadeteRange() {
  if (Object* centre = center1.Get()) centre->SetLocalScale({GetRange(), centre->LocalScale().y, 1});
}

void LaserWeapon::Update_LookRotation() { Owner().SetRotation(Aiming::FacingAngle(direction)); }

void LaserWeapon::OnPassStart() {
  // The clock is freed after the first pass, so a new firing can overlap later passes; stopping
  // first keeps a single aiming loop.
  Stop(kAiming);
  Start(LookRotationProcess(), kAiming);
}

Routine LaserWeapon::LookRotationProcess() {
  while (true) {
    FieldMember* owner = character.Get();
    PlayerMove* rival = owner && owner->IsEnemyPlayer() ? Owner().GetInParent<PlayerMove>(true) : nullptr;
    // Read every frame, so the beam follows the stick or the rival's walk in mid-pass; a zero aim
    // leaves it pointing left.
    direction = rival ? rival->movementVector : Aiming::NoTargetDirection(GetWorld());
    Update_LookRotation();
    co_await NextFrame();
  }
}

}  // namespace ember
