#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// A one-shot effect: every time its object is shown, its animation plays again from the start, and the
/// animation's last frame calls EndEffect to hide it.
class AniEffect : public Behaviour<AniEffect> {
public:
  void OnCreate() override;
  void OnEnable() override;
  void EndEffect();
};

}  // namespace ember
