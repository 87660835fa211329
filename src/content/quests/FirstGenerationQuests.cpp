/*
 * Assembles ten quests under one holder, each on a root of its own. The Quest template does the
 * shared part, creating the root, adding the component and linking the manager; Towers, Statues,
 * Devil and Escort each build on it for a pair of quest classes that take the same fields. Levels
 * 4 and 7 fit none of those and are filled in by hand.
 */
#include "content/quests/FirstGenerationQuests.h"

#include "battle/Character.h"
#include "content/quests/ProtectedCharacters.h"
#include "content/quests/QuestHazards.h"
#include "content/quests/QuestTemplates.h"
#include "enemies/Enemy.h"
#include "engine/scene/Object.h"
#include "quests/QuestManager.h"
#include "quests/actors/FairyMove.h"
#include "quests/legacy/DevilQuestLevel.h"
#include "quests/legacy/EscortQuestLevel.h"
#include "quests/legacy/QuestLevel4.h"
#include "quests/legacy/QuestLevel7.h"
#include "quests/legacy/StatueQuestLevel.h"
#include "quests/legacy/TowerQuestLevel.h"

namespace ember::content {
namespace {

template <class T>
T& Quest(Object& holder, const char* name, QuestManager& manager) {
  Object& root = QuestRoot(holder, name);
  auto& quest = root.Add<T>();
  quest.questManager = manager;
  // Decided at compile time: for QuestLevel4 the assignment is dropped, so that class needs no
  // allObjects member. Any other T must have one.
  if constexpr (!std::is_same_v<T, QuestLevel4>) quest.allObjects = *root.Find("AllObjects");
  return quest;
}

template <class T>
void Towers(Object& holder, const char* name, QuestManager& manager) {
  auto& quest = Quest<T>(holder, name, manager);
  quest.towerPrefab = TowerTarget(quest.Owner(), "TowerPrefab", true);
  quest.distance = 8;
}

template <class T>
void Statues(Object& holder, const char* name, QuestManager& manager) {
  auto& quest = Quest<T>(holder, name, manager);
  quest.statuePrefab = StatueTarget(quest.Owner(), "StatuePrefab", true);
  // Six statues 4 apart fit in a disc of 9; the defaults would not fit at all.
  quest.ststueCount = 6;
  quest.ststueDistance = 4;
  quest.spawnDistance = 9;
}

template <class T>
void Devil(Object& holder, const char* name, QuestManager& manager) {
  auto& quest = Quest<T>(holder, name, manager);
  // The statue hangs under AllObjects, not directly under the root as the tower and statue prefabs
  // do. The word template is required because the type of quest depends on T.
  quest.devilStatue = DevilStatueTarget(*quest.allObjects, "DevilStatue", true).template Get<Enemy>();
}

template <class T>
void Escort(Object& holder, const char* name, QuestManager& manager) {
  auto& quest = Quest<T>(holder, name, manager);
  Character& fairy =
      QuestCharacter(*quest.allObjects, "Fairy", {"quest_fairy", {1.4f, 1.4f}, 0.45f, {0, 0}, true, true});
  auto& move = fairy.Owner().Add<FairyMove>();
  move.sprite = *fairy.Owner().Find("Sprite");
  move.moveSpeed = 2.5f;
  move.moveTime = 4;
  // This field takes the fairy's object, where Quest5 takes its Character.
  quest.fairy = fairy.Owner();
}

}  // namespace

Object& BuildFirstGenerationQuests(Object& holder, QuestManager& manager) {
  Object& quests = holder.Child("FirstGenerationQuests");
  Towers<QuestLevel1>(quests, "QuestLevel1", manager);
  Statues<QuestLevel2>(quests, "QuestLevel2", manager);
  Devil<QuestLevel3>(quests, "QuestLevel3", manager);
  auto& survive = Quest<QuestLevel4>(quests, "QuestLevel4", manager);
  // QuestLevel4 gets no targets here, only its manager and this size.
  survive.sizeX = survive.sizeY = 14;
  Escort<QuestLevel5>(quests, "QuestLevel5", manager);
  Towers<QuestLevel6>(quests, "QuestLevel6", manager);
  auto& hunt = Quest<QuestLevel7>(quests, "QuestLevel7", manager);
  // Built under AllObjects and handed over as the goblin itself, not as a prefab.
  Object& goblin = QuestTarget(*hunt.allObjects, "Goblin", {"quest_goblin", {1.4f, 1.4f}, 0.6f, true}, true);
  AddGoblinWander(goblin);
  hunt.goblin = goblin;
  Escort<QuestLevel8>(quests, "QuestLevel8", manager);
  Statues<QuestLevel9>(quests, "QuestLevel9", manager);
  Devil<QuestLevel10>(quests, "QuestLevel10", manager);
  return quests;
}

}  // namespace ember::content
