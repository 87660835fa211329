#include "content/weapons/TemplateParts.h"
#include "weapons/thrown/ThrownWeapons.h"

namespace ember::content {

/// The ball group: the group flies and hits; its child 0 is the ball that each throw copies into a line.
Object& ThrowingBallTemplate(Object& templates, const WeaponLevelRow& row) {
  auto& weapon = WeaponRoot<ThrowingBallWeapon>(templates, row, 0.3f);
  Object& root = weapon.Owner();
  weapon.spread = 0.45f;
  Object& group = root.Child("Group");
  group.SetActive(false);
  group.Add<ThrowingBallProjectile>().speed = row.levels[0].projectileSpeed;
  Sprite(group.Child("Ball"), row.effect, {0.55f, 0.55f}, 3);
  weapon.weaponPrefab = group;
  return root;
}

/// One spinning knife.
Object& ThrowingShurikenTemplate(Object& templates, const WeaponLevelRow& row) {
  auto& weapon = WeaponRoot<ThrowingShurikenWeapon>(templates, row, 0.2f);
  Object& root = weapon.Owner();
  weapon.spread = 0.4f;
  Object& knife = root.Child("Knife");
  knife.SetActive(false);
  auto& flight = knife.Add<ThrowingShurikenProjectile>();
  flight.speed = row.levels[0].projectileSpeed;
  flight.spin = -720;
  Sprite(knife.Child("Look"), row.effect, {0.5f, 0.5f}, 3);
  weapon.knifePrefab = knife;
  return root;
}

}  // namespace ember::content
