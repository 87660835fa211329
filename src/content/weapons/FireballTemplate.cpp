#include "content/weapons/TemplateParts.h"
#include "weapons/fireball/FireBallWeapon.h"

namespace ember::content {

/// A homing ball of fire, its trigger as wide as its flame. The detection area is a unit circle that the
/// system scales by the weapon's range.
Object& FireballTemplate(Object& templates, const WeaponLevelRow& row) {
  auto parts = ProjectileFamily<FireBallWeapon, FireBallSystem>(templates, row, 1, 0.3f);
  parts.weapon->fireBallSystem = *parts.system;
  auto& fireball = parts.attack->Add<FireBallAttack>();
  fireball.weapon = *parts.weapon;
  fireball.rb = *parts.body;
  parts.attack->Add<CircleCollider>(0.3f).SetTrigger(true);
  Object& flame = parts.attack->Child("Flame");
  flame.SetLocalRotation(-90);  // the picture faces right; the fireball flies toward its foot
  Sprite(flame, row.effect, {0.8f, 0.8f}, 3);
  return *parts.root;
}

}  // namespace ember::content
