/*
 * Summons a wave of minions on a repeating timer. Each minion gets a random spot around the boss
 * and is created through the enemies manager, and a summon mark is shown where that worked.
 */
#include "enemies/skills/BossSkill1.h"

#include "enemies/EffectSound.h"
#include "enemies/EnemiesManager.h"
#include "enemies/Enemy.h"
#include "enemies/skills/SkillRange.h"

namespace ember {

void BossSkill1::OnCreate() { enemiesManager = EnemiesManager::instance; }

void BossSkill1::OnFirstFrame() {
  // Second try, for a manager that did not exist yet when this object was created.
  if (!enemiesManager) enemiesManager = EnemiesManager::instance;
  effects.Detach();
  Ref<BossSkill1> self = *this;
  // With the default cool-down the waves come at 3 s, 13 s, 23 s and so on.
  InvokeRepeating("UseSkill", 3, coolTime, [self] {
    if (self) self->UseSkill();
  });
}

void BossSkill1::UseSkill() {
  for (int i = 0; i < minionCount; ++i) SummonMinion();
  // One sound for the whole wave, not one per minion.
  if (minionCount > 0) PlayEffectSound("boss_warning", 0.4f);
}

void BossSkill1::SummonMinion() {
  EnemiesManager* manager = enemiesManager.Get();
  Enemy* boss = BossSkillTools::BossOf(*this);
  if (!manager || !boss || !minionData) return;
  const glm::vec2 at = Position() + BossSkillTools::InsideUnitCircle(GetWorld()) * spawnDistance;
  // No mark is shown when the manager refuses the summon.
  if (!manager->SummonCreature(*minionData, at, 2 * boss->stats.moveSpeed)) return;
  effects.ShowEffect(GetWorld(), at);
}

}  // namespace ember
