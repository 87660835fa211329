#include "content/weapons/TemplateParts.h"
#include "engine/physics/BoxCollider.h"
#include "weapons/tsunami/TsunamiWeapon.h"
#include "weapons/zones/TriggerRange.h"

namespace ember::content {
namespace {

constexpr float kLanes[] = {-6, -3, 0, 3, 6};  // heights round the leader
constexpr float kWaveWidth = 2.4f;

}  // namespace

/// Five lanes of waves across the view; each wave is a damage zone as large as its picture, as tall as the
/// weapon's range.
Object& TsunamiTemplate(Object& templates, const WeaponLevelRow& row) {
  auto& weapon = WeaponRoot<TsunamiWeapon>(templates, row, 0.35f);
  Object& root = weapon.Owner();
  Object& area = root.Child("Area");  // on from the start, so that it knows the view before the first run
  weapon.fxObject1 = area;
  auto& system = area.Add<TsunamiSystem>();
  system.weaponBase = weapon;
  weapon.tsunamiSystem = system;
  system.tsunamiSpeed = 0.6f;  // slow enough to watch a wave cross the view
  for (float height : kLanes) {
    Object& lane = area.Child("Lane");
    lane.SetActive(false);
    lane.SetLocalPosition({0, height});
    lane.SetLocalScale({kWaveWidth, 2, 0});
    auto& unit = lane.Add<UnitTsunami>();
    unit.tsunamiWeapon = weapon;
    lane.Add<Body>(BodyType::Kinematic);
    lane.Add<BoxCollider>(glm::vec2{0.9f, 0.8f}).SetTrigger(true);
    auto& zone = lane.Add<TriggerRange>();
    zone.weapon = weapon;
    zone.specialWeapon = SpecialWeapon::Tsunami;
    Sprite(lane, row.effect, {1, 1}, 4);
    system.unitTsunamiList.push_back(unit);
  }
  return root;
}

}  // namespace ember::content
