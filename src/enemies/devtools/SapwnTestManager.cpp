/*
 * Instantiates the configured object once per call, and makes nothing when none is set.
 */
#include "enemies/devtools/SapwnTestManager.h"

namespace ember {

Object* SapwnTestManager::InstantiateTarget() {
  const Object* source = spawnTarget.Get();
  return source ? &GetWorld().Instantiate(*source) : nullptr;
}

}  // namespace ember
