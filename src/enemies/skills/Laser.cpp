#include "enemies/skills/Laser.h"

#include "enemies/BattleLinks.h"
#include "enemies/Enemy.h"

namespace ember {

void Laser::OnFirstFrame() {
  // A beam whose boss gave its harm to another skill keeps what its own skill handed it.
  if (Enemy* owner = BossSkillTools::BossOf(*this); owner && owner->Harm() != 0) damage = owner->Harm();
}

void Laser::OnTriggerEnter(Collider& other) {
  if (!charList.Enter(other)) return;
  Start(Burn(*MemberList::MemberOf(other)));
}

void Laser::OnTriggerExit(Collider& other) { charList.Exit(other); }

Routine Laser::Burn(Ref<Object> member) {
  while (true) {
    const auto inside = charList.Members();
    if (!member || std::find(inside.begin(), inside.end(), member.Get()) == inside.end()) co_return;
    if (EnemyTarget* target = BossSkillTools::TargetOf(*member)) target->TakeDamage(damage);
    co_await Seconds(wait);
  }
}

}  // namespace ember
