#include "content/weapons/AreaParts.h"
#include "weapons/area/AreaWeapons.h"

namespace ember::content {

/// A bubbling pool on the ground round the carrier, as wide across as twice the range.
Object& PoisonAreaTemplate(Object& templates, const WeaponLevelRow& row) {
  auto& weapon = WeaponRoot<AddictionZoneWeapon>(templates, row, 0.35f);
  Object& pool = weapon.Owner().Child("Pool");
  pool.SetActive(false);
  weapon.fxObject1 = weapon.center1 = pool;
  DamageZone(pool, weapon, SpecialWeapon::AddictionZone);
  pool.Add<CircleCollider>(1.0f).SetTrigger(true);
  Object& look = pool.Child("Look");
  Sprite(look, row.effect, {2.1f, 2.1f}, -20).tint = {0.75f, 1, 0.55f, 0.9f};
  auto clip = std::make_shared<AnimationClip>("bubble", true);
  clip->Scale("", {{0, {0.94f, 0.94f}}, {0.5f, {1.04f, 1.04f}}, {1, {0.94f, 0.94f}}}, Ease::Smooth);
  Playing(look, clip);
  return weapon.Owner();
}

}  // namespace ember::content
