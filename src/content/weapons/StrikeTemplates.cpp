#include <functional>

#include "content/weapons/AreaParts.h"
#include "weapons/strike/ChargeStrikeWeapon.h"
#include "weapons/volleys/StrikeSpawners.h"

namespace ember::content {
namespace {

constexpr float kStrikeRadius = 0.75f;
constexpr float kStrikeSeconds = 0.6f;  // the zone comes on at 80% of it

/// The charge area (as wide as the range) that gathers the enemies, and a strike holder per target: the
/// look, animated by `animate`, and a half-second damage zone of `kind`.
template <class W>
W& ChargeStrike(Object& templates, const WeaponLevelRow& row, SpecialWeapon kind,
                const std::function<void(Object& look)>& animate) {
  auto& weapon = WeaponRoot<W>(templates, row, 0.35f);
  Object& root = weapon.Owner();
  Object& area = root.Child("Area");
  area.Add<Body>(BodyType::Kinematic);
  area.Add<CircleCollider>(1.0f).SetTrigger(true);
  auto& spawner = area.Add<TriggerSpawnWeaponBase>();
  spawner.weaponBase = weapon;
  spawner.effectObjectCount = 2;  // a strike's looks are over long before the next charge
  weapon.center1 = area;
  weapon.triggerSpawnWeapon = spawner;
  Object& strikes = area.Child("Strikes");
  spawner.objectPooling = strikes;

  Object& strikeTemplate = root.Child("Strike");
  strikeTemplate.SetActive(false);
  auto& strike = strikeTemplate.Add<StrikeSpawn>();
  strike.effectObjectCount = 6;  // one for each enemy a charge can gather
  Object& look = strikeTemplate.Child("Look");
  look.SetActive(false);
  animate(look);
  strike.particleHoler = look;
  Object& hit = strikeTemplate.Child("Hit");
  hit.SetActive(false);
  auto& zone = DamageZone(hit, weapon, kind);
  zone.isAutoDisable = true;
  zone.effectSound = row.sound;
  zone.volume = 0.3f;
  hit.Add<CircleCollider>(kStrikeRadius).SetTrigger(true);
  strike.hitCollider = zone;
  spawner.attackWeaponSpawnBase = strike;
  return weapon;
}

}  // namespace

/// Spikes of ice burst up under each gathered enemy.
Object& IcePickTemplate(Object& templates, const WeaponLevelRow& row) {
  auto& weapon = ChargeStrike<IcePickWeapon>(templates, row, SpecialWeapon::None, [&](Object& look) {
    Object& frost = look.Child("Frost");
    Sprite(frost, "fx_hit_spark", {2.6f * kStrikeRadius, 2.6f * kStrikeRadius}, -15).tint = {0.55f, 0.85f, 1, 1};
    Object& spike = look.Child("Spike");
    spike.SetLocalRotation(90);  // the pick points right in its picture; it bursts upward
    Sprite(spike, row.effect, {2.1f, 1.05f}, 5);
    auto clip = std::make_shared<AnimationClip>("burst");
    const float up = 0.8f * kStrikeSeconds;
    clip->Position("Spike", {{0, {0, -0.9f}}, {up, {0, 0.35f}}}, Ease::Smooth)
        .Opacity("Spike", {{0, 0.2f}, {up, 1}, {kStrikeSeconds + 0.3f, 0}})
        .Scale("Frost", {{0, {0.3f, 0.3f}}, {up, {1, 1}}})
        .Opacity("Frost", {{0, 0.9f}, {kStrikeSeconds + 0.3f, 0}});
    Playing(look, clip);
  });
  return weapon.Owner();
}

/// A meteor falls on each gathered enemy and bursts in fire.
Object& MeteorTemplate(Object& templates, const WeaponLevelRow& row) {
  auto& weapon = ChargeStrike<MeteorWeapon>(templates, row, SpecialWeapon::Meteor, [&](Object& look) {
    Object& shadow = look.Child("Shadow");
    Sprite(shadow, "fx_ring", {2 * kStrikeRadius, 2 * kStrikeRadius}, -15).tint = {1, 0.45f, 0.2f, 0.9f};
    Object& rock = look.Child("Rock");
    rock.SetLocalRotation(-35);  // the picture flies right; it comes down from the upper left
    Sprite(rock, row.effect, {1.4f, 1.1f}, 6);
    Object& fire = look.Child("Fire");
    Sprite(fire, "fx_explosion", {2.2f * kStrikeRadius, 2.2f * kStrikeRadius}, 5);
    auto clip = std::make_shared<AnimationClip>("fall");
    const float impact = 0.8f * kStrikeSeconds;
    clip->Position("Rock", {{0, {-2.6f, 3.6f}}, {impact, {0, 0}}})
        .Active("Rock", {{0, true}, {impact, false}})
        .Active("Fire", {{0, false}, {impact, true}})
        .Scale("Fire", {{impact, {0.5f, 0.5f}}, {impact + 0.2f, {1.1f, 1.1f}}}, Ease::Smooth)
        .Opacity("Fire", {{impact, 1}, {kStrikeSeconds + 0.35f, 0}})
        .Scale("Shadow", {{0, {0.3f, 0.3f}}, {impact, {1, 1}}})
        .Opacity("Shadow", {{0, 0.9f}, {impact, 0.9f}, {kStrikeSeconds + 0.35f, 0}});
    Playing(look, clip);
  });
  return weapon.Owner();
}

}  // namespace ember::content
