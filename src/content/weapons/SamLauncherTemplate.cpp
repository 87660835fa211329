#include "content/weapons/AreaParts.h"
#include "enemies/DeathPuff.h"
#include "engine/render/ParticleSystem.h"
#include "weapons/launcher/SurfaceToAirWeapon.h"

namespace ember::content {

/// A circle as wide as the range round the leader, a pool of ten homing missiles, each with a warhead that
/// is spent on its first hit, and the burst a missile shows where a gone target stood.
Object& SamLauncherTemplate(Object& templates, const WeaponLevelRow& row) {
  auto& weapon = WeaponRoot<SurfaceToAirWeapon>(templates, row, 0.3f);
  Object& root = weapon.Owner();
  Object& systemObject = root.Child("System");
  auto& system = systemObject.Add<SurfaceToAirSystem>();
  system.surfaceToAirWeapon = weapon;
  system.effectSound = "shot";
  system.volume = 0.2f;
  weapon.surfaceToAirSystem = system;
  Object& range = systemObject.Child("Range");
  system.surfaceToAirRange = range;
  Object& circleObject = range.Child("Circle");
  circleObject.Add<Body>(BodyType::Kinematic);
  circleObject.Add<CircleCollider>(1.0f).SetTrigger(true);
  auto& circle = circleObject.Add<SurfaceToAirTriggerRange>();
  circle.surfaceToAirSystem = system;
  system.surfaceToAirTriggerRange = circle;
  system.objectPooling = systemObject.Child("Pool");

  Object& burst = root.Child("Burst");
  burst.SetActive(false);
  Object& flame = burst.Child("Fire");
  auto& puff = burst.Add<DeathPuff>();
  puff.sprite = Sprite(flame, "fx_explosion", {0.9f, 0.9f}, 5);
  puff.duration = 0.35f;

  Object& missile = root.Child("Missile");
  missile.SetActive(false);
  auto& particle = missile.Add<SurfaceToAirParticle>();
  particle.surfaceToAirSystem = system;
  particle.enemyHitFx = burst;
  missile.Add<Body>(BodyType::Kinematic);
  Object& look = missile.Child("Look");
  look.SetLocalRotation(-90);  // the picture's nose points right; the missile flies nose down
  Sprite(look, row.effect, {1.1f, 0.55f}, 6);
  auto& smoke = missile.Add<ParticleSystem>();  // a thin trail, so that a missile's way reads at a glance
  smoke.looping = true;
  smoke.burst = 0;
  smoke.rate = 40;
  smoke.lifetime = {0.25f, 0.4f};
  smoke.speed = {0.1f, 0.4f};
  smoke.startSize = {0.16f, 0.24f};
  smoke.endSize = 1.8f;
  smoke.startColor = {0.95f, 0.95f, 0.95f, 0.7f};
  smoke.endColor = {0.8f, 0.8f, 0.8f, 0};
  Object& warhead = missile.Child("Warhead");
  warhead.Add<CircleCollider>(0.3f).SetTrigger(true);
  auto& zone = warhead.Add<TriggerRange>();
  zone.weapon = weapon;
  zone.isTriggerDisable = true;
  zone.effectSound = "explosion";
  zone.volume = 0.2f;
  particle.warhead = warhead;
  system.surfaceToAirParticle = particle;
  return root;
}

}  // namespace ember::content
