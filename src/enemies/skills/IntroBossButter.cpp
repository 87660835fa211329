/*
 * Adds up frame time and hides the object once `limitTimer` is exceeded.
 */
#include "enemies/skills/IntroBossButter.h"

namespace ember {

void IntroBossButter::OnFrame() {
  if (timer > limitTimer) Owner().SetActive(false);
  timer += GetWorld().GetTime().delta;
}

}  // namespace ember
