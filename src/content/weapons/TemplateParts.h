#pragma once
#include <string>

#include "content/weapons/WeaponTemplates.h"
#include "enemies/DeathPuff.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "weapons/WeaponBase.h"

namespace ember::content {

/// A picture on an object, drawn at a size in world units.
inline SpriteRenderer& Sprite(Object& object, std::string art, glm::vec2 size, int order) {
  auto& sprite = object.Add<SpriteRenderer>();
  sprite.sprite = std::move(art);
  sprite.size = size;
  sprite.sortingOrder = order;
  return sprite;
}

/// A burst that swells, fades and hides itself, as wide as the unit circle it stands for: explosions and the
/// skills' icons.
inline Object& Burst(Object& parent, const char* name, const std::string& art, float seconds = 0.4f) {
  Object& burst = parent.Child(name);
  Object& fire = burst.Child("Fire");
  burst.Add<DeathPuff>().sprite = Sprite(fire, art, {0.85f, 0.85f}, 4);
  burst.Get<DeathPuff>()->duration = seconds;
  return burst;
}

/// A weapon template's inactive root and its weapon, which sounds the row's effect at a volume.
template <class W>
W& WeaponRoot(Object& templates, const WeaponLevelRow& row, float volume) {
  Object& root = templates.Child(row.templateName);
  root.SetActive(false);
  W& weapon = root.Add<W>();
  weapon.effectSound = row.sound;
  weapon.volume = volume;
  return weapon;
}

/// The pieces every projectile family's template has: the inactive root with the weapon, the system with its
/// detection area (none when `detect` is 0), the pool and the hidden attack object with its body.
template <class W, class S>
struct ProjectileParts {
  Object* root = nullptr;
  W* weapon = nullptr;
  S* system = nullptr;
  Object* attack = nullptr;
  Body* body = nullptr;
};

template <class W, class S>
ProjectileParts<W, S> ProjectileFamily(Object& templates, const WeaponLevelRow& row, float detect, float volume) {
  W& weapon = WeaponRoot<W>(templates, row, volume);
  Object& root = weapon.Owner();
  Object& systemObject = root.Child("System");
  systemObject.Add<Body>(BodyType::Kinematic);
  if (detect > 0) systemObject.Add<CircleCollider>(detect).SetTrigger(true);
  S& system = systemObject.Add<S>();
  system.weapon = static_cast<WeaponBase&>(weapon);
  Object& pool = systemObject.Child("Pool");
  system.pool = pool;
  Object& attack = pool.Child("Attack");
  attack.SetActive(false);
  Body& body = attack.Add<Body>(BodyType::Kinematic);
  system.attackTemplate = attack;
  return {&root, &weapon, &system, &attack, &body};
}

/// Each family's template builder, one file each.
Object& DualPistolsTemplate(Object& templates, const WeaponLevelRow& row);
Object& CardFanTemplate(Object& templates, const WeaponLevelRow& row);
Object& BoomerangTemplate(Object& templates, const WeaponLevelRow& row);
Object& FireballTemplate(Object& templates, const WeaponLevelRow& row);
Object& ChainLightningTemplate(Object& templates, const WeaponLevelRow& row);
Object& RhinoStampedeTemplate(Object& templates, const WeaponLevelRow& row);
Object& RotaryShieldTemplate(Object& templates, const WeaponLevelRow& row);
Object& GuidedMissileTemplate(Object& templates, const WeaponLevelRow& row);
Object& IcicleRingTemplate(Object& templates, const WeaponLevelRow& row);
Object& TsunamiTemplate(Object& templates, const WeaponLevelRow& row);
Object& PoisonAreaTemplate(Object& templates, const WeaponLevelRow& row);
Object& CrossBladeTemplate(Object& templates, const WeaponLevelRow& row);
Object& LightSwordTemplate(Object& templates, const WeaponLevelRow& row);
Object& LaserTemplate(Object& templates, const WeaponLevelRow& row);
Object& BlizzardTemplate(Object& templates, const WeaponLevelRow& row);
Object& MeteorShowerTemplate(Object& templates, const WeaponLevelRow& row);
Object& BlackHoleTemplate(Object& templates, const WeaponLevelRow& row);
Object& ReaperScytheTemplate(Object& templates, const WeaponLevelRow& row);
Object& IcePickTemplate(Object& templates, const WeaponLevelRow& row);
Object& MeteorTemplate(Object& templates, const WeaponLevelRow& row);
Object& SamLauncherTemplate(Object& templates, const WeaponLevelRow& row);
/// The timed skills and the giant, by template name.
Object& SkillTemplate(Object& templates, const WeaponLevelRow& row);
Object& FireWalkTemplate(Object& templates, const WeaponLevelRow& row);
Object& BombMonsterTemplate(Object& templates, const WeaponLevelRow& row);
Object& MineTemplate(Object& templates, const WeaponLevelRow& row);
Object& EagleTemplate(Object& templates, const WeaponLevelRow& row);
Object& ThrowingBallTemplate(Object& templates, const WeaponLevelRow& row);
Object& ThrowingShurikenTemplate(Object& templates, const WeaponLevelRow& row);

}  // namespace ember::content
