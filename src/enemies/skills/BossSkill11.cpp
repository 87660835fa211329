/*
 * Runs a meteor shower on a repeating timer. OnCreate detaches the shower area from its parent,
 * OnFirstFrame hands the boss's damage to the area and starts the loop, and each pass moves the
 * area and starts its BossMeteor.
 */
#include "enemies/skills/BossSkill11.h"

#include "enemies/Enemy.h"
#include "enemies/skills/BossAttackAni.h"
#include "enemies/skills/BossMeteor.h"
#include "enemies/skills/MeteorDamage.h"
#include "enemies/skills/SkillRange.h"

namespace ember {

void BossSkill11::OnCreate() {
  if (Object* range = meteorRange.Get()) {
    // Without a parent the area stays where it is laid while the boss moves.
    range->SetParent(nullptr);
    range->SetActive(false);
  }
}

void BossSkill11::OnFirstFrame() {
  enemy = BossSkillTools::BossOf(*this);
  if (Object* range = meteorRange.Get())
    if (auto* rock = range->GetInChildren<MeteorDamage>(true); rock && enemy) rock->damage = enemy->stats.damage;
  Start(Attack());
}

Routine BossSkill11::Attack() {
  co_await Seconds(3);
  while (true) {
    Object* range = meteorRange.Get();
    Object* centre = BossSkillTools::CentreMember();
    if (range) {
      // With no member to centre on, the area keeps its last place and the shower still runs.
      if (centre) range->SetPosition(centre->Position());
      range->SetActive(true);
      Ref<BossMeteor> shower = range->Get<BossMeteor>();
      BossAttackAni* windUp = enemy ? enemy->Owner().GetInChildren<BossAttackAni>(true) : nullptr;
      if (windUp)
        windUp->StartAni([shower] {
          if (shower) shower->AttackStart();
        });
      else if (shower)
        shower->AttackStart();
    }
    co_await Seconds(coolTime);
  }
}

}  // namespace ember
