#include "content/weapons/TemplateParts.h"
#include "weapons/boomerang/BoomerangWeapon.h"

namespace ember::content {

/// A spinning boomerang whose blade is as wide as the trigger that cuts.
Object& BoomerangTemplate(Object& templates, const WeaponLevelRow& row) {
  auto parts = ProjectileFamily<BoomerangWeapon, BoomerangSystem>(templates, row, 0, 0.3f);
  parts.weapon->boomerangSystem = *parts.system;
  auto& boomerang = parts.attack->Add<BoomerangAttack>();
  boomerang.weapon = *parts.weapon;
  boomerang.rb = *parts.body;
  boomerang.speed = 7;
  parts.attack->Add<CircleCollider>(0.5f).SetTrigger(true);
  Object& look = parts.attack->Child("Look");
  Sprite(look, row.effect, {1.05f, 1.05f}, 3);
  boomerang.look = look;
  return *parts.root;
}

}  // namespace ember::content
