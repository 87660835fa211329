#pragma once
#include "weapons/WeaponBase.h"

namespace ember {

class PlayerMove;

/// The base of the skill weapons that belong to a member's mover: at creation each takes the nearest mover
/// above it as its own and as the member whose sheet scales it (the carrier when there is no mover). Its
/// cool-down takes the skill factor, and its clock holds while `isEndDuration` is false.
class MoverWeapon : public WeaponBase {
public:
  Ref<PlayerMove> playerMove;
  bool isEndDuration = true;

  void OnCreate() override;

protected:
  /// Scales the weapon with a member's sheet from now on.
  void TakeFirePlayer(Object* member);
  bool IsBasicWeapon() const override { return false; }
  bool GetEndDuration() const override { return isEndDuration; }
};

/// A concrete skill weapon: supplies the copy that the engine makes of it.
template <class T>
class MoverBehaviour : public MoverWeapon {
public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

}  // namespace ember
