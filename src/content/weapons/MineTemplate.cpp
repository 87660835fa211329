#include "content/weapons/TemplateParts.h"
#include "weapons/explosion/RocketBoom.h"
#include "weapons/mines/MineWeapon.h"

namespace ember::content {

/// A mine on the ground; its blast is a unit circle scaled to the weapon's range when it is laid.
Object& MineTemplate(Object& templates, const WeaponLevelRow& row) {
  auto parts = ProjectileFamily<MineWeapon, MineSystem>(templates, row, 0, 0.3f);
  parts.system->waitFirst = true;
  auto& mine = parts.attack->Add<Mine>();
  mine.weapon = *parts.weapon;
  parts.attack->Add<CircleCollider>(0.35f).SetTrigger(true);
  Object& look = parts.attack->Child("Mine");
  Sprite(look, row.effect, {0.6f, 0.6f}, 1);
  mine.mineObj = look;
  Object& blast = parts.attack->Child("Boom");
  mine.boomSize = blast;
  auto& boom = blast.Add<RocketBoom>();
  boom.weapon = *parts.weapon;
  mine.boom = boom;
  Object& effect = Burst(blast, "Effect", "fx_explosion_zone");
  effect.SetActive(false);
  mine.boomEffect = effect;
  return *parts.root;
}

}  // namespace ember::content
