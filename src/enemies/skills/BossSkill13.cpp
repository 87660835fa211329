/*
 * Calls guardians that shield the boss. Hp70 and Hp30 each start a wind-up, whose callback runs
 * Spawn1 or Spawn2; these set their flag, make a guardian with CreateMinion and switch the shield
 * on. Each guardian gets a Boss13Minion that points back at a skill, and OffInvincible switches
 * the shield off again.
 */
#include "enemies/skills/BossSkill13.h"

#include "battle/EventContent.h"
#include "battle/StageData.h"
#include "enemies/EnemiesManager.h"
#include "enemies/Enemy.h"
#include "enemies/skills/Boss13Minion.h"
#include "enemies/skills/BossAttackAni.h"
#include "enemies/skills/Invincible.h"
#include "enemies/skills/SkillRange.h"
#include "engine/render/SpriteRenderer.h"

namespace ember {

void BossSkill13::OnCreate() { enemiesManager = EnemiesManager::instance; }

void BossSkill13::OnFirstFrame() {
  if (!enemiesManager) enemiesManager = EnemiesManager::instance;
  enemy = BossSkillTools::BossOf(*this);
  spawn1 = spawn2 = false;
  if (Enemy* boss = enemy.Get()) {
    boss->isBoss13 = true;
    if (!invincible) invincible = boss->Owner().GetInChildren<Invincible>(true);
  }
  if (Invincible* shield = invincible.Get()) shield->IsInvincible(false);
}

// The effect is a member pointer so that both thresholds share one wind-up; the callback does
// nothing if this skill is gone by the strike.
void BossSkill13::WindUp(void (BossSkill13::*effect)()) {
  Enemy* boss = enemy.Get();
  auto* windUp = boss ? boss->Owner().GetInChildren<BossAttackAni>(true) : nullptr;
  if (!windUp) return;
  Ref<BossSkill13> self = *this;
  windUp->StartAni([self, effect] {
    if (BossSkill13* skill = self.Get()) (skill->*effect)();
  });
}

void BossSkill13::Hp70() { WindUp(&BossSkill13::Spawn1); }
void BossSkill13::Hp30() { WindUp(&BossSkill13::Spawn2); }

void BossSkill13::Spawn1() {
  // Set at the strike, not when the wind-up begins, so until then the flag still reads false.
  spawn1 = true;
  if (minion1Data) CreateMinion(*minion1Data);
  if (Invincible* shield = invincible.Get()) shield->IsInvincible(true);
}

void BossSkill13::Spawn2() {
  spawn2 = true;
  if (minion2Data) CreateMinion(*minion2Data);
  if (Invincible* shield = invincible.Get()) shield->IsInvincible(true);
}

Object* BossSkill13::CreateMinion(const EnemyData& enemyData) {
  EnemiesManager* manager = enemiesManager.Get();
  Enemy* boss = enemy.Get();
  if (!manager || !boss || !manager->enemy) return nullptr;
  World& world = GetWorld();
  Object& made = world.Instantiate(*manager->enemy, &manager->Owner());
  made.SetName("BossCreature");
  made.SetPosition(Position() + BossSkillTools::InsideUnitCircle(world) * spawnDistance);
  auto* minion = made.Get<Enemy>();
  if (!minion) return &made;
  minion->SetTarget(BossSkillTools::CentreMember());
  minion->enemyTypeState = Enemy::EnemyType::CreatureBoss;
  // Comes before the assignments below, which put the guardian's own damage, defence, speed and HP
  // in place; called after them, it could overwrite them.
  minion->SetBossMonsStats(manager->stageData ? manager->stageData->normalMonsStat : NormalMonsStat{});
  minion->stats.damage = boss->Harm();
  minion->stats.defensive = boss->stats.defensive;
  minion->stats.moveSpeed = enemyData.stats.moveSpeed;
  // The guardian gets the boss's full HP, not what is left of it: with maxHp 2000 it starts at
  // 2000 even if the boss is down to 600.
  minion->stats.hp = minion->maxHp = boss->maxHp;
  made.SetActive(true);
  if (Object* source = enemyData.animatedTemplate.Get()) {
    Object& look = world.Instantiate(*source, &made);
    look.SetLocalPosition({0, 0});
    look.SetActive(true);
    // A guardian's fall is no boss's fall.
    if (auto* hook = look.GetInChildren<EventContent>(true)) world.Destroy(*hook);
    if (auto* sprite = look.GetInChildren<SpriteRenderer>()) sprite->sortingOrder = 1;
    minion->SetVisual(look);
  }
  if (Object* mark = guardianMark.Get()) {
    Object& shown = world.Instantiate(*mark, &made);
    shown.SetLocalPosition({0, 0});
    shown.SetActive(true);
  }
  // Taken from the final moveSpeed, so it must follow the stat lines above.
  minion->currentSpeed = minion->stats.moveSpeed;
  minion->StartLife();
  // A bossMinion with a skill set passes that skill on to the guardian; otherwise the guardian
  // points at this one.
  made.Add<Boss13Minion>().bossSkill =
      bossMinion && bossMinion->bossSkill ? bossMinion->bossSkill : Ref<BossSkill13>(*this);
  return &made;
}

void BossSkill13::OffInvincible() {
  if (Invincible* shield = invincible.Get()) shield->IsInvincible(false);
}

}  // namespace ember
