/*
 * Stacks the children downwards from the top padding and can size the owner to the stack.
 * ContentHeight must follow the same height and spacing rules as PlaceChildren, or a fitted owner
 * would not match its rows.
 */
#include "engine/ui/VerticalList.h"

namespace ember {

void VerticalList::PlaceChildren() {
  const glm::vec2 own = RectTransform::Of(Owner()).Size();
  const float across = own.x - padding.left - padding.right;
  float y = padding.top;
  for (RectTransform* child : Children()) {
    glm::vec2 size = child->Size();
    if (childSize.x > 0) size.x = childSize.x;
    if (childSize.y > 0) size.y = childSize.y;
    // Stretching comes last, so it wins over childSize.x.
    if (stretchAcross) size.x = across;
    Put(*child, {padding.left + AlignOffset(alignAcross, across - size.x), y}, size);
    y += size.y + spacing;
  }
}

float VerticalList::ContentHeight() const {
  float height = padding.top + padding.bottom;
  const auto children = Children();
  for (RectTransform* child : children) height += childSize.y > 0 ? childSize.y : child->Size().y;
  // Gaps lie only between children: three of height 50 with spacing 5 and padding 10 + 10 give
  // 180.
  if (!children.empty()) height += spacing * float(children.size() - 1);
  return height;
}

void VerticalList::FitSize() {
  if (fitContent) RectTransform::Of(Owner()).SetHeight(ContentHeight());
}

}  // namespace ember
