#include "content/weapons/AreaParts.h"
#include "engine/render/ParticleSystem.h"
#include "weapons/scythe/DeathScytheWeapon.h"
#include "weapons/volleys/ProjectileHolder.h"

namespace ember::content {
namespace {

constexpr float kLookSeconds = 0.45f;

/// The slash sweeps across the reach in the fifth of a second the hitbox is out, over the reach's disc; both
/// fade a moment after, so that the eye catches the swing.
std::shared_ptr<const AnimationClip> SwingClip() {
  constexpr float kEnd = DeathScytheAttack::kSwingSeconds;
  auto clip = std::make_shared<AnimationClip>("swing");
  clip->Rotation("Slash", {{0, 75}, {kEnd, -75}}, Ease::Smooth)
      .Opacity("Slash/Arc", {{0, 1}, {kEnd, 1}, {kLookSeconds, 0}})
      .Opacity("Disc", {{0, 0.95f}, {kEnd, 0.8f}, {kLookSeconds, 0}});
  return clip;
}

}  // namespace

/// A scythe whose swing, a half disc before its carrier 1.8 units deep at range 1, scales with the range, as
/// does the area in which it looks for the nearest enemy.
Object& ReaperScytheTemplate(Object& templates, const WeaponLevelRow& row) {
  auto& weapon = WeaponRoot<DeathScytheWeapon>(templates, row, 0.4f);
  Object& root = weapon.Owner();
  Object& systemObject = root.Child("System");
  systemObject.Add<Body>(BodyType::Kinematic);
  systemObject.Add<CircleCollider>(row.detect).SetTrigger(true);
  auto& system = systemObject.Add<DeathScytheSystem>();
  system.weapon = static_cast<WeaponBase&>(weapon);
  weapon.deathScytheSystem = system;
  Object& scythe = systemObject.Child("Scythe");
  scythe.Add<Body>(BodyType::Kinematic);
  auto& attack = scythe.Add<DeathScytheAttack>();
  attack.weaponBase = weapon;
  system.scytheAttack = attack;
  Object& blade = scythe.Child("Blade");
  blade.SetActive(false);
  attack.attack = blade;
  blade.Add<CircleCollider>(1.8f).SetOffset({-0.9f, 0});
  blade.Get<CircleCollider>()->SetTrigger(true);
  Object& swing = scythe.Child("Swing");
  swing.SetActive(false);
  swing.Add<AutoHideEffect>().limitTime = kLookSeconds;
  attack.swingLook = swing;
  Object& disc = swing.Child("Disc");
  disc.SetLocalPosition({-0.9f, 0});
  Sprite(disc, row.effect, {3.4f, 3.4f}, -5).tint = {0.9f, 0.8f, 1, 1};
  Object& arc = swing.Child("Slash").Child("Arc");
  arc.SetLocalPosition({-1.7f, 0});
  arc.SetLocalRotation(90);
  Sprite(arc, "fx_slash", {3.2f, 1.6f}, 5).tint = {0.85f, 0.55f, 1, 1};
  Playing(swing, SwingClip());
  Object& trail = systemObject.Child("Trail");
  trail.SetLocalPosition({-1.2f, 0});
  auto& sparks = trail.Add<ParticleSystem>();
  sparks.playOnEnable = false;
  sparks.burst = 14;
  sparks.lifetime = {0.25f, 0.45f};
  sparks.speed = {1.5f, 3.5f};
  sparks.startSize = {0.12f, 0.22f};
  sparks.startColor = {0.75f, 0.35f, 1, 1};
  sparks.endColor = {0.4f, 0.1f, 0.7f, 0};
  system.effect = sparks;
  return root;
}

}  // namespace ember::content
