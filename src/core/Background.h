#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace ember {

/// A wallpaper that slides diagonally up and to the left at `speed` reference units a second and starts over
/// from where it began once it has travelled as far past the origin as it started before it.
class Background : public Behaviour<Background> {
public:
  Ref<RectTransform> parentRect;
  Ref<RectTransform> rect;
  float posX = 0, posY = 0;
  float sizeX = 0, sizeY = 0;
  float speed = 0;

  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace ember
