/*
 * Scales the turn by frame time, keeping its rate independent of frame rate.
 */
#include "enemies/skills/JustSpin.h"

namespace ember {

void JustSpin::OnFrame() {
  Object& self = Owner();
  self.SetLocalRotation(self.LocalRotation() + rotationSpeed * GetWorld().GetTime().delta);
}

}  // namespace ember
