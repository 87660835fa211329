/*
 * Turns the owner by speed times frame time, whatever the frame rate.
 */
#include "quests/JustSpin.h"

namespace ember {

void JustSpin::OnFrame() {
  Owner().SetLocalRotation(Owner().LocalRotation() + rotationSpeed * GetWorld().GetTime().delta);
}

}  // namespace ember
