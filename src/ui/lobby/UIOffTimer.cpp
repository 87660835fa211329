/*
 * Adds up frame time and switches its own object off at the limit.
 */
#include "ui/lobby/UIOffTimer.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace ember {

void UIOffTimer::OnFrame() {
  currentTime += GetWorld().GetTime().delta;
  if (limitTimer <= currentTime) Owner().SetActive(false);
}

}  // namespace ember
