/*
 * Sets up a castle defence and keeps the waves coming. StartQuest turns the variant into group and
 * minion counts, then builds the walls and the spawn ring before it starts the SpawnMonster
 * routine, which draws its points from that ring. The allObjects group doubles as the running flag
 * of that routine, so hiding it in ClearQuest ends the waves. The enemies manager's own spawning
 * is held back through isStopSpawn from start to clear.
 */
#include "quests/escort/Quest11.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "battle/Character.h"
#include "enemies/EnemiesManager.h"
#include "engine/audio/SoundBank.h"
#include "quests/QuestManager.h"
#include "quests/QuestTargets.h"

namespace ember {

void Quest11::DisableObj() {
  for (Object* hidden : {allObjects.Get(), LShapeWall.Get()})
    if (hidden) hidden->SetActive(false);
  if (Character* castle = myCastle.Get()) castle->Owner().SetActive(false);
}

void Quest11::StartQuest() {
  if (questValue == 1) groupCount = 2;
  if (questValue == 2) groupCount = 3;
  if (questValue == 3 || questValue == 4) {
    groupCount = 4;
    // With the default 5 minions, variant 3 sends 4 groups of 10 in a wave and variant 4 sends 4
    // groups of 15, which is 60 minions.
    minionCount *= questValue == 3 ? 2 : 3;
  }
  groupCount = std::clamp(groupCount, 0, kSpawnPoints);
  enemiesManager = EnemiesManager::instance;
  if (enemiesManager) enemiesManager->isStopSpawn = true;
  if (allObjects) allObjects->SetActive(true);
  CreateWall();
  SetSpawnPos();
  QuestManager* manager = questManager.Get();
  if (Character* castle = myCastle.Get()) {
    if (manager) {
      manager->isFortNow = true;
      manager->myFort = castle->Owner();
      // HP is set before the castle is shown and its bar refreshed, so the bar starts full: a
      // bossHp of 100 gives 700.
      castle->maxHp = castle->currentHp = 7 * manager->bossHp;
    }
    castle->Owner().SetActive(true);
    castle->UpdateUI_HP();
  }
  isNowQuest = isWaiting = true;
  Start(Wait(), "Wait");
  Start(SpawnMonster(), "SpawnMonster");
}

void Quest11::CreateWall() {
  Object* source = LShapeWall.Get();
  if (!source) return;
  // HP goes onto the template before it is copied, so that all four walls start with it.
  if (Character* wall = source->Get<Character>(); wall && questManager)
    wall->maxHp = wall->currentHp = 5 * questManager->bossHp;
  const float b = breadth;
  // For a breadth of 14 the corners are (-7, -7), (7, -7), (7, 7) and (-7, 7). The mirrors below
  // are indexed in this same order to point both arms of each L along the square's sides, so the
  // two lists must change together.
  wallPointList = {{-b / 2, -b / 2}, {b / 2, -b / 2}, {b / 2, b / 2}, {-b / 2, b / 2}};
  wallList.clear();
  for (glm::vec2 point : wallPointList) {
    Object& wall = GetWorld().Instantiate(*source, allObjects.Get());
    wall.SetLocalPosition(point);
    wallList.push_back(wall);
    wall.SetActive(true);
  }
  // One L mirrored into the four corners; the arm drawn upright is turned back where the mirror upends it.
  const glm::vec2 mirrors[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  for (size_t i = 0; i < wallList.size(); ++i) {
    Object& wall = *wallList[i];
    wall.SetLocalScale(glm::vec3(mirrors[i], 1));
    // The arm is found by position: it has to stay the second child of the wall template.
    if ((i == 1 || i == 2) && wall.ChildCount() > 1) {
      Object& arm = wall.ChildAt(1);
      glm::vec3 scale = arm.LocalScale();
      scale.y = -scale.y;
      arm.SetLocalScale(scale);
    }
  }
}

void Quest11::SetSpawnPos() {
  Object* centre = spawnPos.Get();
  if (!centre) return;
  // Each point copies the ring's mark, never the ring itself, which would carry the points made before it.
  Object* mark = spawnMark.Get();
  spawnPosList.clear();
  for (int k = 0; k < kSpawnPoints; ++k) {
    Object& point = mark ? GetWorld().Instantiate(*mark, centre) : centre->Child(fmt::format("SpawnPoint{}", k));
    // Eight steps of 45 degrees close the circle, so this step is tied to kSpawnPoints. For k = 2
    // the point lies at 90 degrees, 14 units along +y from the centre at the default breadth.
    const float angle = glm::radians(45.0f * float(k));
    point.SetPosition(centre->Position() + glm::vec2{std::cos(angle), std::sin(angle)} * breadth);
    point.SetActive(true);
    spawnPosList.push_back(point);
  }
}

void Quest11::SelectRandomElements(int count) {
  randomList.clear();
  // The loop below draws again on a repeat, so it could not end if asked for more points than the
  // ring has. The cap prevents that, and with an empty ring it makes the count 0, so nothing is
  // drawn.
  count = std::min(count, int(spawnPosList.size()));
  Random& random = GetWorld().GetRandom();
  while (int(randomList.size()) < count) {
    const Ref<Object>& drawn = spawnPosList[size_t(random.Range(0, int(spawnPosList.size())))];
    if (std::find(randomList.begin(), randomList.end(), drawn) == randomList.end()) randomList.push_back(drawn);
  }
}

void Quest11::SummonGroup(glm::vec2 pos) {
  Object* castle = myCastle ? &myCastle->Owner() : nullptr;
  for (int i = 0; i < minionCount; ++i) QuestTargets::SummonMinion(GetWorld(), pos, spawnDistance, castle);
}

Routine Quest11::SpawnMonster() {
  co_await Seconds(3);
  // Copied once, so changing coolTime later does not alter a running quest. At 6 s the waves come
  // 3, 9 and 15 s after the start, and so on.
  const float pause = coolTime;
  while (allObjects && allObjects->ActiveInHierarchy()) {
    SelectRandomElements(groupCount);
    if (SoundBank* sounds = SoundBank::Current()) sounds->PlayEffect("quest_gate_horn", 0.5f);
    for (const Ref<Object>& point : randomList)
      if (point) SummonGroup(point->Position());
    co_await Seconds(pause);
  }
}

void Quest11::OnFrame() {
  if (!isNowQuest) return;
  if (const Character* castle = myCastle.Get()) ShowProgress(fmt::format("♥({}/{})", castle->currentHp, castle->maxHp));
}

void Quest11::ClearQuest() {
  if (QuestManager* manager = questManager.Get()) manager->isFortNow = false;
  if (allObjects) allObjects->SetActive(false);
  isNowQuest = false;
  QuestClear();
  // The manager has switched this quest off by now; the waves come back all the same.
  if (EnemiesManager* manager = EnemiesManager::instance.Get()) manager->isStopSpawn = false;
}

}  // namespace ember
