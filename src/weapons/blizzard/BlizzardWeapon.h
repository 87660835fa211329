#pragma once
#include <vector>

#include "weapons/area/AreaPassWeapon.h"

namespace ember {

class ParticleSystem;

/// Sets every snow particle system of the blizzard to one flake size.
class ResizeParticle : public Behaviour<ResizeParticle> {
public:
  std::vector<Ref<ParticleSystem>> particles;

  void Resize(float size);
};

/// The blizzard: a storm round its carrier for one attack duration, then a rest of one cool-down, for ever.
/// It keeps its own loop instead of the firing clock; both times are read when the loop starts, so a
/// level-up reaches the storm when the loop starts again on a new carrier.
class BlizzardWeapon : public AreaPassWeapon {
public:
  static constexpr const char* kLoop = "BlizzardLoop";
  Ref<ResizeParticle> particles;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<BlizzardWeapon>(*this); }
  void OnFirstFrame() override;
  void OnParentChanged() override;

protected:
  Manner Style() const override { return {}; }
  void Attack() override { Start(StormLoop(), kLoop); }
  void FiringClockStep(float) override {}
  float RangeBonus() const override;
  float DamageBonus() const override { return 1; }

private:
  Routine StormLoop();
  bool started_ = false;
};

/// The storm's field: an enemy that walks in is caught by the wind, which pushes it away from the leader, and
/// is let go as it walks out. Set to hide itself, it goes half a second after it is shown.
class BlizzardSlowRange : public Behaviour<BlizzardSlowRange> {
public:
  static constexpr float kAutoHideSeconds = 0.5f;
  bool isAutoDisable = false;
  bool isAutoParentDisable = false;
  float currentTime = 1;

  void OnEnable() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace ember
