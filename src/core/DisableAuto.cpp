/*
 * Queues the hiding call on each enable, through a Ref rather than a raw pointer.
 */
#include "core/DisableAuto.h"

#include "engine/scene/World.h"

namespace ember {

void DisableAuto::OnEnable() {
  Invoke("DisableObj", 3.0f, [ref = Ref<DisableAuto>(this)] { ref->DisableObj(); });
}

void DisableAuto::DisableObj() { Owner().SetActive(false); }

}  // namespace ember
