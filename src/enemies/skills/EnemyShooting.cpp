/*
 * Drives a ranged enemy with a single reused bullet. Trigger entries fill `charList` and start the
 * Attack routine, which picks a target once per `coolTime` and ends itself when the list is empty.
 * Shoot places and launches the bullet, called directly or, for a boss, by the wind-up's callback.
 * Both pass the target through `nearestChar`.
 */
#include "enemies/skills/EnemyShooting.h"

#include <glm/trigonometric.hpp>

#include "battle/GameManager.h"
#include "battle/LevelMainGame.h"
#include "enemies/BattleLinks.h"
#include "enemies/Enemy.h"
#include "enemies/skills/BossAttackAni.h"
#include "enemies/skills/Bullet.h"
#include "engine/util/Numbers.h"

namespace ember {

void EnemyShooting::OnFirstFrame() {
  enemy = BossSkillTools::BossOf(*this);
  Enemy* owner = enemy.Get();
  if (Object* bullet = bulletTemplate.Get()) {
    Object* pool = nullptr;
    if (auto* battle = BattleLink<LevelMainGame>(GetWorld())) pool = battle->enemyShootPool.Get();
    // Taken out of the shooter's hierarchy, so the bullet doesn't move or switch off with it.
    bullet->SetParent(pool);
    bullet->SetActive(false);
    if (auto* shot = bullet->Get<Bullet>()) shot->enemy = enemy;
  }
  if (!owner) return;
  enemyMoveSpeed = owner->currentSpeed;
  // Copy first, then zero: Shoot reads `shootDamage`, and touch no longer hurts.
  owner->shootDamage = owner->stats.damage;
  owner->stats.damage = 0;
  if (cool > 0) coolTime = cool;
}

void EnemyShooting::OnFrame() {
  // Checked every frame because a member that is destroyed may leave no exit event, while Empty
  // already ignores it.
  if (Enemy* owner = enemy.Get()) owner->isShooting = !charList.Empty();
}

void EnemyShooting::OnTriggerEnter(Collider& other) {
  if (!charList.Enter(other)) return;
  if (!StartAttack && Owner().ActiveInHierarchy()) StartAttack = Start(Attack());
  if (Enemy* owner = enemy.Get()) owner->isShooting = true;
}

void EnemyShooting::OnTriggerExit(Collider& other) {
  charList.Exit(other);
  if (Enemy* owner = enemy.Get(); owner && charList.Empty()) owner->isShooting = false;
}

void EnemyShooting::Recall() {
  Object* bullet = bulletTemplate.Get();
  if (!bullet) return;
  if (auto* shot = bullet->Get<Bullet>()) shot->SetVelocity({0, 0});
  bullet->SetPosition(Position());
  bullet->SetActive(false);
}

Routine EnemyShooting::Attack() {
  bool shot = false;
  while (true) {
    // Brings back the bullet this loop fired one pause ago, whether or not it hit, so its flight
    // lasts at most `coolTime`.
    if (shot) Recall();
    shot = false;
    if (charList.Empty()) {
      if (Object* bullet = bulletTemplate.Get()) bullet->SetActive(false);
      // Cleared so that the next entry can start the routine again.
      StartAttack = {};
      co_return;
    }
    Object* target = charList.Nearest(Position());
    nearestChar = target;
    Enemy* owner = enemy.Get();
    if (owner && owner->enemyTypeState == Enemy::EnemyType::Boss) {
      if (auto* windUp = owner->Owner().GetInChildren<BossAttackAni>(true)) {
        if (bulletTemplate) {
          Ref<EnemyShooting> self = *this;
          windUp->StartAni([self] {
            if (self) self->Shoot();
          });
        } else if (target) {
          windUp->StartAni(*target);
        }
      }
    } else if (owner) {
      GameManager* gm = GameManager::instance.Get();
      const bool stopped = gm && gm->isTimeStop;
      const bool creatureBoss = owner->enemyTypeState == Enemy::EnemyType::CreatureBoss;
      // A creature boss fires regardless; other shooters here hold fire while they can't move or
      // time is stopped, and try again after the pause.
      if (bulletTemplate && (creatureBoss || (owner->isCanMove && !stopped))) {
        Shoot();
        shot = true;
      }
    }
    co_await Seconds(coolTime);
  }
}

void EnemyShooting::ReleaseBullet() {
  if (Object* bullet = bulletTemplate.Get())
    if (auto* shot = bullet->Get<Bullet>()) shot->Shoot();
}

void EnemyShooting::Shoot() {
  Object* bullet = bulletTemplate.Get();
  Object* target = nearestChar.Get();
  Enemy* owner = enemy.Get();
  if (!bullet || !owner) return;
  auto* shot = bullet->Get<Bullet>();
  if (!shot) return;
  shot->SetVelocity({0, 0});
  bullet->SetPosition(Position());
  // The target may be gone by the time a wind-up ends; the bullet then appears with zero velocity.
  const glm::vec2 direction = target ? BossSkillTools::Toward(Position(), target->Position()) : glm::vec2{0, 0};
  shot->isBossBullet = owner->IsBossLike();
  shot->enemy = enemy;
  // A normal enemy's shot carries 70% of its damage, so 50 becomes 35; every other type deals the
  // full amount.
  shot->damage = owner->enemyTypeState == Enemy::EnemyType::Normal ? RoundHalfEven(0.7f * float(owner->shootDamage))
                                                                   : owner->shootDamage;
  // Art drawn pointing down is turned so that its foot faces the target.
  if (shot->isRotate) bullet->SetRotation(glm::degrees(std::atan2(direction.y, direction.x)) + 90);
  bullet->SetActive(true);
  shot->SetVelocity(direction * bulletSpeed);
}

}  // namespace ember
