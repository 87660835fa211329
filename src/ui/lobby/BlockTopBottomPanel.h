#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace ember {

/// Covers the lobby's top and bottom bars while a pop-up of a screen is open, so that no tab or counter
/// can be pressed behind it.
class BlockTopBottomPanel : public Behaviour<BlockTopBottomPanel> {
public:
  std::vector<Ref<Object>> blockObjs;

  void RefreshBlockTopBottomPanel(bool isActive) {
    for (Ref<Object>& block : blockObjs) {
      if (block) block->SetActive(isActive);
    }
  }
};

}  // namespace ember
