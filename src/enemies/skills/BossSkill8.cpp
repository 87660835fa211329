/*
 * Strikes an area round the boss while members stand in range. Entering starts the Attack loop
 * unless one is running; each pass starts a wind-up whose callback, Skill, sets off the EarthQuake
 * copy made on the first frame.
 */
#include "enemies/skills/BossSkill8.h"

#include "enemies/Enemy.h"
#include "enemies/skills/BossAttackAni.h"
#include "enemies/skills/EarthQuake.h"

namespace ember {

void BossSkill8::OnFirstFrame() {
  enemy = BossSkillTools::BossOf(*this);
  Object* source = attackRange.Get();
  if (!source) return;
  auto* area = source->Get<EarthQuake>();
  // Set on the template before copying, so the copy starts with the boss's damage.
  if (area && enemy) area->damage = enemy->stats.damage;
  Object& copy = GetWorld().Instantiate(*source, &Owner());
  copy.SetLocalPosition({0, 0});
  copy.SetActive(true);
  attack = copy.Get<EarthQuake>();
}

void BossSkill8::OnTriggerEnter(Collider& other) {
  if (charList.Enter(other) && !StartAttack && Owner().ActiveInHierarchy()) StartAttack = Start(Attack());
}

Routine BossSkill8::Attack() {
  while (!charList.Empty()) {
    if (Enemy* boss = enemy.Get())
      if (auto* windUp = boss->Owner().GetInChildren<BossAttackAni>(true)) {
        Ref<BossSkill8> self = *this;
        windUp->StartAni([self] {
          if (self) self->Skill();
        });
      }
    co_await Seconds(coolTime);
  }
  // Lets the next member to enter start the loop again.
  StartAttack = {};
}

void BossSkill8::Skill() {
  if (EarthQuake* area = attack.Get()) area->Attack();
}

}  // namespace ember
