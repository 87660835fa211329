/*
 * Summons minions round the boss on a repeating timer. The timer calls UseSkill, which starts the
 * wind-up; its callback runs Skill, which makes the crowd through SummonMinion and then starts the
 * creature shooter. Each minion is handed to the shooter as it is made, so the shooter has the
 * crowd when it starts.
 */
#include "enemies/skills/BossSkill12.h"

#include "enemies/EffectSound.h"
#include "enemies/EnemiesManager.h"
#include "enemies/Enemy.h"
#include "enemies/skills/BossAttackAni.h"
#include "enemies/skills/CreatureShooter.h"
#include "enemies/skills/SkillRange.h"

namespace ember {

void BossSkill12::OnCreate() { enemiesManager = EnemiesManager::instance; }

void BossSkill12::OnFirstFrame() {
  if (!enemiesManager) enemiesManager = EnemiesManager::instance;
  enemy = BossSkillTools::BossOf(*this);
  effects.Detach();
  // Harm is read once here, so later changes to the boss's damage do not reach the shooter.
  if (CreatureShooter* shooter = creatureShooter.Get(); shooter && enemy) shooter->damage = enemy->Harm();
  Ref<BossSkill12> self = *this;
  InvokeRepeating("UseSkill", 3, coolTime, [self] {
    if (self) self->UseSkill();
  });
}

void BossSkill12::UseSkill() {
  Enemy* boss = enemy.Get();
  auto* windUp = boss ? boss->Owner().GetInChildren<BossAttackAni>(true) : nullptr;
  if (!windUp) return;
  Ref<BossSkill12> self = *this;
  windUp->StartAni([self] {
    if (self) self->Skill();
  });
}

void BossSkill12::Skill() {
  for (int i = 0; i < minionCount; ++i) SummonMinion();
  if (minionCount > 0) PlayEffectSound("boss_warning", 0.4f);
  if (CreatureShooter* shooter = creatureShooter.Get(); shooter && shooter->Owner().ActiveSelf()) shooter->ShootStart();
}

void BossSkill12::SummonMinion() {
  EnemiesManager* manager = enemiesManager.Get();
  Enemy* boss = enemy.Get();
  if (!manager || !boss || minionData.empty()) return;
  World& world = GetWorld();
  // A random offset in a disc of radius spawnDistance, so with the default a minion lands within 5
  // units of the skill.
  const glm::vec2 at = Position() + BossSkillTools::InsideUnitCircle(world) * spawnDistance;
  const EnemyData* kind = minionData[size_t(world.GetRandom().Range(0, int(minionData.size())))];
  if (!kind) return;
  Enemy* minion = manager->SummonCreature(*kind, at, 2 * boss->stats.moveSpeed);
  if (!minion) return;
  if (CreatureShooter* shooter = creatureShooter.Get()) shooter->Add(*minion);
  effects.ShowEffect(world, at);
}

}  // namespace ember
