#include "content/weapons/AreaParts.h"
#include "weapons/shower/MeteorMissileWeapon.h"
#include "weapons/volleys/MeteorFire.h"

namespace ember::content {
namespace {

constexpr float kImpactRadius = 0.9f;
constexpr float kFall = 0.45f;

/// A meteor's shadow grows where it will land, the rock comes down, strikes at the impact and its fire fades.
std::shared_ptr<const AnimationClip> FallClip() {
  auto clip = std::make_shared<AnimationClip>("fall");
  clip->Position("Rock", {{0, {-2.2f, 4.5f}}, {kFall, {0, 0}}})
      .Active("Rock", {{0, true}, {kFall, false}})
      .Active("Fire", {{0, false}, {kFall, true}})
      .Scale("Fire", {{kFall, {0.5f, 0.5f}}, {kFall + 0.2f, {1.1f, 1.1f}}}, Ease::Smooth)
      .Opacity("Fire", {{kFall, 1}, {kFall + 0.45f, 0}})
      .Scale("Shadow", {{0, {0.3f, 0.3f}}, {kFall, {1, 1}}})
      .Opacity("Shadow", {{0, 0.8f}, {kFall + 0.45f, 0}})
      .Event(kFall, "Attack")
      .Event(kFall + 0.5f, "Disappear");
  return clip;
}

}  // namespace

/// The shower's area, left where the leader stood, with the impact that its driver copies for every meteor.
Object& MeteorShowerTemplate(Object& templates, const WeaponLevelRow& row) {
  auto& weapon = WeaponRoot<MeteorMissileWeapon>(templates, row, 0.3f);
  Object& area = weapon.Owner().Child("Area");
  area.SetActive(false);
  weapon.meteorRange = area;
  auto& driver = area.Add<MeteorFire>();
  driver.weapon = weapon;
  Object& impacts = area.Child("Impacts");
  driver.meteorPool = impacts;
  Object& impact = area.Child("Impact");
  impact.SetActive(false);
  auto& damage = impact.Add<MeteorWeaponDamage>();
  damage.weaponBase = weapon;
  driver.meteorPrefab = damage;
  weapon.meteorDamage = damage;
  impact.Add<Body>(BodyType::Kinematic);
  impact.Add<CircleCollider>(kImpactRadius).SetTrigger(true);
  Object& shadow = impact.Child("Shadow");
  Sprite(shadow, "fx_ring", {2 * kImpactRadius, 2 * kImpactRadius}, -15).tint = {1, 0.45f, 0.2f, 0.9f};
  Object& rock = impact.Child("Rock");
  rock.SetLocalRotation(-62);  // the picture flies right; it comes down steeply from the upper left
  Sprite(rock, row.effect, {1.8f, 1.4f}, 6);
  Object& fire = impact.Child("Fire");
  Sprite(fire, "fx_explosion", {2.2f * kImpactRadius, 2.2f * kImpactRadius}, 5);
  Playing(impact, FallClip());
  return weapon.Owner();
}

}  // namespace ember::content
