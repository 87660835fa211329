#pragma once
#include "weapons/MoverWeapon.h"

namespace ember {

class MeteorWeaponDamage;

/// The meteor shower: on each firing its area drops where the leader stands and stays there while the team
/// walks on; its driver brings the meteors down one after another over two seconds. The clock holds until
/// the area has had its attack duration.
class MeteorMissileWeapon : public MoverBehaviour<MeteorMissileWeapon> {
public:
  static constexpr const char* kShower = "Shower";
  Ref<Object> meteorRange;  // carries the shower's driver
  Ref<MeteorWeaponDamage> meteorDamage;

  void OnFirstFrame() override;
  /// Handed to a new leader: a fresh shower there at once.
  void OnParentChanged() override;

protected:
  void Attack() override { Start(AttackProcess(), kShower); }
  float RangeBonus() const override { return 1; }
  float DamageBonus() const override;
  float ProjectileCountBonus() const override;

private:
  Routine AttackProcess();
  bool started_ = false;
};

}  // namespace ember
