#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "platform/Rect.h"

namespace ember {

class Label;
class RectTransform;

/// One numbered mask of the tutorial: the screen dimmed around a hole over the control to press, an arrow at
/// the hole and one plain sentence. The dim catches every other touch, while a press in the hole lands on the
/// real control beneath. Controls that are made in play, or sit in a pop-up that is not open yet, are found by
/// name each frame; until the control is on screen the mask shows nothing and holds nothing back, so it never
/// points at nothing.
class TutorialMask : public Behaviour<TutorialMask> {
public:
  /// The control: its name, after the names of some of its ancestors, top down ("UI_Achieve", "Close").
  /// Empty for a mask that only speaks.
  std::vector<std::string> target;
  /// False for the hints that let every touch through (the battle's stick and gems).
  bool blocks = true;
  /// What is shown while the control is on screen.
  Ref<Object> content;
  /// The dim above, below, left and right of the hole; the hole's ring; the arrow above and below it; the
  /// sentence's bubble.
  std::array<Ref<RectTransform>, 4> shades;
  Ref<RectTransform> ring, arrowDown, arrowUp, bubble;

  void OnEnable() override { Place(); }
  void OnFrame() override { Place(); }

  /// The control the mask points at when it is on screen, else nullptr.
  Object* Target() const;
  /// Whether the mask shows now: its control is on screen, or it has none.
  bool Showing() const;
  /// Finds the first object in the world, depth first, that is switched on and on screen and whose name path
  /// ends like `path`.
  static Object* FindShown(World& world, const std::vector<std::string>& path, platform::Rect* rect = nullptr);

private:
  void Place();
};

}  // namespace ember
