/*
 * Swings a damage cone at the centre member while a member is in range. Entering starts the Attack
 * loop, which turns and shows the warning and begins a wind-up; its callback, Skill, starts Swing,
 * which hides the warning, turns the swing and opens its collider briefly. BossSkill9_Damage does
 * the harm as members enter that collider.
 */
#include "enemies/skills/BossSkill9.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "enemies/BattleLinks.h"
#include "enemies/Enemy.h"
#include "enemies/skills/BossAttackAni.h"
#include "engine/physics/Collider.h"

namespace ember {

void BossSkill9_Damage::OnTriggerEnter(Collider& other) {
  if (Object* member = MemberList::MemberOf(other))
    if (EnemyTarget* target = BossSkillTools::TargetOf(*member)) target->TakeDamage(damage);
}

void BossSkill9::OnFirstFrame() {
  enemy = BossSkillTools::BossOf(*this);
  if (Object* swing = attack.Get()) {
    swing->SetActive(false);
    attackRange = swing->GetInChildren<BossSkill9_Damage>(true);
    if (swing->ChildCount() > 0) effectOriginalRotation = swing->ChildAt(0).LocalRotation();
  }
  if (BossSkill9_Damage* cone = attackRange.Get(); cone && enemy) {
    cone->damage = enemy->stats.damage;
    enemy->shootDamage = cone->damage;  // for the skills that read the boss's harm after this one took it
    enemy->stats.damage = 0;            // its harm is the swing's
  }
  if (Object* cone = warning.Get()) cone->SetActive(false);
  // One level up: the swing turns with the boss but not with its look's squash.
  if (Object* parent = Owner().Parent()) Owner().SetParent(parent->Parent());
}

void BossSkill9::OnTriggerEnter(Collider& other) {
  if (charList.Enter(other) && !StartAttack && Owner().ActiveInHierarchy()) StartAttack = Start(Attack());
}

float BossSkill9::AimAngle() const {
  Object* centre = BossSkillTools::CentreMember();
  // With no centre member the aim falls back to +x, 0 degrees; a member straight above gives 90.
  const glm::vec2 toward = centre ? BossSkillTools::Toward(Position(), centre->Position()) : glm::vec2{1, 0};
  return glm::degrees(std::atan2(toward.y, toward.x));
}

Routine BossSkill9::Attack() {
  while (!charList.Empty()) {
    if (BossAttackAni* windUp = enemy ? enemy->Owner().GetInChildren<BossAttackAni>(true) : nullptr) {
      if (Object* cone = warning.Get()) {
        cone->SetRotation(AimAngle());
        cone->SetActive(true);
      }
      Ref<BossSkill9> self = *this;
      windUp->StartAni([self] {
        if (self) self->Skill();
      });
    }
    co_await Seconds(coolTime);
  }
  StartAttack = {};
}

void BossSkill9::Skill() { Start(Swing(), "Swing"); }

Routine BossSkill9::Swing() {
  Object* swing = attack.Get();
  if (!swing) co_return;
  if (Object* cone = warning.Get()) cone->SetActive(false);
  if (swing->ChildCount() > 0) swing->ChildAt(0).SetLocalRotation(effectOriginalRotation);
  // Aimed afresh at the strike, so it can differ from the warning if the member moved during the
  // wind-up.
  swing->SetRotation(AimAngle());
  swing->SetActive(true);
  // Refs are kept across the waits because the swing or its collider may be destroyed meanwhile.
  Ref<Collider> hit = attackRange ? attackRange->Get<Collider>() : nullptr;
  Ref<Object> held = *swing;
  if (hit) hit->SetEnabled(true);
  // With the defaults the collider is on for 0.1 s and the effect stays 0.9 s more, so a swing
  // lasts 1 s, half the 2 s cool-down.
  co_await Seconds(attackTime);
  if (hit) hit->SetEnabled(false);
  co_await Seconds(duration);
  if (held) held->SetActive(false);
}

}  // namespace ember
