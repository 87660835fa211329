/*
 * Sets children side by side from the left padding, advancing by each one's width plus the
 * spacing. ContentWidth picks widths by the same rule as PlaceChildren, so a fitted list ends at
 * its right padding.
 */
#include "engine/ui/HorizontalList.h"

namespace ember {

void HorizontalList::PlaceChildren() {
  const glm::vec2 own = RectTransform::Of(Owner()).Size();
  const float across = own.y - padding.top - padding.bottom;
  float x = padding.left;
  for (RectTransform* child : Children()) {
    glm::vec2 size = child->Size();
    if (childSize.x > 0) size.x = childSize.x;
    if (childSize.y > 0) size.y = childSize.y;
    // Comes last, so stretching wins over both the child's own height and childSize.y.
    if (stretchAcross) size.y = across;
    Put(*child, {x, padding.top + AlignOffset(alignAcross, across - size.y)}, size);
    x += size.x + spacing;
  }
}

float HorizontalList::ContentWidth() const {
  float width = padding.left + padding.right;
  const auto children = Children();
  for (RectTransform* child : children) width += childSize.x > 0 ? childSize.x : child->Size().x;
  // The guard matters because size() - 1 on an empty list would wrap to a huge unsigned number.
  if (!children.empty()) width += spacing * float(children.size() - 1);
  return width;
}

void HorizontalList::FitSize() {
  if (fitContent) RectTransform::Of(Owner()).SetWidth(ContentWidth());
}

}  // namespace ember
