#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "weapons/SystemWeapon.h"

namespace ember {

class Camera;
class TsunamiSystem;
class UnitTsunami;

/// Half the width and half the height of what a camera sees, in world units.
glm::vec2 HalfView(const Camera& camera);

/// The tsunami: waves sweep the whole view from its left edge to beyond its right, each along a lane picked
/// at random. A run starts on the base clock, which holds until the run's last wave has arrived.
class TsunamiWeapon : public WeaponBehaviour<TsunamiWeapon, SystemWeapon> {
public:
  Ref<Object> fxObject1;  // the wave area: the system and its lanes
  Ref<TsunamiSystem> tsunamiSystem;

  void UpadeteRange();

protected:
  void Attack() override;
  float RangeBonus() const override { return 1; }
  float DamageBonus() const override { return 1; }

private:
  Routine AttackProcess();
};

/// Knows the view, picks the lanes of a run and releases one wave every half second.
class TsunamiSystem : public Behaviour<TsunamiSystem> {
public:
  static constexpr float kRelease = 0.5f;
  Ref<WeaponBase> weaponBase;
  std::vector<Ref<UnitTsunami>> unitTsunamiList;  // the lanes, each a wave at its own height
  std::vector<Ref<UnitTsunami>> ramdomTsunami;    // this run's lanes, in order of release
  int tsunamiCount = 2;
  float sizeRange = 2;  // the waves' height
  float tsunamiSpeed = 1;
  float timer = 0;
  int waveIndex = 0;
  bool isTsunami = false;
  std::vector<int> LttoNums;
  float size_x_ = 5, size_y_ = 10;

  void OnFirstFrame() override;
  void OnFrame() override;
  /// Prepares and starts a run; false when it has no lane to send, so that nothing waits for its last wave.
  bool InitUnitTsunami();
  float Left() const;
  float Right() const;

private:
  void FireTsunami(UnitTsunami& lane, bool isLast);
};

/// One wave: it glides a share of the way to its end point every frame and goes when it arrives.
class UnitTsunami : public Behaviour<UnitTsunami> {
public:
  glm::vec2 endPosition{0, 0};
  float endOffset = 3;
  float speed = 1;
  bool isLoop = false;
  bool isEndUnitTsunami = false;
  Ref<TsunamiWeapon> tsunamiWeapon;

  void OnEnable() override { isLoop = false; }
  void OnFrame() override;
};

}  // namespace ember
