/*
 * Lays out a walled lane between two forts and runs the assault on it. StartQuest derives every
 * position from the followed character and the reference distance, sizes the lane by variant, then
 * hands the own fort to the quest manager and starts the gate's two routines. No timer is started
 * here; a reported target death leads to ClearQuest, which undoes the zone, the fort flag and the
 * spawn stop.
 */
#include "quests/fort/Quest10.h"

#include <fmt/format.h>

#include "battle/Character.h"
#include "enemies/EnemiesManager.h"
#include "enemies/Enemy.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SlicedSprite.h"
#include "quests/QuestManager.h"
#include "quests/QuestTargets.h"
#include "quests/QuestZone.h"
#include "quests/actors/TowerAttack.h"
#include "quests/fort/FortSpawnEnemy.h"

namespace ember {
namespace {

/// A wall copy of `size`, its picture and box scaled back by the template's own scale.
void PlaceWall(const Object& source, Object* parent, glm::vec2 at, glm::vec2 size) {
  Object& wall = source.GetWorld().Instantiate(source, parent);
  // The copy keeps the template's scale, so sizes are divided by it: at scale 2 a 60 by 1 wall is
  // stored as 30 by 0.5 and appears as 60 by 1. Just x is read, so the template's scale must be
  // uniform and not zero.
  const float s = source.LocalScale().x;
  if (auto* picture = wall.GetInChildren<SlicedSprite>(true)) picture->size = size / s;
  if (auto* box = wall.Get<BoxCollider>()) box->SetSize(size / s);
  wall.SetPosition(at);
  wall.SetActive(true);
}

}  // namespace

void Quest10::DisableObj() {
  for (Object* hidden :
       {allObjects.Get(), horizontalWall.Get(), verticalWall.Get(), myPoint.Get(), centerPoint.Get(), enemyPoint.Get()})
    if (hidden) hidden->SetActive(false);
  if (Enemy* statue = devilStatue.Get()) statue->Owner().SetActive(false);
  if (TowerAttack* area = cross.Get()) area->Owner().SetActive(false);
}

void Quest10::StartQuest() {
  QuestManager* manager = questManager.Get();
  const int bossHp = manager ? manager->bossHp : 0, bossDamage = manager ? manager->bossDamage : 0;
  const Object* centre = CentreCharacter();
  const glm::vec2 mine = centre ? centre->Position() : Position();
  const glm::vec2 theirs = mine + glm::vec2{distance, 0};
  const glm::vec2 middle = (mine + theirs) * 0.5f;
  if (myPoint) myPoint->SetPosition(mine);
  if (enemyPoint) enemyPoint->SetPosition(theirs);
  if (centerPoint) centerPoint->SetPosition(middle);

  // Settled before BuildLane and QuestZone::Fit, which both read it; an unlisted variant keeps the
  // breadth already set.
  breadth = questValue == 1 ? 8 : questValue >= 2 && questValue <= 4 ? 4 : breadth;
  if (questValue == 3)
    if (Enemy* statue = devilStatue.Get()) {
      // Detached from its parent, the statue no longer hides along with the quest's objects, which
      // is why ClearQuest removes it separately.
      statue->Owner().SetParent(nullptr);
      QuestTargets::Ready(*statue, middle, 2 * bossHp, bossDamage, false);
    }
  if (questValue == 4) {
    if (TowerAttack* area = cross.Get()) area->Owner().SetActive(true);
    // TowerAttack doubles its owner's damage once, in its first frame, so the fort's value has to
    // be in place by then: a bossDamage of 10 burns for 20.
    if (Enemy* fort = enemyFort.Get()) fort->stats.damage = bossDamage;
  }

  enemiesManager = EnemiesManager::instance;
  if (enemiesManager) enemiesManager->isStopSpawn = true;
  for (Object* shown : {allObjects.Get(), myPoint.Get(), centerPoint.Get(), enemyPoint.Get()})
    if (shown) shown->SetActive(true);
  BuildLane(middle);

  // With the team at x = 0 and a distance of 30, the middle is 15 and the forts stand at -5 and
  // 35, inside end walls centred on -14.5 and 44.5.
  const glm::vec2 ownFortAt = middle + glm::vec2{-distance * 0.5f - 5, 0};
  const glm::vec2 enemyFortAt = middle + glm::vec2{distance * 0.5f + 5, 0};
  if (Object* fort = myFort.Get()) {
    fort->SetPosition(ownFortAt);
    if (auto* own = fort->Get<Character>()) {
      own->maxHp = own->currentHp = 20 * bossHp;
      own->UpdateUI_HP();
    }
    fort->SetActive(true);
  }
  if (Enemy* fort = enemyFort.Get()) {
    fort->Owner().SetPosition(enemyFortAt);
    fort->enemyTypeState = Enemy::EnemyType::Obstacle;
    fort->stats.hp = 20 * bossHp;
    fort->Owner().SetActive(true);
  }
  // The gate stands between the enemy fort and the lane's end.
  if (enemyPoint)
    enemyPoint->SetPosition((enemyFortAt + middle + glm::vec2{distance - wallThickness * 0.5f, 0}) * 0.5f);
  QuestZone::Fit({distance * 3, breadth * 3}, middle);
  if (manager) {
    manager->isFortNow = true;
    manager->myFort = myFort;
  }
  isNowQuest = true;
  if (FortSpawnEnemy* gate = spawner.Get()) {
    // SpawnIncrease goes first so that its opening pass still finds no recorded group size; the
    // other way round, the first group could already be enlarged.
    Start(gate->SpawnIncrease(), "SpawnIncrease");
    Start(gate->SpawnMonster(), "SpawnMonster");
  }
}

void Quest10::BuildLane(glm::vec2 centre) {
  Object* parent = allObjects.Get();
  // Half the breadth plus half a wall, so the full breadth stays free between the inner faces: 8
  // and 1 give 4.5, with faces at 4.
  const float across = (breadth + wallThickness) * 0.5f;
  if (const Object* wall = horizontalWall.Get())
    for (float side : {across, -across})
      PlaceWall(*wall, parent, centre + glm::vec2{0, side}, {distance * 2, wallThickness});
  // Moved in by half a wall, the end walls finish flush with the long ones, which reach 30 units
  // either way from the centre.
  const float along = distance - wallThickness * 0.5f;
  if (const Object* wall = verticalWall.Get())
    for (float side : {-along, along}) PlaceWall(*wall, parent, centre + glm::vec2{side, 0}, {wallThickness, breadth});
}

// The target is not compared with enemyFort: the first one reported ends the quest, so no other
// enemy may be registered as its target.
void Quest10::OnTargetDied(Enemy& target) {
  (void)target;
  ClearQuest();
}

void Quest10::OnFrame() {
  if (!isNowQuest) return;
  if (const Enemy* fort = enemyFort.Get()) ShowProgress(fmt::format("♥({}/{})", fort->stats.hp, fort->maxHp));
}

void Quest10::ClearQuest() {
  QuestZone::Restore();
  if (QuestManager* manager = questManager.Get()) manager->isFortNow = false;
  if (questValue == 3)
    if (Enemy* statue = devilStatue.Get()) statue->Disappear();
  // This also ends the gate's routines, which watch whether allObjects is active.
  if (allObjects) allObjects->SetActive(false);
  isNowQuest = false;
  QuestClear();
  // The manager has switched this quest off by now; the waves come back all the same.
  if (EnemiesManager* manager = EnemiesManager::instance.Get()) manager->isStopSpawn = false;
}

}  // namespace ember
