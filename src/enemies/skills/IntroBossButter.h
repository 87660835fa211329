#pragma once
#include "engine/scene/World.h"

namespace ember {

/// Hides its object 2.5 s after its first frame. The clock starts only once, so an object shown again later
/// hides at once.
class IntroBossButter : public Behaviour<IntroBossButter> {
public:
  float timer = 0;
  float limitTimer = 2.5f;

  void OnFirstFrame() override { timer = 0; }
  void OnFrame() override;
};

}  // namespace ember
