#pragma once
#include "battle/FieldMember.h"
#include "weapons/WeaponBase.h"

namespace ember {

/// The member object that carries a weapon, or nullptr for a weapon lying outside a team.
inline Object* CarrierOf(const WeaponBase& weapon) {
  auto* carrier = dynamic_cast<Component*>(weapon.character.Get());
  return carrier ? &carrier->Owner() : nullptr;
}

}  // namespace ember
