/*
 * Adds up scaled frame time and, on a frame after the limit is passed, runs beforeEvent and then
 * the listeners.
 */
#include "battle/EnableEventObject.h"

namespace ember {

void EnableEventObject::OnFrame() {
  if (isEventCheck) return;
  if (eventTimer <= limitTime) {
    eventTimer += GetWorld().GetTime().delta;
    return;
  }
  // Set before the callbacks run, so the event cannot repeat.
  isEventCheck = true;
  if (beforeEvent) beforeEvent();
  const auto listeners = eventAction;  // a listener may add another
  for (const auto& listener : listeners)
    if (listener) listener();
}

}  // namespace ember
