/*
 * Ties a skill weapon at creation to the member above it, whose team position then selects the
 * stat sheet.
 */
#include "weapons/MoverWeapon.h"

#include "battle/PlayerMove.h"
#include "weapons/projectile/Carrier.h"

namespace ember {

void MoverWeapon::OnCreate() {
  WeaponBase::OnCreate();
  PlayerMove* mover = Owner().GetInParent<PlayerMove>(true);
  TakeFirePlayer(mover ? &mover->Owner() : CarrierOf(*this));
}

// A null member clears both references, and FiringSheet then falls back to slot 0.
void MoverWeapon::TakeFirePlayer(Object* member) {
  playerMove = member ? member->Get<PlayerMove>() : nullptr;
  firePlayer = member;
}

}  // namespace ember
