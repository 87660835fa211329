/*
 * Runs a boss's burst attack from its range trigger. The first member to enter starts the
 * StartShoot loop, which picks the nearest member and plays the wind-up once per `coolTime`. The
 * wind-up's callback, Skill, starts Attack, and that calls Shootbutter `shootCount` times. Moths
 * come from `butters`, a pool that grows when none is free.
 */
#include "enemies/skills/ButterAttack.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "enemies/EffectSound.h"
#include "enemies/Enemy.h"
#include "enemies/skills/BossAttackAni.h"
#include "enemies/skills/Butter.h"

namespace ember {

void ButterAttack::OnFirstFrame() {
  enemy = BossSkillTools::BossOf(*this);
  if (Enemy* boss = enemy.Get()) {
    // The damage must be copied before it is zeroed, since each moth later takes its harm from
    // `shootDamage`.
    boss->shootDamage = boss->stats.damage;
    boss->stats.damage = 0;
  }
  if (Object* pool = butterPool.Get()) pool->SetParent(nullptr);
  if (Object* fan = warning.Get()) fan->SetActive(false);
  if (Object* source = butterTemplate.Get()) {
    source->SetActive(false);
    if (auto* butter = source->Get<Butter>()) butter->duration = duration;
  }
  StartAttack = {};
}

void ButterAttack::OnTriggerEnter(Collider& other) {
  if (!charList.Enter(other)) return;
  if (Enemy* boss = enemy.Get()) boss->isCanMove = false;
  // One loop serves all members in range; it clears this handle when it ends, so a later entry can
  // start another.
  if (!StartAttack) StartAttack = Start(StartShoot());
}

void ButterAttack::OnTriggerExit(Collider& other) {
  if (!charList.Exit(other)) return;
  if (Enemy* boss = enemy.Get(); boss && charList.Empty()) boss->isCanMove = true;
}

Routine ButterAttack::StartShoot() {
  while (!charList.Empty()) {
    // Shootbutter reads this same target, so a burst keeps its member but aims afresh at that
    // member's position for each volley.
    nearestChar = charList.Nearest(Position());
    Enemy* boss = enemy.Get();
    if (nearestChar && boss)
      if (auto* windUp = boss->Owner().GetInChildren<BossAttackAni>(true)) {
        if (Object* fan = warning.Get()) {
          const glm::vec2 aim = BossSkillTools::Toward(Position(), nearestChar->Position());
          fan->SetRotation(glm::degrees(std::atan2(aim.y, aim.x)));
          fan->SetActive(true);
        }
        Ref<ButterAttack> self = *this;
        windUp->StartAni([self] {
          if (self) self->Skill();
        });
      }
    co_await Seconds(coolTime);
  }
  if (Object* fan = warning.Get()) fan->SetActive(false);
  StartAttack = {};
}

void ButterAttack::Skill() {
  if (Object* fan = warning.Get()) fan->SetActive(false);
  Start(Attack(), "Burst");
}

Routine ButterAttack::Attack() {
  for (int volley = 0; volley < shootCount; ++volley) {
    Shootbutter();
    co_await Seconds(0.1f);
  }
}

Butter* ButterAttack::TakeButter() {
  // A moth that has hit is inactive but not yet ended, so both conditions are needed.
  for (const Ref<Butter>& pooled : butters)
    if (Butter* free = pooled.Get(); free && free->isEnd && !free->Owner().ActiveSelf()) return free;
  Object* source = butterTemplate.Get();
  if (!source) return nullptr;
  Object& made = GetWorld().Instantiate(*source, butterPool.Get());
  auto* butter = made.Get<Butter>();
  if (butter) butters.push_back(*butter);
  return butter;
}

void ButterAttack::Shootbutter() {
  Enemy* boss = enemy.Get();
  Object* target = nearestChar.Get();
  if (!boss || !target) return;
  std::vector<Butter*> volley;
  for (int i = 0; i < count; ++i) {
    Butter* butter = TakeButter();
    if (!butter) break;
    butter->Owner().SetPosition(Position());
    butter->Owner().SetActive(true);
    // Marked as in flight at once, so the next TakeButter in this loop can't return the same moth.
    butter->isEnd = false;
    butter->damage = boss->shootDamage;
    butter->duration = duration;
    volley.push_back(butter);
  }
  // The angle points the art's -x side at the target, hence the minus sign on the velocity below:
  // a target straight above gives -90 degrees, whose heading (0, -1) is negated to (0, 1).
  const float aim = BossSkillTools::FacingMinusX(BossSkillTools::Toward(Position(), target->Position()));
  for (size_t i = 0; i < volley.size(); ++i) {
    // Uses the number actually taken, not `count`, so a short volley is still centred on the aim.
    const float heading = BossSkillTools::FanAngle(aim, int(i), int(volley.size()));
    volley[i]->Owner().SetRotation(heading);
    volley[i]->Shoot();
    volley[i]->SetVelocity(-BossSkillTools::Heading(heading) * speed);
  }
  if (!volley.empty()) PlayEffectSound("shot", 0.3f);
}

}  // namespace ember
