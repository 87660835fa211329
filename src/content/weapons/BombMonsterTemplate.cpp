#include "content/weapons/TemplateParts.h"
#include "weapons/bombs/BombMonsterWeapon.h"
#include "weapons/explosion/RocketBoom.h"

namespace ember::content {

/// A little walking bomb that chases enemies; its blast is a unit circle scaled to the weapon's range.
Object& BombMonsterTemplate(Object& templates, const WeaponLevelRow& row) {
  auto parts = ProjectileFamily<BombMonsterWeapon, BombMonsterSystem>(templates, row, 0, 0.3f);
  parts.system->waitFirst = true;
  auto& bomb = parts.attack->Add<BombMonster>();
  bomb.weapon = *parts.weapon;
  bomb.rb = *parts.body;
  parts.attack->Add<CircleCollider>(0.3f).SetTrigger(true);
  Object& monster = parts.attack->Child("Monster");
  Sprite(monster, row.effect, {0.7f, 0.7f}, 3);
  bomb.Monster = monster;
  Object& blast = parts.attack->Child("Boom");
  auto& boom = blast.Add<RocketBoom>();
  boom.weapon = *parts.weapon;
  bomb.boom = boom;
  Object& effect = Burst(blast, "Effect", "fx_explosion_zone");
  effect.SetActive(false);
  bomb.boomEffect = effect;
  return *parts.root;
}

}  // namespace ember::content
