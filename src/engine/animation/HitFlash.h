#pragma once
#include "engine/scene/Component.h"
#include "platform/Color.h"

namespace ember {

/// Makes a figure flash when it is hit: every sprite of its object and children takes the flash colour,
/// which fades back over the flash's time. Looks only; it leaves the sprites' own tints alone.
class HitFlash : public Behaviour<HitFlash> {
public:
  platform::Color color{1, 0.35f, 0.35f, 1};
  float duration = 0.15f;

  /// Starts the flash again from full.
  void Flash();
  bool IsFlashing() const { return left_ > 0; }

  void OnFrame() override;
  void OnDisable() override;

private:
  void Paint(float amount);
  float left_ = 0;
};

}  // namespace ember
