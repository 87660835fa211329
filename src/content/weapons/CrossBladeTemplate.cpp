#include "content/weapons/AreaParts.h"
#include "engine/physics/BoxCollider.h"
#include "weapons/area/AreaWeapons.h"

namespace ember::content {

/// Four blades turning round the carrier, each arm as long as the range.
Object& CrossBladeTemplate(Object& templates, const WeaponLevelRow& row) {
  auto& weapon = WeaponRoot<CrossWeapon>(templates, row, 0.35f);
  Object& cross = weapon.Owner().Child("Cross");
  cross.SetActive(false);
  weapon.fxObject1 = weapon.center1 = cross;
  auto& zone = DamageZone(cross, weapon, SpecialWeapon::Cross);
  zone.effectSound = row.sound;  // the blades sound as they come out
  zone.volume = 0.3f;
  cross.Add<BoxCollider>(glm::vec2{2, 0.45f}).SetTrigger(true);
  cross.Add<BoxCollider>(glm::vec2{0.45f, 2}).SetTrigger(true);
  Sprite(cross, row.effect, {2.1f, 2.1f}, -5);  // under the carrier, who stays in sight at its hub
  Playing(cross, TurnClip(0.6f, -1));
  return weapon.Owner();
}

}  // namespace ember::content
