/*
 * Fires rings of fireballs from a repeating timer. Attack starts the wind-up and its callback,
 * Shoot, makes the ring, while fireNum counts the strikes so that every other ring is turned.
 */
#include "enemies/skills/BossSkill7.h"

#include "enemies/Enemy.h"
#include "enemies/skills/BossAttackAni.h"
#include "enemies/skills/Bullet.h"
#include "enemies/skills/SkillRange.h"

namespace ember {

void BossSkill7::OnFirstFrame() {
  enemy = BossSkillTools::BossOf(*this);
  if (Object* fireBall = fireBallTemplate.Get()) fireBall->SetActive(false);
  Ref<BossSkill7> self = *this;
  InvokeRepeating("Attack", 3, 3, [self] {
    if (self) self->Attack();
  });
}

void BossSkill7::Attack() {
  Enemy* boss = enemy.Get();
  if (!boss) return;
  if (auto* windUp = boss->Owner().GetInChildren<BossAttackAni>(true)) {
    Ref<BossSkill7> self = *this;
    windUp->StartAni([self] {
      if (self) self->Shoot();
    });
  }
}

void BossSkill7::Shoot() {
  Object* source = fireBallTemplate.Get();
  Enemy* boss = enemy.Get();
  // A count of zero must not pass, since the step divides by it.
  if (source && boss && fireBallCount > 0) {
    const float step = 360.0f / float(fireBallCount);
    for (int i = 0; i < fireBallCount; ++i) {
      Object& fireBall = GetWorld().Instantiate(*source, source->Position());
      // With 12 fireballs the step is 30: even rings start at 0 degrees, odd ones at -15, halfway
      // between.
      const float turn = step * float(i) - step / 2 * float(fireNum % 2);
      fireBall.SetRotation(turn);
      fireBall.SetActive(true);
      auto* bullet = fireBall.Get<Bullet>();
      if (!bullet) continue;
      // The heading is the turned +y axis.
      bullet->SetVelocity(BossSkillTools::Heading(turn + 90) * fireBallSpeed);
      // Arms the fireball's own removal after 3 s.
      bullet->Shoot();
      bullet->damage = boss->Harm();
    }
  }
  ++fireNum;
}

}  // namespace ember
