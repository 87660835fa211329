#include "quests/actors/TowerAttack.h"

#include "enemies/Enemy.h"
#include "quests/actors/MemberBurn.h"

namespace ember {

void TowerAttack::OnFirstFrame() {
  if (Enemy* owner = BossSkillTools::BossOf(*this)) damage = 2 * owner->stats.damage;
  // The blink is a delayed call, which goes on while the area is hidden; the burns are routines, which end.
  // Shown from the start, so that a member already standing there is burnt in the first step.
  ActivateObject();
  Ref<TowerAttack> self = *this;
  InvokeRepeating("ActivateObject", 3, 3, [self] {
    if (self) self->ActivateObject();
  });
}

void TowerAttack::ActivateObject() {
  Owner().SetActive(!isActivated);
  isActivated = !isActivated;
}

void TowerAttack::OnTriggerEnter(Collider& other) {
  if (!isActivated || !charList.Enter(other)) return;
  if (Owner().ActiveInHierarchy()) Start(BurnWhileInside(charList, *MemberList::MemberOf(other), damage, wait));
}

}  // namespace ember
