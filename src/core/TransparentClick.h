#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace ember {

/// Lets touches pass through the see-through parts of its object's image to what lies behind.
class TransparentClick : public Behaviour<TransparentClick> {
public:
  Ref<Image> image;

  void OnFirstFrame() override;
};

}  // namespace ember
