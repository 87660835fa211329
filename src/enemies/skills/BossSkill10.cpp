/*
 * Attacks with a snaring circle while members are in range. The first member to enter starts a
 * routine that repeats the boss's wind-up every cool-down, and the strike calls Skill. DoSkill
 * puts the circle under the team's centre member, waits, and then starts the snare.
 */
#include "enemies/skills/BossSkill10.h"

#include "enemies/Enemy.h"
#include "enemies/skills/BossAttackAni.h"
#include "enemies/skills/Snare.h"

namespace ember {

void BossSkill10::OnFirstFrame() {
  enemy = BossSkillTools::BossOf(*this);
  if (Object* circle = magicCircle.Get()) {
    // Detached so that the circle stays where it was put instead of moving with the boss.
    circle->SetParent(nullptr);
    circle->SetActive(false);
  }
}

void BossSkill10::OnDestroy() {
  // A fallen boss leaves nobody rooted.
  if (Object* circle = magicCircle.Get()) {
    if (auto* snare = circle->Get<Snare>()) snare->Release();
    circle->SetActive(false);
  }
}

void BossSkill10::OnTriggerEnter(Collider& other) {
  if (charList.Enter(other) && !StartAttack && Owner().ActiveInHierarchy()) StartAttack = Start(Attack());
}

Routine BossSkill10::Attack() {
  while (!charList.Empty()) {
    if (BossAttackAni* windUp = enemy ? enemy->Owner().GetInChildren<BossAttackAni>(true) : nullptr) {
      Ref<BossSkill10> self = *this;
      windUp->StartAni([self] {
        if (self) self->Skill();
      });
    }
    // The list is checked again only after this wait, so a member who leaves and returns in time
    // just continues the same routine.
    co_await Seconds(coolTime);
  }
  StartAttack = {};
}

Routine BossSkill10::DoSkill() {
  Ref<Object> circle = magicCircle;
  if (!circle) co_return;
  // Set once and not updated during the wait, which gives members the time to walk out.
  if (Object* centre = BossSkillTools::CentreMember()) circle->SetPosition(centre->Position());
  circle->SetActive(true);
  co_await Seconds(wait);
  // The circle may have been destroyed during the wait.
  if (!circle) co_return;
  // Its first step comes while the circle is still on.
  if (auto* snare = circle->Get<Snare>()) Start(snare->SnareChar(), "SnareChar");
  circle->SetActive(false);
}

}  // namespace ember
