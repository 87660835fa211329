#include "content/weapons/AreaParts.h"
#include "weapons/blackhole/BlackHoleWeapon.h"
#include "weapons/zones/EnemyTakeDotDamage.h"

namespace ember::content {
namespace {

constexpr float kArea = 10;  // the system's width: it looks 5 units round and a hole flies 5 units

}  // namespace

/// A system that looks for targets round the carrier and a pool of holes, each as wide as the range, that
/// hurt what they hold once a second.
Object& BlackHoleTemplate(Object& templates, const WeaponLevelRow& row) {
  auto& weapon = WeaponRoot<BlackHoleWeapon>(templates, row, 0.35f);
  Object& root = weapon.Owner();
  Object& systemObject = root.Child("System");
  systemObject.SetLocalScale({kArea, kArea, 1});
  systemObject.Add<Body>(BodyType::Kinematic);
  systemObject.Add<CircleCollider>(0.5f).SetTrigger(true);
  auto& system = systemObject.Add<BlackHoleSystem>();
  system.weapon = static_cast<WeaponBase&>(weapon);
  weapon.blackHoleSystem = system;
  Object& pool = root.Child("Pool");  // beside the system, so that the holes do not take its scale
  system.pool = pool;
  Object& hole = pool.Child("Hole");
  hole.SetActive(false);
  auto& blackHole = hole.Add<BlackHole>();
  blackHole.weaponBase = weapon;
  blackHole.isEnd = true;
  blackHole.rb = hole.Add<Body>(BodyType::Kinematic);
  hole.Add<CircleCollider>(0.5f).SetTrigger(true);
  auto& dot = hole.Add<EnemyTakeDotDamage>();
  dot.weapon = weapon;
  dot.damageColorType = EnemyTakeDotDamage::DamageColorType::magenta;
  blackHole.damageZone = dot;
  Object& rim = hole.Child("Rim");
  Sprite(rim, "fx_ring", {1.15f, 1.15f}, -19).tint = {0.75f, 0.45f, 1, 0.8f};
  Object& look = hole.Child("Look");
  Sprite(look, row.effect, {1.05f, 1.05f}, -18);
  Playing(look, TurnClip(0.9f, 1));
  system.attackTemplate = hole;
  return root;
}

}  // namespace ember::content
