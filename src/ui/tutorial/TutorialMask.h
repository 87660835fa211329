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
  /// The control: its name, after the names of some of its ancestors, top down ("UI_Achieve", "Close"); a
  /// last name of "*" takes the first child control of the one before it. Empty for a mask that only speaks.
  std::vector<std::string> target;
  /// The way to the control while another screen covers it (that screen's back button).
  std::vector<std::string> fallback;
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

  /// The control the mask points at as it was last placed, else nullptr.
  Object* Target() const { return shownTarget_.Get(); }
  /// Whether the mask shows now: its control is on screen, or it has none.
  bool Showing() const;
  /// Finds the first control on screen whose name path ends like `path`, reachable by a finger and, when it is
  /// to be `pressed`, enabled; else the first such picture. `rect` gets where it shows.
  static Object* FindShown(World& world, const std::vector<std::string>& path, bool pressed,
                           platform::Rect* rect = nullptr);

private:
  void Place();
  Ref<Object> shownTarget_;
};

}  // namespace ember
