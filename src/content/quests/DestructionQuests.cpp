/*
 * Builds the object trees of three quests whose targets are towers and statues. In each, QuestRoot
 * makes the root, the quest component goes on it, and the targets are hung under that root and
 * handed to the quest's fields.
 */
#include "content/quests/QuestHazards.h"
#include "content/quests/QuestTemplates.h"
#include "enemies/Enemy.h"
#include "quests/Quest1.h"
#include "quests/Quest2.h"
#include "quests/Quest3.h"

namespace ember::content {

Object& BuildQuest1(Object& holder) {
  Object& root = QuestRoot(holder, "Quest1");
  auto& quest = root.Add<Quest1>();
  quest.allObjects = *root.Find("AllObjects");
  quest.towerPrefab = TowerTarget(root, "TowerPrefab", true);
  // This field holds the Enemy on the statue, while the prefab fields take the whole object.
  quest.devilStatue = DevilStatueTarget(root, "DevilStatue", false).Get<Enemy>();
  return root;
}

Object& BuildQuest2(Object& holder) {
  Object& root = QuestRoot(holder, "Quest2");
  auto& quest = root.Add<Quest2>();
  quest.allObjects = *root.Find("AllObjects");
  quest.statuePrefab = StatueTarget(root, "StatuePrefab", true);
  quest.towerPrefab = TowerTarget(root, "TowerPrefab", false);
  return root;
}

Object& BuildQuest3(Object& holder) {
  Object& root = QuestRoot(holder, "Quest3");
  auto& quest = root.Add<Quest3>();
  quest.allObjects = *root.Find("AllObjects");
  quest.devilStatuePrefab = DevilStatueTarget(root, "DevilStatuePrefab", true);
  return root;
}

}  // namespace ember::content
