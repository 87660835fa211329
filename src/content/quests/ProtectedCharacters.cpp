/*
 * Makes a non-hero Character that enemies can hurt, shaped by a CharacterLook: body type,
 * collider, picture and, for one that must be protected, a health bar and an indicator.
 */
#include "content/quests/ProtectedCharacters.h"

#include "battle/BattleLayers.h"
#include "battle/Character.h"
#include "battle/StageTime.h"
#include "content/battle/BattleParts.h"
#include "content/enemies/EnemySide.h"
#include "engine/animation/HitFlash.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "quests/QuestIndicator.h"

namespace ember::content {

Character& QuestCharacter(Object& parent, const std::string& name, const CharacterLook& look) {
  Object& object = parent.Child(name);
  // Switched off before any component is added, and still off when returned: whoever uses the
  // character must activate it.
  object.SetActive(false);
  if (BattleLayers::player >= 0) object.SetLayer(BattleLayers::player);
  object.Add<Body>(look.moves ? BodyType::Kinematic : BodyType::Static);
  if (look.box.x > 0)
    object.Add<BoxCollider>(look.box);
  else if (look.radius > 0)
    object.Add<CircleCollider>(look.radius);
  // A box wins over a radius. With neither, the object has no collider of its own, and children
  // must bring them, as the arms of Quest11's wall do.
  auto& life = object.Add<Character>();
  life.isHero = false;
  life.protectOne = look.protectOne;
  life.hurtSound = "quest_keep_hit";
  life.hitColor = {1, 0.5f, 0.5f, 1};
  if (!look.art.empty()) {
    Object& figure = object.Child("Sprite");
    auto& sprite = figure.Add<SpriteRenderer>();
    sprite.sprite = look.art;
    sprite.size = look.size;
    sprite.pivot = {0.5f, 0.8f};
    sprite.sortingOrder = 1;
    life.chrSprite = sprite;
    auto& flash = figure.Add<HitFlash>();
    life.hitFlash = flash;
  }
  if (look.protectOne) {
    // What the player must keep alive shows how much it has left.
    StatusBar& bar = BuildHpBar(object);
    // Offset and scale follow the picture: the castle, 3.2 across, gets its bar at -0.8 with a
    // scale of 2.24.
    bar.Owner().SetLocalPosition({0, -look.size.y * 0.25f});
    bar.Owner().SetLocalScale(glm::vec3(look.size.x * 0.7f, look.size.x * 0.7f, 1));
    life.hpBar = bar;
    // And where it is, once the team has lost sight of it.
    object.Add<QuestIndicator>();
  }
  // Comes after the Character is added, since that is what it opens to enemy hits.
  MakeEnemyTarget(object);
  return life;
}

}  // namespace ember::content
