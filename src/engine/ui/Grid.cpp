/*
 * Places children in equal cells, filling each row before the next. ColumnCount drives both the
 * placement and the content height, so the two agree on where rows break.
 */
#include "engine/ui/Grid.h"

#include <algorithm>

namespace ember {

int Grid::ColumnCount() const {
  if (columns > 0) return columns;
  const float width = RectTransform::Of(Owner()).Size().x - padding.left - padding.right;
  // Adding one spacing to the width makes up for the last column having none after it: width 640,
  // cells 200 and spacing 20 give 660 / 220 = 3. At least one column keeps the divisions by the
  // count valid.
  return std::max(1, int((width + cellSpacing.x) / (cellSize.x + cellSpacing.x)));
}

void Grid::PlaceChildren() {
  const int count = ColumnCount();
  const float rowWidth = float(count) * cellSize.x + float(count - 1) * cellSpacing.x;
  const float free = RectTransform::Of(Owner()).Size().x - padding.left - padding.right - rowWidth;
  const float left = padding.left + AlignOffset(alignAcross, std::max(0.0f, free));
  int index = 0;
  for (RectTransform* child : Children()) {
    const int column = index % count, row = index / count;
    Put(*child,
        {left + float(column) * (cellSize.x + cellSpacing.x), padding.top + float(row) * (cellSize.y + cellSpacing.y)},
        cellSize);
    ++index;
  }
}

float Grid::ContentHeight() const {
  const int children = int(Children().size());
  // Rounds up, so 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
  const int rows = (children + ColumnCount() - 1) / ColumnCount();
  return padding.top + padding.bottom + float(rows) * cellSize.y + float(std::max(0, rows - 1)) * cellSpacing.y;
}

void Grid::FitSize() {
  if (fitContent) RectTransform::Of(Owner()).SetHeight(ContentHeight());
}

}  // namespace ember
