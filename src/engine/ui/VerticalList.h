#pragma once
#include "engine/ui/LayoutGroup.h"

namespace ember {

/// Children one below the other, from the top: menus, chat lines, the rows of a board.
class VerticalList : public LayoutGroup {
public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<VerticalList>(*this); }
  void PlaceChildren() override;
  void FitSize() override;
  float ContentHeight() const;
};

}  // namespace ember
