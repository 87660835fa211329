/*
 * Drops ice round the centre member in a repeating cycle. OnFirstFrame fills a pool with copies of
 * the ice template; Attack moves the pool and starts the wind-up, Skill scatters the drops and
 * shows them, and Attack hides the pool again.
 */
#include "enemies/skills/BossSkill3.h"

#include "enemies/Enemy.h"
#include "enemies/skills/BossAttackAni.h"
#include "enemies/skills/IceDrop.h"
#include "enemies/skills/SkillRange.h"

namespace ember {

void BossSkill3::OnFirstFrame() {
  enemy = BossSkillTools::BossOf(*this);
  Object* ice = iceTemplate.Get();
  Object* pool = icePool.Get();
  if (ice && pool) {
    if (auto* drop = ice->Get<IceDrop>(); drop && enemy) drop->damage = enemy->stats.damage;
    // Copies are made while the template is active, so each is active itself and the pool alone
    // shows or hides them together.
    ice->SetActive(true);
    for (int i = 0; i < iceCount; ++i) GetWorld().Instantiate(*ice, pool);
    ice->SetActive(false);
    pool->SetActive(false);
    pool->SetParent(nullptr);
  }
  Start(Attack());
}

Routine BossSkill3::Attack() {
  co_await Seconds(3);
  while (true) {
    Object* pool = icePool.Get();
    // The spot is fixed as the wind-up begins, so the member can walk away from it before the
    // strike.
    if (Object* centre = BossSkillTools::CentreMember(); centre && pool) pool->SetPosition(centre->Position());
    if (BossAttackAni* windUp = enemy ? enemy->Owner().GetInChildren<BossAttackAni>(true) : nullptr) {
      Ref<BossSkill3> self = *this;
      windUp->StartAni([self] {
        if (self) self->Skill();
      });
    }
    co_await Seconds(coolTime);
    if (pool) pool->SetActive(false);
    co_await Seconds(coolTime);
  }
}

void BossSkill3::Skill() {
  Object* pool = icePool.Get();
  if (!pool) return;
  for (size_t i = 0; i < pool->ChildCount(); ++i)
    pool->ChildAt(i).SetPosition(pool->Position() + BossSkillTools::InsideUnitCircle(GetWorld()) * meteorDistance);
  pool->SetActive(true);
}

}  // namespace ember
