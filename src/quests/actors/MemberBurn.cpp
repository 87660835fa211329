/*
 * Tests membership before each hit, so a member who leaves during the wait is spared the next one.
 * `list` and `damage` are references and must outlive the routine.
 */
#include "quests/actors/MemberBurn.h"

#include <algorithm>

#include "enemies/BattleLinks.h"
#include "engine/scene/World.h"

namespace ember {

Routine BurnWhileInside(const MemberList& list, Ref<Object> member, const int& damage, float seconds) {
  while (true) {
    const auto inside = list.Members();
    if (!member || std::find(inside.begin(), inside.end(), member.Get()) == inside.end()) co_return;
    if (EnemyTarget* target = BossSkillTools::TargetOf(*member)) target->TakeDamage(damage);
    co_await Seconds(seconds);
  }
}

}  // namespace ember
