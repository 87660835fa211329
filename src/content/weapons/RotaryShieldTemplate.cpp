#include "content/weapons/TemplateParts.h"
#include "weapons/shield/RotaryShieldWeapon.h"
#include "weapons/zones/TriggerRange.h"

namespace ember::content {

/// A ring of shield pieces round the carrier; each piece is a damage zone as wide as its picture.
Object& RotaryShieldTemplate(Object& templates, const WeaponLevelRow& row) {
  auto& weapon = WeaponRoot<RotaryShieldWeapon>(templates, row, 0.3f);
  Object& root = weapon.Owner();
  Object& systemObject = root.Child("System");
  auto& system = systemObject.Add<RotaryShieldSystem>();
  system.rotaryShieldWeapon = weapon;
  weapon.rotaryShieldSystem = system;
  system.rotary = systemObject.Child("Rotary");
  Object& leg = systemObject.Child("Leg");
  system.shieldLegPrefab = leg;
  Object& piece = leg.Child("Piece");
  piece.Add<Body>(BodyType::Kinematic);  // it moves every frame
  piece.Add<CircleCollider>(0.42f).SetTrigger(true);
  auto& zone = piece.Add<TriggerRange>();
  zone.weapon = weapon;
  zone.specialWeapon = SpecialWeapon::RotaryShield;
  Sprite(piece, row.effect, {0.9f, 0.9f}, 4);
  return root;
}

}  // namespace ember::content
