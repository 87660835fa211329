#include "content/quests/QuestHazards.h"
#include "content/quests/QuestTemplates.h"
#include "enemies/Enemy.h"
#include "quests/survival/Quest4.h"
#include "quests/survival/Quest8.h"

namespace ember::content {

Object& BuildQuest4(Object& holder) {
  Object& root = QuestRoot(holder, "Quest4");
  root.Add<Quest4>();
  return root;
}

Object& BuildQuest8(Object& holder) {
  Object& root = QuestRoot(holder, "Quest8");
  auto& quest = root.Add<Quest8>();
  quest.allObjects = *root.Find("AllObjects");
  ChessBoardParts(root, quest.board);
  quest.board.plateSize = 3;
  quest.board.widthCount = 7;
  quest.board.heightCount = 9;
  quest.devilStatue = DevilStatueTarget(root, "DevilStatue", false).Get<Enemy>();
  return root;
}

}  // namespace ember::content
