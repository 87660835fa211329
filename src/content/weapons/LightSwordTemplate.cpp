#include "content/weapons/AreaParts.h"
#include "engine/physics/BoxCollider.h"
#include "weapons/area/AreaWeapons.h"

namespace ember::content {

/// A blade of light, hilt at the carrier and as long as the range, that sweeps once round in a pass.
Object& LightSwordTemplate(Object& templates, const WeaponLevelRow& row) {
  auto& weapon = WeaponRoot<LightSwordWeapon>(templates, row, 0.35f);
  Object& sword = weapon.Owner().Child("Sword");
  sword.SetActive(false);
  weapon.fxObject1 = sword;
  Object& blade = sword.Child("Blade");
  weapon.center1 = blade;
  DamageZone(blade, weapon, SpecialWeapon::LightSword);
  blade.Add<BoxCollider>(glm::vec2{0.5f, 1}).SetOffset({0, 0.5f});
  blade.Get<BoxCollider>()->SetTrigger(true);
  Object& look = blade.Child("Look");
  auto& sprite = Sprite(look, row.effect + "_blade", {0.7f, 1.05f}, 4);  // the sword standing on its hilt
  sprite.pivot = {0.5f, 1};
  Playing(sword, TurnClip(0.8f, -1));
  return weapon.Owner();
}

}  // namespace ember::content
