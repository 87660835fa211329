/*
 * Makes the weapon's carrier its firing member once the base has set itself up.
 */
#include "weapons/SystemWeapon.h"

#include "weapons/projectile/Carrier.h"

namespace ember {

void SystemWeapon::OnCreate() {
  WeaponBase::OnCreate();
  firePlayer = CarrierOf(*this);
}

}  // namespace ember
