/*
 * Calls a repeating meteor shower from an area that is detached and hidden on creation. The first
 * frame hands the statue's damage to the rock template and starts the `Meteor` routine, which
 * moves the area and sets it off.
 */
#include "quests/actors/DevilStatueMeteor.h"

#include "battle/GameManager.h"
#include "enemies/Enemy.h"
#include "enemies/skills/BossMeteor.h"
#include "enemies/skills/MeteorDamage.h"
#include "enemies/skills/SkillRange.h"

namespace ember {

void DevilStatueMeteor::OnCreate() {
  if (Object* range = meteorRange.Get()) {
    range->SetParent(nullptr);
    range->SetActive(false);
  }
}

void DevilStatueMeteor::OnFirstFrame() {
  // The rocks are copied from their template when the area first shows, so the damage goes in before that.
  if (Object* range = meteorRange.Get())
    if (auto* shower = range->Get<BossMeteor>(); shower && shower->meteorTemplate)
      if (auto* rock = shower->meteorTemplate->Get<MeteorDamage>())
        if (Enemy* owner = BossSkillTools::BossOf(*this)) rock->damage = owner->stats.damage;
  Start(Meteor(), "Meteor");
}

// With `coolTime` 5 the showers start about 3, 8 and 13 s in. The routine ends when the area no
// longer exists.
Routine DevilStatueMeteor::Meteor() {
  co_await Seconds(3);
  while (true) {
    Object* range = meteorRange.Get();
    if (!range) co_return;
    // With no centre member the shower falls where the area last stood.
    if (Object* centre = BossSkillTools::CentreMember()) range->SetPosition(centre->Position());
    range->SetActive(true);
    if (auto* shower = range->Get<BossMeteor>()) shower->AttackStart();
    co_await Seconds(coolTime);
  }
}

}  // namespace ember
