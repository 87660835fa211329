/*
 * Assembles the quest phase as scene objects: a manager with its texts, a canvas for the target
 * arrows, and one template per quest number. The manager must exist first, because every later
 * step writes its references into it. Templates gather under a holder that is switched off, and
 * the battle controller and the display's panel are joined on at the end.
 */
#include "content/quests/QuestContent.h"

#include "battle/LevelMainGame.h"
#include "content/quests/QuestTemplates.h"
#include "data/ContentFiles.h"
#include "engine/Services.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/Files.h"
#include "quests/QuestBase.h"
#include "quests/QuestManager.h"
#include "ui/ingame/UI_Ingame.h"

namespace ember::content {
namespace {

/// The arrows' own canvas, under the display's panels and over the field.
Object& IndicatorCanvas(World& world, QuestManager& manager) {
  Object& canvas = world.Create("QuestIndicators");
  canvas.Add<Canvas>().sortOrder = 5;
  RectTransform::Of(canvas).Stretch();
  Object& arrow = canvas.Child("TargetArrow");
  arrow.Add<Image>("quest_target_arrow");
  RectTransform::Of(arrow).Anchor({0.5f, 0.5f}, {110, 110});
  // The arrow is a pattern for copies, so it stays hidden itself.
  arrow.SetActive(false);
  manager.indicator = arrow;
  manager.indicatorCanvas = canvas;
  return canvas;
}

}  // namespace

QuestManager& BuildQuests(World& world, LevelMainGame& controller, UI_Ingame* hud) {
  Object& root = world.Create("QuestManager");
  auto& manager = root.Add<QuestManager>();
  const platform::Files& files = *Services::Get().files;
  manager.questLangData = ContentFiles(files.Assets()).Texts("quests.json");
  IndicatorCanvas(world, manager);

  Object& holder = root.Child("QuestTemplates");
  // Switched off before the first template goes in: QuestRoot leaves each quest's root on, so this
  // holder is what keeps the templates inactive in the scene.
  holder.SetActive(false);
  // kQuests must be at least 12, as slots 0 to 11 are written below by plain index.
  manager.questList.resize(QuestManager::kQuests);
  // Number 0 gets an object too, since StageQuests gives quest 0 for a stage or level outside its
  // table.
  Object& none = holder.Child("Quest0");
  none.Add<Quest0>();
  manager.questList[0].questBase = none;
  manager.questList[1].questBase = BuildQuest1(holder);
  manager.questList[2].questBase = BuildQuest2(holder);
  manager.questList[3].questBase = BuildQuest3(holder);
  manager.questList[4].questBase = BuildQuest4(holder);
  manager.questList[5].questBase = BuildQuest5(holder);
  manager.questList[6].questBase = BuildQuest6(holder);
  manager.questList[7].questBase = BuildQuest7(holder);
  manager.questList[8].questBase = BuildQuest8(holder);
  manager.questList[9].questBase = BuildQuest9(holder);
  manager.questList[10].questBase = BuildQuest10(holder);
  manager.questList[11].questBase = BuildQuest11(holder);

  // Without a display the manager's panel references stay as they were made.
  if (hud) {
    manager.hud = *hud;
    manager.questInfo = hud->questInfo;
    manager.questName = hud->questName;
    manager.questCount = hud->questCount;
    manager.questTimeText = hud->questTime;
  }
  controller.questManager = manager;
  return manager;
}

}  // namespace ember::content
