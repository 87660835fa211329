/*
 * Builds two quests around characters that can be hurt: a wandering fairy, and a castle behind
 * corner walls. QuestCharacter supplies the body, the Character and any picture or health bar;
 * this code adds movement or wall arms and fills in the quest's fields.
 */
#include "battle/Character.h"
#include "content/quests/ProtectedCharacters.h"
#include "content/quests/QuestHazards.h"
#include "content/quests/QuestTemplates.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "quests/actors/FairyMove.h"
#include "quests/escort/Quest11.h"
#include "quests/escort/Quest5.h"

namespace ember::content {
namespace {

/// One arm of an L wall, centred on its own origin so that mirroring it leaves it in place.
void WallArm(Object& wall, const char* name, glm::vec2 at, glm::vec2 size) {
  Object& arm = wall.Child(name);
  arm.SetLocalPosition(at);
  // The arm has no Body of its own: its collider belongs to the body on the wall object, so both
  // arms count as one Character.
  arm.Add<BoxCollider>(size);
  auto& stone = arm.Add<SlicedSprite>();
  stone.sprite = "quest_wall";
  stone.size = size;
  stone.mode = SlicedSprite::Mode::Tiled;
  stone.tileSize = {1.6f, 0.8f};
  stone.sortingOrder = 0;
}

}  // namespace

Object& BuildQuest5(Object& holder) {
  Object& root = QuestRoot(holder, "Quest5");
  auto& quest = root.Add<Quest5>();
  quest.allObjects = *root.Find("AllObjects");
  Character& fairy = QuestCharacter(root, "Fairy", {"quest_fairy", {1.4f, 1.4f}, 0.45f, {0, 0}, true, true});
  auto& move = fairy.Owner().Add<FairyMove>();
  // The "Sprite" child exists only because the look names a picture; with an empty name this Find
  // would have nothing to return.
  move.sprite = *fairy.Owner().Find("Sprite");
  move.moveSpeed = 2.5f;
  move.moveTime = 4;
  quest.fairy = fairy;
  quest.towerPrefab = TowerTarget(root, "TowerPrefab", false);
  quest.statuePrefab = StatueTarget(root, "StatuePrefab", false);
  quest.towerDistance = 9;
  quest.ststueCount = 5;
  return root;
}

Object& BuildQuest11(Object& holder) {
  Object& root = QuestRoot(holder, "Quest11");
  auto& quest = root.Add<Quest11>();
  quest.allObjects = *root.Find("AllObjects");
  // Set before the arms are measured, since their length comes from it: 14 × 0.35 = 4.9. Two
  // mirrored arms along one side leave 14 − 9.8 = 4.2 open.
  quest.breadth = 14;
  // The corner at the origin, one arm along +x and one along +y, leaving a gap in the middle of each side.
  const float arm = quest.breadth * 0.35f, thickness = 0.8f;
  // No picture, radius or box: the two arms below bring both the look and the colliders.
  Character& wall = QuestCharacter(root, "LShapeWall", {"", {arm, arm}, 0, {0, 0}, false, false});
  WallArm(wall.Owner(), "ArmAcross", {arm / 2, 0}, {arm, thickness});
  WallArm(wall.Owner(), "ArmUp", {0, arm / 2}, {thickness, arm});
  quest.LShapeWall = wall.Owner();
  Character& castle =
      QuestCharacter(*quest.allObjects, "Castle", {"quest_castle", {3.2f, 3.2f}, 0, {2.6f, 1.8f}, true, false});
  castle.Owner().SetLocalPosition({0, 2});
  quest.myCastle = castle;
  Object& ring = root.Child("SpawnPos");
  Object& mark = ring.Child("SpawnMark");
  auto& portal = mark.Add<SpriteRenderer>();
  portal.sprite = "quest_portal";
  portal.size = {2.2f, 1.4f};
  portal.sortingOrder = -40;
  mark.SetActive(false);
  quest.spawnPos = ring;
  quest.spawnMark = mark;
  quest.minionCount = 5;
  quest.coolTime = 7;
  return root;
}

}  // namespace ember::content
