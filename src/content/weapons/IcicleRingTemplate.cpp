#include <memory>

#include "content/weapons/TemplateParts.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "weapons/icicle/IcicleWeapon.h"

namespace ember::content {
namespace {

constexpr float kImpact = 0.3f;
constexpr float kAreaRadius = 0.9f;

/// An icicle falls onto its point, strikes at the impact, and its frost burst fades.
std::shared_ptr<const AnimationClip> DropClip() {
  auto clip = std::make_shared<AnimationClip>("drop");
  clip->Position("Icicle", {{0, {0, 2.6f}}, {kImpact, {0, 0.3f}}}, Ease::Linear)
      .Active("Icicle", {{0, true}, {kImpact, false}})
      .Scale("Effect", {{kImpact, {0.6f, 0.6f}}, {kImpact + 0.15f, {1, 1}}}, Ease::Smooth)
      .Opacity("Effect", {{kImpact, 1}, {0.75f, 0}})
      .Event(kImpact, "Attack")
      .Event(0.75f, "Disappear");
  return clip;
}

}  // namespace

/// Icicles round the carrier on a ring 5 units across; each one's frost burst is as wide as the area it hurts.
Object& IcicleRingTemplate(Object& templates, const WeaponLevelRow& row) {
  auto parts = ProjectileFamily<IcicleWeapon, IcicleSystem>(templates, row, 0, 0.3f);
  parts.weapon->icicleSystem = *parts.system;
  Object& ring = parts.root->Child("Range");
  ring.SetLocalScale({5, 5, 1});
  parts.system->range = ring;
  Object& centre = parts.root->Child("AttackPoint");
  parts.system->attackPoint = centre;
  auto& icicle = parts.attack->Add<IcicleAttack>();
  icicle.weaponBase = *parts.weapon;
  parts.attack->Add<CircleCollider>(kAreaRadius).SetTrigger(true);
  Object& falling = parts.attack->Child("Icicle");
  falling.SetLocalRotation(-90);  // the shard points right in its picture; it falls point first
  Sprite(falling, row.effect, {0.9f, 0.9f}, 5).tint = {0.85f, 0.95f, 1, 1};
  Object& burst = parts.attack->Child("Effect");
  Sprite(burst, "fx_hit_spark", {2 * kAreaRadius, 2 * kAreaRadius}, 2).tint = {0.6f, 0.88f, 1, 0.9f};
  burst.SetActive(false);
  icicle.effect = burst;
  parts.attack->Add<Animator>().AddState(DropClip());
  return *parts.root;
}

}  // namespace ember::content
