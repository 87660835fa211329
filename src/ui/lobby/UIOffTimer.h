#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Hides its object once it has shown for `limitTimer` seconds; each showing counts afresh.
class UIOffTimer : public Behaviour<UIOffTimer> {
public:
  float limitTimer = 1;
  float currentTime = 0;

  void OnEnable() override { currentTime = 0; }
  void OnFrame() override;
};

}  // namespace ember
