#pragma once
#include "weapons/WeaponBase.h"

namespace ember {

/// The weapon of a family that a system of its own fires: the weapon holds the stats, and the member that
/// carries it is the one whose stat sheet scales them. Its firing clock fires nothing unless the family says
/// otherwise, and its cool-down takes the skill factor. A family whose effect runs longer than a shot holds the
/// clock by lowering `isEndDuration` while it runs.
class SystemWeapon : public WeaponBase {
public:
  bool isEndDuration = true;

  void OnCreate() override;

protected:
  void Attack() override {}
  bool IsBasicWeapon() const override { return false; }
  bool GetEndDuration() const override { return isEndDuration; }
};

}  // namespace ember
