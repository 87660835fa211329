#include "content/weapons/AreaParts.h"
#include "engine/render/ParticleSystem.h"
#include "weapons/blizzard/BlizzardWeapon.h"

namespace ember::content {

/// A storm of snow round the carrier, as wide across as twice the range: gusts of snow as large as the range
/// swirl in it, and its wind pushes the enemies that walk in away from the leader.
Object& BlizzardTemplate(Object& templates, const WeaponLevelRow& row) {
  auto& weapon = WeaponRoot<BlizzardWeapon>(templates, row, 0.3f);
  Object& storm = weapon.Owner().Child("Storm");
  storm.SetActive(false);
  weapon.fxObject1 = weapon.center1 = storm;
  // The wind throws an enemy out within a step or two, while a boss stands in the storm: the meteor kind's
  // gate lets each enemy be hurt once a second, whichever it is.
  DamageZone(storm, weapon, SpecialWeapon::Meteor);
  storm.Add<BlizzardSlowRange>();
  storm.Add<CircleCollider>(1.0f).SetTrigger(true);
  Object& swirl = storm.Child("Swirl");
  Sprite(swirl, row.effect, {2.1f, 2.1f}, 3).tint = {0.85f, 0.95f, 1, 0.65f};
  Playing(swirl, TurnClip(1.6f, 1));
  Object& gusts = storm.Child("Gusts");
  auto& snow = gusts.Add<ParticleSystem>();
  snow.sprite = row.effect;
  snow.looping = true;
  snow.burst = 3;
  snow.rate = 4;
  snow.lifetime = {0.9f, 1.4f};
  snow.speed = {0.4f, 1.2f};
  snow.spin = {-200, 200};
  snow.endSize = 1.3f;
  snow.startColor = {0.9f, 0.97f, 1, 0.45f};
  snow.endColor = {0.9f, 0.97f, 1, 0};
  snow.worldSpace = false;
  auto& sizer = weapon.Owner().Add<ResizeParticle>();
  sizer.particles.push_back(snow);
  weapon.particles = sizer;
  return weapon.Owner();
}

}  // namespace ember::content
