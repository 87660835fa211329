#include "content/quests/QuestHazards.h"
#include "content/quests/QuestTemplates.h"
#include "enemies/Enemy.h"
#include "quests/Quest1.h"
#include "quests/Quest2.h"
#include "quests/Quest3.h"

namespace ember::content {
namespace {

const TargetLook kTower{"quest_tower", {1.6f, 2.6f}, 0.8f};
const TargetLook kStatue{"quest_statue", {1.2f, 1.8f}, 0.6f};
const TargetLook kDevilStatue{"quest_devil_statue", {2.2f, 2.8f}, 1.0f};

Object& Tower(Object& root, bool withArrow) {
  Object& tower = QuestTarget(root, "TowerPrefab", kTower, withArrow);
  AddTowerArea(tower);
  return tower;
}

Object& DevilStatue(Object& root, const char* name, bool withArrow) {
  Object& statue = QuestTarget(root, name, kDevilStatue, withArrow);
  AddDevilStatueAttacks(statue);
  return statue;
}

}  // namespace

Object& BuildQuest1(Object& holder) {
  Object& root = QuestRoot(holder, "Quest1");
  auto& quest = root.Add<Quest1>();
  quest.allObjects = *root.Find("AllObjects");
  quest.towerPrefab = Tower(root, true);
  quest.devilStatue = DevilStatue(root, "DevilStatue", false).Get<Enemy>();
  return root;
}

Object& BuildQuest2(Object& holder) {
  Object& root = QuestRoot(holder, "Quest2");
  auto& quest = root.Add<Quest2>();
  quest.allObjects = *root.Find("AllObjects");
  Object& statue = QuestTarget(root, "StatuePrefab", kStatue, true);
  AddStatueTurret(statue);
  quest.statuePrefab = statue;
  quest.towerPrefab = Tower(root, false);
  return root;
}

Object& BuildQuest3(Object& holder) {
  Object& root = QuestRoot(holder, "Quest3");
  auto& quest = root.Add<Quest3>();
  quest.allObjects = *root.Find("AllObjects");
  quest.devilStatuePrefab = DevilStatue(root, "DevilStatuePrefab", true);
  return root;
}

}  // namespace ember::content
