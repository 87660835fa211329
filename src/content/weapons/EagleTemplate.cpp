#include "battle/Character.h"
#include "content/weapons/TemplateParts.h"
#include "weapons/eagles/EagleWeapon.h"

namespace ember::content {

/// An eagle: a small life of its own that is no hero, flying on its body and hurting what it flies into.
Object& EagleTemplate(Object& templates, const WeaponLevelRow& row) {
  auto parts = ProjectileFamily<EagleWeapon, EagleSystem>(templates, row, 0, 0.3f);
  parts.system->waitFirst = true;
  auto& life = parts.attack->Add<Character>();
  life.isHero = false;
  life.hurtSound.clear();
  auto& eagle = parts.attack->Add<Eagle>();
  eagle.weapon = *parts.weapon;
  eagle.eagleCharacter = life;
  auto& move = parts.attack->Add<EagleMove>();
  move.weapon = *parts.weapon;
  move.rb = *parts.body;
  parts.attack->Add<CircleCollider>(0.35f).SetTrigger(true);
  Object& look = parts.attack->Child("Look");
  move.look = look;
  Sprite(look, row.effect, {0.8f, 0.8f}, 6);
  return *parts.root;
}

}  // namespace ember::content
