/*
 * Sets the image's hit threshold once, on the first frame.
 */
#include "core/TransparentClick.h"

#include "engine/scene/World.h"

namespace ember {

void TransparentClick::OnFirstFrame() {
  image = Owner().Get<Image>();
  if (image) image->alphaHitThreshold = 0.5f;
}

}  // namespace ember
