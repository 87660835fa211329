/*
 * Gives layout groups their common tools: gathering the children that take part, placing a child,
 * and sharing out free space.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace ember {

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> children;
  for (size_t i = 0; i < Owner().ChildCount(); ++i) {
    Object& child = Owner().ChildAt(i);
    if (child.ActiveSelf() && !child.IsPendingDestroy()) children.push_back(&RectTransform::Of(child));
  }
  return children;
}

void LayoutGroup::Put(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
  child.anchorMin = child.anchorMax = {0, 0};
  child.size = size;
  // The position locates the pivot: top-left 10, size 100 and pivot 0.5 give 60.
  child.position = topLeft + size * child.pivot;
}

float LayoutGroup::AlignOffset(Align align, float free) {
  switch (align) {
    case Align::Start: return 0;
    case Align::Center: return free * 0.5f;
    case Align::End: return free;
  }
  return 0;
}

}  // namespace ember
