#pragma once
#include "engine/ui/LayoutGroup.h"

namespace ember {

/// Children side by side, from the left: icon rows, tabs, the bar of the lobby.
class HorizontalList : public LayoutGroup {
public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<HorizontalList>(*this); }
  void PlaceChildren() override;
  void FitSize() override;
  float ContentWidth() const;
};

}  // namespace ember
