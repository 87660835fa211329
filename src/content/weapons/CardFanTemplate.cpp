#include "content/weapons/TemplateParts.h"
#include "weapons/cards/CardWeapon.h"

namespace ember::content {

/// Playing cards thrown in fans, each as wide as the enemy it will meet.
Object& CardFanTemplate(Object& templates, const WeaponLevelRow& row) {
  auto parts = ProjectileFamily<CardWeapon, CardSystem>(templates, row, 0, 0.2f);
  parts.weapon->cardSystem = *parts.system;
  parts.system->sprites = {row.effect};
  auto& card = parts.attack->Add<CardAttack>();
  card.weapon = *parts.weapon;
  card.rb = *parts.body;
  parts.attack->Add<CircleCollider>(0.22f).SetTrigger(true);
  Object& face = parts.attack->Child("Face");
  face.SetLocalRotation(180);  // the picture faces right, the flight its left
  card.sprite = Sprite(face, row.effect, {0.55f, 0.55f}, 3);
  return *parts.root;
}

}  // namespace ember::content
