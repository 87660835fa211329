#pragma once
#include <glm/vec2.hpp>

#include "weapons/MoverWeapon.h"

namespace ember {

/// The shape of the weapons that show one area effect of their own on the firing clock: each firing switches
/// the effect on, then runs `numberOfAttacks` passes of one attack duration each, re-aiming and rescaling at
/// each; the first pass ends the effect, later ones only hold the weapon. The effect's damage zones do the
/// hurting; a family says how it scales, aims and when its clock may run again.
class AreaPassWeapon : public MoverWeapon {
public:
  Ref<Object> fxObject1;  // the effect with its damage zone
  Ref<Object> center1;    // scaled to the range
  glm::vec2 direction{0, 0};
  glm::vec2 previousVector2{0, 0};
  glm::vec2 currentVector2{0, 0};

  void OnFirstFrame() override;
  /// Scales the effect to the current range.
  virtual void UpadeteRange();

protected:
  /// How a family runs its firing.
  struct Manner {
    bool sound = true;            // sounds as the effect is shown
    bool fromLeader = false;      // fires with the sheet of whoever leads at the moment
    bool animate = false;         // plays the effect's own animation
    bool freeAfterFirst = false;  // the clock runs again once the first pass is over, not the last
  };
  virtual Manner Style() const = 0;
  virtual void OnPassStart() {}
  virtual void OnPassEnd() {}

  void Attack() override { Start(AttackProcess()); }
  Routine AttackProcess();
};

}  // namespace ember
