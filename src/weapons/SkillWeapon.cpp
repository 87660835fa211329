/*
 * Ties the weapon at creation to its mover's object, or to its carrier when no mover stands above
 * it.
 */
#include "weapons/SkillWeapon.h"

#include "battle/PlayerMove.h"
#include "weapons/projectile/Carrier.h"

namespace ember {

void SkillWeapon::OnCreate() {
  WeaponBase::OnCreate();
  PlayerMove* mover = Owner().GetInParent<PlayerMove>(true);
  TakeFirePlayer(mover ? &mover->Owner() : CarrierOf(*this));
}

// A null member empties both references, which leaves the stat sheet of slot 0.
void SkillWeapon::TakeFirePlayer(Object* member) {
  playerMove = member ? member->Get<PlayerMove>() : nullptr;
  firePlayer = member;
}

}  // namespace ember
