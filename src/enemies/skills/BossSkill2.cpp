/*
 * Throws a fan of reused stones at the nearest member. OnFirstFrame fills the pool and moves the
 * boss's damage onto the stones; entering the range stops the boss and starts the Attack loop,
 * which picks a target and starts a wind-up whose callback is Shoot. StartAttack holds the running
 * loop, so a second member entering does not start another.
 */
#include "enemies/skills/BossSkill2.h"

#include "enemies/Enemy.h"
#include "enemies/skills/BossAttackAni.h"
#include "enemies/skills/Bullet.h"

namespace ember {

void BossSkill2::OnFirstFrame() {
  enemy = BossSkillTools::BossOf(*this);
  if (Object* stone = bulletTemplate.Get()) stone->SetActive(false);
  if (Object* pool = stonePool.Get()) {
    // Under the boss the stones would move and scale with it, so the pool is detached and its
    // scale reset.
    pool->SetParent(nullptr);
    pool->SetLocalScale({1, 1, 1});
    if (Object* stone = bulletTemplate.Get())
      for (int i = 0; i < 3; ++i) stones.push_back(GetWorld().Instantiate(*stone, pool).Get<Bullet>());
  }
  if (Enemy* boss = enemy.Get()) {
    enemyMoveSpeed = boss->currentSpeed;
    damage = boss->stats.damage;
    boss->shootDamage = damage;  // for the skills that read the boss's harm after this one took it
    boss->stats.damage = 0;
  }
}

void BossSkill2::OnTriggerEnter(Collider& other) {
  if (!charList.Enter(other)) return;
  if (Enemy* boss = enemy.Get()) boss->isCanMove = false;
  if (!StartAttack) StartAttack = Start(Attack());
}

void BossSkill2::OnTriggerExit(Collider& other) {
  if (!charList.Exit(other)) return;
  // The boss may move again only once the last member has left.
  if (Enemy* boss = enemy.Get(); boss && charList.Empty()) boss->isCanMove = true;
}

Routine BossSkill2::Attack() {
  while (true) {
    if (charList.Empty()) {
      for (const Ref<Bullet>& stone : stones)
        if (Bullet* bullet = stone.Get()) {
          bullet->SetVelocity({0, 0});
          bullet->Owner().SetActive(false);
        }
      StartAttack = {};
      co_return;
    }
    nearestChar = charList.Nearest(Position());
    Enemy* boss = enemy.Get();
    if (nearestChar && boss)
      if (auto* windUp = boss->Owner().GetInChildren<BossAttackAni>(true)) {
        Ref<BossSkill2> self = *this;
        windUp->StartAni([self] {
          if (self) self->Shoot();
        });
      }
    co_await Seconds(coolTime);
  }
}

void BossSkill2::Shoot() {
  Object* target = nearestChar.Get();
  if (!target) return;
  const glm::vec2 from = Position();
  const float aim = BossSkillTools::FacingMinusX(BossSkillTools::Toward(from, target->Position()));
  for (size_t i = 0; i < stones.size(); ++i) {
    Bullet* stone = stones[i].Get();
    if (!stone) continue;
    stone->enemy = enemy;
    stone->Owner().SetActive(true);
    stone->SetVelocity({0, 0});
    stone->isBossBullet = true;
    stone->damage = damage;
    // The same stones are thrown each time, so one still in flight is pulled back here.
    stone->Owner().SetPosition(from);
    const float heading = BossSkillTools::FanAngle(aim, int(i), int(stones.size()));
    stone->Owner().SetRotation(heading);
    // The rotation points the stone's -x side along its path, so the flight direction is the
    // negated heading.
    stone->SetVelocity(-BossSkillTools::Heading(heading) * bulletSpeed);
  }
}

}  // namespace ember
