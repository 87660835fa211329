#include "content/weapons/TemplateParts.h"
#include "weapons/firewalk/FireWalkWeapon.h"
#include "weapons/volleys/ProjectileHolder.h"
#include "weapons/zones/EnemyTakeDotDamage.h"

namespace ember::content {

/// The fire walk: one burn zone whose patches, copies of a unit circle of flame, are its colliders, so that
/// every patch feeds the one zone; each patch puts itself out.
Object& FireWalkTemplate(Object& templates, const WeaponLevelRow& row) {
  auto& weapon = WeaponRoot<FireWalkWeapon>(templates, row, 0.25f);
  Object& root = weapon.Owner();
  Object& systemObject = root.Child("System");
  auto& system = systemObject.Add<FireWalkSystem>();
  system.weapon = static_cast<WeaponBase&>(weapon);
  system.waitFirst = true;
  Object& fires = systemObject.Child("Fires");
  fires.Add<Body>(BodyType::Kinematic);
  auto& zone = fires.Add<EnemyTakeDotDamage>();
  zone.weapon = weapon;
  zone.damageColorType = EnemyTakeDotDamage::DamageColorType::red;
  system.fireWalk = zone;
  system.pool = fires;
  Object& patch = fires.Child("Patch");
  patch.SetActive(false);
  patch.Add<CircleCollider>(0.5f).SetTrigger(true);
  patch.Add<AutoHideEffect>();
  Sprite(patch, row.effect, {1.1f, 1.1f}, 1).opacity = 0.85f;
  system.attackTemplate = patch;
  return root;
}

}  // namespace ember::content
