#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace ember::content::heroes {

/// Where the heroes' screens stand: between the lobby's top bar and its bottom menu, which stay in view.
struct Area {
  static constexpr float kTop = 200;
  static constexpr float kBottom = 208;
  static constexpr float kHeight = 1920 - kTop - kBottom;
};

/// A child placed by its top-left corner at a fixed size.
inline Object& Place(Object& parent, std::string name, glm::vec2 topLeft, glm::vec2 size) {
  Object& object = parent.Child(std::move(name));
  auto& rect = RectTransform::Of(object);
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
  rect.position = topLeft;
  rect.size = size;
  return object;
}

/// The screen's panel between the bars, hidden until opened.
Object& ScreenPanel(Object& root, std::string name);
/// Paper-coloured outlined words.
Label& Words(Object& parent, std::string name, float size);

}  // namespace ember::content::heroes
