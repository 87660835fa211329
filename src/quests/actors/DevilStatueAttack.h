#pragma once
#include "enemies/skills/SkillRange.h"
#include "engine/scene/World.h"

namespace ember {

/// The devil statue's turning beam: the moment a member enters its range the beam snaps onto the nearest
/// one and shows; from then on it swings after its target with a lag, and it goes out when the range empties.
/// What the beam does to whoever it lies across is its own component's (an enemy beam).
class DevilStatueAttack : public Behaviour<DevilStatueAttack> {
public:
  MemberList charList;
  Ref<Object> laser;  // the beam's pivot; the beam lies along its +x
  float rotationSpeed = 1;

  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

private:
  /// The heading in degrees from the beam's pivot to `target`.
  float FacingOf(const Object& target) const;
};

}  // namespace ember
