#pragma once
#include "engine/ui/LayoutGroup.h"

namespace ember {

/// Children in rows of cells of one size, left to right and top to bottom: the character collection.
/// With `columns` 0, as many columns as fit the width.
class Grid : public LayoutGroup {
public:
  glm::vec2 cellSize{200, 200};
  glm::vec2 cellSpacing{0, 0};
  int columns = 0;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<Grid>(*this); }
  void PlaceChildren() override;
  void FitSize() override;
  int ColumnCount() const;
  float ContentHeight() const;
};

}  // namespace ember
