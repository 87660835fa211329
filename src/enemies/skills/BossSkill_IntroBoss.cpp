/*
 * Fires fans of shots at the nearest member while one is in range. OnFirstFrame creates the shots'
 * parent and takes over the boss's damage for them; entering the range stops the boss and starts
 * Attack, which calls Fire until the range is empty. The boss may move again once no member
 * remains.
 */
#include "enemies/skills/BossSkill_IntroBoss.h"

#include "enemies/BattleLinks.h"
#include "enemies/EffectSound.h"
#include "enemies/Enemy.h"
#include "enemies/skills/Bullet_IntroBoss.h"

namespace ember {

void BossSkill_IntroBoss::OnFirstFrame() {
  Object& parent = GetWorld().Create("BulletParent");
  parent.SetPosition({0, 0});
  bulletParent = parent;
  if (auto* run = BattleLink<IntroBossShots>(GetWorld())) run->SetBossBullet(parent);
  enemy = BossSkillTools::BossOf(*this);
  if (Enemy* boss = enemy.Get()) {
    enemyMoveSpeed = boss->currentSpeed;
    damage = boss->stats.damage;
    boss->stats.damage = 0;
  }
  if (Object* source = bulletTemplate.Get()) source->SetActive(false);
}

void BossSkill_IntroBoss::OnTriggerEnter(Collider& other) {
  if (!charList.Enter(other)) return;
  if (Enemy* boss = enemy.Get()) boss->isCanMove = false;
  if (!StartAttack) StartAttack = Start(Attack());
}

void BossSkill_IntroBoss::OnTriggerExit(Collider& other) {
  if (!charList.Exit(other)) return;
  if (Enemy* boss = enemy.Get(); boss && charList.Empty()) boss->isCanMove = true;
}

Routine BossSkill_IntroBoss::Attack() {
  while (!charList.Empty()) {
    if (Object* target = charList.Nearest(Position())) Fire(*target);
    co_await Seconds(coolTime);
  }
  // Drops only the references; shots already fired are not stopped here.
  activeBullets.clear();
  StartAttack = {};
}

void BossSkill_IntroBoss::Fire(Object& target) {
  Object* source = bulletTemplate.Get();
  if (!source) return;
  const glm::vec2 aim = BossSkillTools::Toward(Position(), target.Position());
  // Shots start 1.5 units from the skill, towards the target.
  const glm::vec2 from = Position() + 1.5f * aim;
  for (float spread : {0.0f, 15.0f, 30.0f, 45.0f, 60.0f}) {
    Object& shot = GetWorld().Instantiate(*source, bulletParent.Get());
    auto* bullet = shot.Get<Bullet_IntroBoss>();
    if (!bullet) {
      GetWorld().Destroy(shot);
      continue;
    }
    bullet->enemy = enemy;
    shot.SetActive(true);
    bullet->SetVelocity({0, 0});
    bullet->isBossBullet = true;
    bullet->damage = damage;
    shot.SetPosition(from);
    // The middle shot has spread 30 and flies straight at the target; the five offsets are -30,
    // -15, 0, 15 and 30 degrees.
    const float heading =
        BossSkillTools::FacingMinusX(BossSkillTools::Toward(from, target.Position())) + spread - 30.0f;
    shot.SetRotation(heading);
    // The shot's -x side leads, so the velocity is the negated heading.
    bullet->SetVelocity(-BossSkillTools::Heading(heading) * bulletSpeed);
    activeBullets.push_back(*bullet);
  }
  PlayEffectSound("shot", 0.25f);
}

}  // namespace ember
