/*
 * Sends a bat swarm from the boss on a timer. OnFirstFrame has the spawner make its bats once and
 * hides the swarm; each pass of Attack starts a wind-up whose callback, SpawnGroup, places, shows
 * and shoots that same swarm.
 */
#include "enemies/skills/BossSkill5.h"

#include "enemies/EnemiesManager.h"
#include "enemies/Enemy.h"
#include "enemies/skills/BatSpawner.h"
#include "enemies/skills/BossAttackAni.h"
#include "enemies/skills/SkillRange.h"
#include "engine/util/Numbers.h"

namespace ember {

void BossSkill5::OnFirstFrame() {
  enemy = BossSkillTools::BossOf(*this);
  if (Object* swarm = group.Get()) {
    if (auto* spawner = swarm->Get<BatSpawner>()) spawner->CreateBats();
    EnemiesManager* manager = EnemiesManager::instance.Get();
    // Under the manager, or with no parent, the swarm does not move with the boss.
    swarm->SetParent(manager ? &manager->Owner() : nullptr);
    swarm->SetLocalScale({1, 1, 1});
    swarm->SetActive(false);
  }
  Start(Attack(), "Attack");
}

Routine BossSkill5::Attack() {
  co_await Seconds(3);
  while (Owner().ActiveInHierarchy()) {
    Enemy* boss = enemy.Get();
    if (auto* windUp = boss ? boss->Owner().GetInChildren<BossAttackAni>(true) : nullptr) {
      Ref<BossSkill5> self = *this;
      windUp->StartAni([self] {
        if (self) self->SpawnGroup();
      });
    }
    co_await Seconds(coolTime);
  }
}

void BossSkill5::SpawnGroup() {
  Object* swarm = group.Get();
  Enemy* boss = enemy.Get();
  if (!swarm || !boss) return;
  auto* spawner = swarm->Get<BatSpawner>();
  if (!spawner) return;
  // Halves round to the even number: harm 5 gives 2, harm 7 gives 4.
  spawner->damage = RoundHalfEven(float(boss->Harm()) * 0.5f);
  swarm->SetPosition(Position());
  swarm->SetActive(true);
  spawner->Shoot();
}

}  // namespace ember
