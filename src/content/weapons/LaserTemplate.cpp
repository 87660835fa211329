#include "content/weapons/AreaParts.h"
#include "engine/physics/BoxCollider.h"
#include "weapons/area/AreaWeapons.h"

namespace ember::content {

/// A beam from the carrier as long as the range, along the weapon's left axis, which the weapon turns.
Object& LaserTemplate(Object& templates, const WeaponLevelRow& row) {
  auto& weapon = WeaponRoot<LaserWeapon>(templates, row, 0.3f);
  Object& beam = weapon.Owner().Child("Beam");
  beam.SetActive(false);
  weapon.fxObject1 = weapon.center1 = beam;
  DamageZone(beam, weapon, SpecialWeapon::Laser);
  beam.Add<BoxCollider>(glm::vec2{1, 0.55f}).SetOffset({-0.5f, 0});
  beam.Get<BoxCollider>()->SetTrigger(true);
  auto& sprite = Sprite(beam, row.effect, {1, 0.7f}, 4);
  sprite.pivot = {1, 0.5f};
  auto clip = std::make_shared<AnimationClip>("shimmer", true);
  clip->Opacity("", {{0, 1}, {0.08f, 0.75f}, {0.16f, 1}});
  Playing(beam, clip);
  return weapon.Owner();
}

}  // namespace ember::content
