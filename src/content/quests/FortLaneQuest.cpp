#include "battle/BattleLayers.h"
#include "battle/Character.h"
#include "content/quests/ProtectedCharacters.h"
#include "content/quests/QuestHazards.h"
#include "content/quests/QuestTemplates.h"
#include "enemies/Enemy.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "quests/actors/TowerAttack.h"
#include "quests/fort/FortSpawnEnemy.h"
#include "quests/fort/Quest10.h"

namespace ember::content {
namespace {

/// A wall of side 1 that the quest stretches: solid scenery, a box and a picture of the same size.
Object& Wall(Object& root, const char* name) {
  Object& wall = root.Child(name);
  if (BattleLayers::prop >= 0) wall.SetLayer(BattleLayers::prop);
  wall.Add<Body>(BodyType::Static);
  wall.Add<BoxCollider>(glm::vec2{1, 1});
  auto& stone = wall.Add<SlicedSprite>();
  stone.sprite = "quest_wall";
  stone.size = {1, 1};
  stone.mode = SlicedSprite::Mode::Tiled;  // block after block, however long the quest makes it
  stone.tileSize = {2, 1};
  return wall;
}

}  // namespace

Object& BuildQuest10(Object& holder) {
  Object& root = QuestRoot(holder, "Quest10");
  auto& quest = root.Add<Quest10>();
  quest.allObjects = *root.Find("AllObjects");
  quest.horizontalWall = Wall(root, "HorizontalWall");
  quest.verticalWall = Wall(root, "VerticalWall");
  quest.distance = 30;
  quest.wallThickness = 1;

  Character& own = QuestCharacter(root, "MyFort", {"quest_fort", {3.4f, 3.4f}, 0, {2.6f, 2.2f}, true, false});
  quest.myFort = own.Owner();
  // Its solid core is small, so that its own minions, who step out behind it, get past it down a narrow lane.
  Object& enemyFort = QuestTarget(*quest.allObjects, "EnemyFort", {"quest_enemy_fort", {3.4f, 3.4f}, 0.6f}, true);
  quest.enemyFort = enemyFort.Get<Enemy>();
  // The burning cross round the enemy fort: a tower's area, out until the variant lights it.
  Object& cross = enemyFort.Child("Cross");
  const float reach = 4.5f;
  cross.Add<Body>(BodyType::Kinematic);
  cross.Add<CircleCollider>(reach).SetTrigger(true);
  quest.cross = &cross.Add<TowerAttack>();
  auto& mark = cross.Add<SpriteRenderer>();
  mark.sprite = "danger_circle";
  mark.size = {reach * 2, reach * 2};
  mark.opacity = 0.7f;
  mark.sortingOrder = -6;

  auto& gate = root.Add<FortSpawnEnemy>();
  gate.quest10 = quest;
  gate.minionCount = 4;
  gate.spawnDistance = 1.2f;
  gate.coolTime = 5;
  quest.spawner = gate;
  quest.devilStatue = DevilStatueTarget(root, "DevilStatue", false).Get<Enemy>();

  quest.myPoint = root.Child("MyPoint");
  quest.centerPoint = root.Child("CenterPoint");
  Object& enemyPoint = root.Child("EnemyPoint");
  auto& portal = enemyPoint.Add<SpriteRenderer>();
  portal.sprite = "quest_portal";
  portal.size = {2.2f, 1.4f};
  portal.sortingOrder = -40;
  quest.enemyPoint = enemyPoint;
  return root;
}

}  // namespace ember::content
