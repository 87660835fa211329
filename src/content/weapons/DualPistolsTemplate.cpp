#include "content/weapons/TemplateParts.h"
#include "weapons/pistols/DualPistolsWeapon.h"

namespace ember::content {

/// Two pistols' bullets: small, fast, warm tracers, each on its own lane.
Object& DualPistolsTemplate(Object& templates, const WeaponLevelRow& row) {
  auto parts = ProjectileFamily<DualPistolsWeapon, DualPistolSystem>(templates, row, row.detect, 0.2f);
  parts.weapon->dualPistolSystem = *parts.system;
  auto& bullet = parts.attack->Add<DualPistolBullet>();
  bullet.weapon = *parts.weapon;
  bullet.rb = *parts.body;
  Object& point = parts.attack->Child("BulletPoint");
  point.Add<CircleCollider>(0.14f).SetTrigger(true);
  point.SetLocalRotation(180);                   // the picture faces right, the flight its left
  Sprite(point, row.effect, {0.95f, 0.95f}, 3);  // large enough to follow in a crowd
  bullet.bulletPoint = point;
  return *parts.root;
}

}  // namespace ember::content
