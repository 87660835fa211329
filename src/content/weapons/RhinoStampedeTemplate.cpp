#include "content/weapons/TemplateParts.h"
#include "engine/animation/Bob.h"
#include "weapons/rhino/RhinoWeapon.h"

namespace ember::content {

/// A charging rhino as big as the trigger that tramples, scaled by the weapon's range; a shake of the screen
/// with each herd.
Object& RhinoStampedeTemplate(Object& templates, const WeaponLevelRow& row) {
  auto parts = ProjectileFamily<RhinoWeapon, RhinoSystem>(templates, row, 0, 0.45f);
  parts.weapon->rhinoSystem = *parts.system;
  Object& shake = parts.system->Owner().Child("Shake");
  shake.Add<ScreenShake>();
  parts.system->ShakeEffect = shake;
  auto& rhino = parts.attack->Add<RhinoAttack>();
  rhino.weaponBase = *parts.weapon;
  rhino.rb = *parts.body;
  parts.attack->Add<CircleCollider>(0.45f).SetTrigger(true);
  Object& look = parts.attack->Child("Look");  // mirrored to face the run
  look.SetLocalScale({-1, 1, 1});              // the picture faces right; as made, a rhino faces left
  Object& figure = look.Child("Figure");       // hops as it runs
  Sprite(figure, row.effect, {1, 1}, 4);
  parts.attack->Add<Bob>().figure = figure;
  rhino.sprite = look;
  return *parts.root;
}

}  // namespace ember::content
