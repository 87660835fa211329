/*
 * A herd goes through three stages: pooled and hidden, spawned but standing still, and released on
 * the followed character. `OnFrame` moves it from the first to the second by distance, and a
 * trigger calls `MonsterToPlayerFollow` for the third. `objectPool` holds the members made here,
 * `enemyMonster` those that were spawned. Spawning also enters the members in the battle's shared
 * enemy lists and count, while the boss bar waits for the release.
 */
#include "quests/minigames/MonsterSpawner.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "battle/GameManager.h"
#include "enemies/BattleLinks.h"
#include "enemies/EnemiesManager.h"
#include "enemies/Enemy.h"
#include "engine/physics/Body.h"
#include "quests/minigames/CowModeManager.h"
#include "quests/minigames/MonsterToPlayerTrigger.h"

namespace ember {

void MonsterSpawner::OnFirstFrame() {
  playerCheckDistance = kCheckDistance;
  for (int i = 0; i < poolSize; ++i) MakePoolMember();
  isSpawn = false;
  isDistanceCheck = true;
  // Each trigger learns its herd here; until then, crossing it releases nothing.
  for (const Ref<MonsterToPlayerTrigger>& trigger : monsterToPlayerTriggersList)
    if (trigger) trigger->monsterSpawner = *this;
}

Enemy* MonsterSpawner::MakePoolMember() {
  const Object* source = enemy.Get();
  if (!source) return nullptr;
  Object& copy = GetWorld().Instantiate(*source, source->Position(), monsterCenter.Get());
  copy.SetActive(false);
  Enemy* member = copy.Get<Enemy>();
  // A template without an `Enemy` still leaves a hidden copy in the world, but nothing joins the
  // pool.
  if (member) objectPool.push_back(*member);
  return member;
}

void MonsterSpawner::OnFrame() {
  if (isSpawn) {
    // Lowered before spawning, so one request gives one herd. The herd appears on the frame after
    // the team came near, and the distance check is off by then.
    isSpawn = false;
    SpawnEnemy();
    return;
  }
  if (!isDistanceCheck) return;
  GameManager* battle = GameManager::instance.Get();
  const Object* centre = battle ? battle->currentCenterCharacter.Get() : nullptr;
  if (centre && glm::distance(centre->Position(), Position()) < playerCheckDistance) {
    isSpawn = true;
    isDistanceCheck = false;
  }
}

Enemy* MonsterSpawner::GetObjectFromPool() {
  for (const Ref<Enemy>& pooled : objectPool) {
    Enemy* member = pooled.Get();
    // Inactive means free. Showing the member also marks it as taken, so the next call in the same
    // loop finds another one.
    if (member && !member->Owner().ActiveInHierarchy()) {
      member->Owner().SetActive(true);
      return member;
    }
  }
  // A member made when the pool has run dry is shown at once, like those taken from it.
  Enemy* made = MakePoolMember();
  if (made) made->Owner().SetActive(true);
  return made;
}

void MonsterSpawner::SpawnEnemy() {
  CowModeManager* numbers = cowModeManager.Get();
  EnemiesManager* manager = EnemiesManager::instance.Get();
  GameManager* battle = GameManager::instance.Get();
  // The upper bound is exclusive, hence the + 1: 30 and 99 give a herd of 30 to 99 members.
  const int count = isBoss ? 1 : GetWorld().GetRandom().Range(herdMin, herdMax + 1);
  for (int i = 0; i < count; ++i) {
    Enemy* member = GetObjectFromPool();
    if (!member) return;
    // Each member stands 2.4 degrees on from the last, at 1.5 units: the first is straight above
    // the spawner, and the 99th is at 235.2 degrees. A full turn would take 150 members.
    const float a = glm::radians(2.4f * float(i));
    member->SetPosition(Position() + 1.5f * glm::vec2(std::sin(a), std::cos(a)));
    // A pooled member may come back without its look; one that still has a look keeps it.
    if (!member->visual)
      if (const Object* figure = look.Get()) member->WearLook(*figure);
    if (Body* body = member->Get<Body>()) body->SetMass(1);
    EnemyStats stats;
    // The boss uses fixed numbers here, not the manager's. With no manager, an ordinary member
    // keeps the default HP and damage of `EnemyStats` and gets a defence of 0.
    stats.hp = isBoss ? 100 : (numbers ? numbers->monHp : stats.hp);
    stats.damage = isBoss ? 1 : (numbers ? numbers->monAttack : stats.damage);
    stats.defensive = isBoss ? 1 : (numbers ? numbers->monDefence : 0);
    stats.moveSpeed = moveSpeed;
    member->stats = stats;
    member->currentSpeed = moveSpeed;
    member->isInTornado = false;
    // Without leave to move or a target, the member waits until `MonsterToPlayerFollow` gives it
    // both.
    member->isCanMove = false;
    member->SetTarget(nullptr);
    member->StartLife();
    if (manager) (isBoss ? manager->bossEnemiesList : manager->EnemyLifeList).push_back(*member);
    enemyMonster.push_back(*member);
    if (battle) ++battle->nowEnemyValue;
  }
}

void MonsterSpawner::MonsterToPlayerFollow() {
  GameManager* battle = GameManager::instance.Get();
  Object* centre = battle ? battle->currentCenterCharacter.Get() : nullptr;
  for (const Ref<Enemy>& herd : enemyMonster) {
    Enemy* member = herd.Get();
    // Members that are gone or hidden are passed over, so a release does not wake them.
    if (!member || !member->Owner().ActiveInHierarchy()) continue;
    member->isCanMove = true;
    member->SetTarget(centre);
  }
  if (isBoss) ReleaseBoss();
  // One crossing switches off every trigger of the herd, so the others cannot release it again.
  for (const Ref<MonsterToPlayerTrigger>& trigger : monsterToPlayerTriggersList)
    if (trigger) trigger->Owner().SetActive(false);
}

// A boss herd released before it was spawned has no boss yet: there is no bar to show then.
void MonsterSpawner::ReleaseBoss() {
  EnemiesManager* manager = EnemiesManager::instance.Get();
  if (!manager || manager->bossEnemiesList.empty() || !manager->bossEnemiesList.front()) return;
  // The boss's HP goes into the total before the total becomes the bar's maximum.
  manager->totalBossHealth += manager->bossEnemiesList.front()->stats.hp;
  if (auto* hud = BattleLink<EnemyCounterDisplay>(GetWorld())) hud->EnableMessage_Boss(true);
  manager->ShowBossBar(true);
  manager->SetBossBarMaximum(manager->totalBossHealth);
}

void MonsterSpawner::OnViewSpawnEnemy() {
  // Spawned members that still exist are shown again; their stats, place and target are left
  // alone.
  for (const Ref<Enemy>& herd : enemyMonster)
    if (Enemy* member = herd.Get()) member->Owner().SetActive(true);
}

}  // namespace ember
