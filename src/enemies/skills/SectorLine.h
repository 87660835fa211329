#pragma once
#include "engine/scene/World.h"
#include "platform/Color.h"

namespace ember {

/// A sector's outline: `circle` scaled to the sector's reach, and `fan` given the outline of the arc and its
/// two sides, turned so that it is centred on +x.
class SectorLine : public Behaviour<SectorLine> {
public:
  float angle = 90;
  float radius = 5;
  Ref<Object> circle;
  Ref<Object> fan;
  platform::Color color{1, 0.82f, 0.23f, 0.9f};
  float width = 0.08f;

  void OnFirstFrame() override;
};

}  // namespace ember
