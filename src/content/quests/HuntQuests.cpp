/*
 * Builds three quests about chasing creatures: goblins, gargoyles and bombers. Each creature is a
 * QuestTarget made from one of the looks below, with its behaviour added afterwards, and is then
 * handed to the quest on the root.
 */
#include "content/quests/QuestHazards.h"
#include "content/quests/QuestTemplates.h"
#include "enemies/Enemy.h"
#include "quests/Quest6.h"
#include "quests/Quest7.h"
#include "quests/Quest9.h"

namespace ember::content {
namespace {

const TargetLook kGoblin{"quest_goblin", {1.4f, 1.4f}, 0.6f, true};
const TargetLook kGargoyle{"quest_gargoyle", {1.9f, 1.9f}, 0.8f};
const TargetLook kBomber{"quest_bomber", {1.5f, 1.5f}, 0.6f, true};

// Shared by Quest7 and Quest9, so a bomber gets the same look and kit in both and differs only in
// withArrow.
Object& Bomber(Object& root, const char* name, bool withArrow) {
  Object& bomber = QuestTarget(root, name, kBomber, withArrow);
  AddBomberKit(bomber);
  return bomber;
}

}  // namespace

Object& BuildQuest6(Object& holder) {
  Object& root = QuestRoot(holder, "Quest6");
  auto& quest = root.Add<Quest6>();
  quest.allObjects = *root.Find("AllObjects");
  Object& goblin = QuestTarget(root, "GoblinPrefab", kGoblin, true);
  AddGoblinWander(goblin);
  quest.goblinPrefab = goblin;
  // Fills in the board's two plate prefabs and two plate lists, all of them inactive. It leaves
  // plateSize alone, so that is set separately.
  ChessBoardParts(root, quest.board);
  quest.board.plateSize = 4;
  return root;
}

Object& BuildQuest7(Object& holder) {
  Object& root = QuestRoot(holder, "Quest7");
  auto& quest = root.Add<Quest7>();
  quest.allObjects = *root.Find("AllObjects");
  Object& gargoyle = QuestTarget(root, "GargoylePrefab", kGargoyle, true);
  AddGargoyleBeam(gargoyle);
  quest.gargoylePrefab = gargoyle;
  quest.bomberMan = Bomber(root, "BomberMan", false).Get<Enemy>();
  return root;
}

Object& BuildQuest9(Object& holder) {
  Object& root = QuestRoot(holder, "Quest9");
  auto& quest = root.Add<Quest9>();
  quest.allObjects = *root.Find("AllObjects");
  quest.bomberManPrefab = Bomber(root, "BomberManPrefab", true);
  return root;
}

}  // namespace ember::content
