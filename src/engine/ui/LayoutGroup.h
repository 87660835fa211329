#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace ember {

/// Space kept free inside a rectangle's edges.
struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;
  static Padding All(float size) { return {size, size, size, size}; }
};

/// What the lists and the grid share: padding, spacing, the size they give their children, and growing
/// to their content (a list in a scroll view). Children that are switched off take no room.
class LayoutGroup : public Component, public UiPlacer, public UiSizer {
public:
  enum class Align { Start, Center, End };

  Padding padding;
  float spacing = 0;
  /// A size every child gets; 0 on an axis keeps the child's own.
  glm::vec2 childSize{0, 0};
  /// Across the main axis, children stretch to the full width (or height) inside the padding.
  bool stretchAcross = true;
  Align alignAcross = Align::Center;
  /// The own rectangle grows or shrinks along the main axis to hold the children.
  bool fitContent = false;

protected:
  std::vector<RectTransform*> Children() const;
  /// Puts a child's rectangle at a place of the own rectangle, from its top-left corner.
  static void Put(RectTransform& child, glm::vec2 topLeft, glm::vec2 size);
  static float AlignOffset(Align align, float free);
};

}  // namespace ember
