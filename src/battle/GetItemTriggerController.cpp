/*
 * Starts a pick-up's flight when it enters the range trigger, and resizes that trigger by a
 * factor.
 */
#include "battle/GetItemTriggerController.h"

#include "battle/FirstFrameOrder.h"
#include "battle/PickUp.h"
#include "engine/physics/Collider.h"

namespace ember {

void ItemTriggerRange::OnTriggerEnter(Collider& other) {
  PickUp* pickUp = other.Owner().Get<PickUp>();
  if (pickUp && pickUp->pickUpAction) pickUp->pickUpAction();
}

int GetItemTriggerController::Priority() const { return first_frame::kMovers; }

void GetItemTriggerController::OnFirstFrame() {
  if (itemTriggerRange) orignItemTriggerScale = itemTriggerRange->Owner().LocalScale();
  currentTriggerRange = 1;
}

void GetItemTriggerController::UpdateTriggerRange(float scaleValue) {
  currentTriggerRange = scaleValue;
  // Scales from the size stored on the first frame, so calls don't compound: 1.5 and then 2 gives
  // twice the stored size, not three times.
  if (itemTriggerRange) itemTriggerRange->Owner().SetLocalScale(orignItemTriggerScale * scaleValue);
}

}  // namespace ember
