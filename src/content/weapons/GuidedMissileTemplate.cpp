#include "content/weapons/TemplateParts.h"
#include "weapons/missile/MissileWeapon.h"

namespace ember::content {

/// A small homing missile. The detection area is a unit circle that the system scales by the weapon's range.
Object& GuidedMissileTemplate(Object& templates, const WeaponLevelRow& row) {
  auto parts = ProjectileFamily<MissileWeapon, MissileSystem>(templates, row, 1, 0.2f);
  parts.weapon->missileSystem = *parts.system;
  auto& missile = parts.attack->Add<MissileAttack>();
  missile.weapon = *parts.weapon;
  missile.rb = *parts.body;
  parts.attack->Add<CircleCollider>(0.2f).SetTrigger(true);
  Object& look = parts.attack->Child("Look");
  look.SetLocalRotation(180);  // the picture faces right, the flight its left
  Sprite(look, row.effect, {1.0f, 1.0f}, 3);
  return *parts.root;
}

}  // namespace ember::content
