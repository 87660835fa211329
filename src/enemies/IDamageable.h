#pragma once
#include "enemies/SpecialWeapon.h"
#include "platform/Color.h"

namespace ember {

/// What a weapon can hurt: enemies and destructible objects.
class IDamageable {
public:
  virtual ~IDamageable() = default;
  /// A hit from a weapon's damage zone of the given kind.
  virtual void TakeDamage(int damage, SpecialWeapon specialWeapon, platform::Color damageColor) = 0;
  /// A plain hit.
  virtual void TakeDamage(int damage) = 0;
};

}  // namespace ember
