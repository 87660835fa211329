#pragma once
#include "platform/Color.h"

namespace ember {

/// The kind of weapon behind a damage zone: it picks the colour of the damage number, and the enemies let
/// the rocket and meteor kinds land only once per gate period.
enum class SpecialWeapon {
  None = 0,
  Cross = 1,
  DeathSickle = 2,
  Laser = 3,
  LightSword = 4,
  AddictionZone = 5,
  Meteor = 6,
  RocketFireMissile = 7,
  Tsunami = 8,
  RotaryShield = 9,
};

/// The damage-number colour of a zone kind; white for None and anything unknown.
constexpr platform::Color ColorOf(SpecialWeapon kind) {
  switch (kind) {
    case SpecialWeapon::DeathSickle:
    case SpecialWeapon::AddictionZone: return {0, 1, 0, 1};
    case SpecialWeapon::Laser:
    case SpecialWeapon::LightSword: return {0, 1, 1, 1};
    case SpecialWeapon::Meteor:
    case SpecialWeapon::RocketFireMissile: return {1, 0, 0, 1};
    case SpecialWeapon::RotaryShield: return {1, 0, 1, 1};
    default: return platform::Color::White();
  }
}

}  // namespace ember
