#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <string_view>

#include "platform/InputEvent.h"

namespace ember {

/// One finger or the mouse as the UI sees it, in reference units.
struct UiPointer {
  std::int64_t id = 0;
  glm::vec2 position{0, 0};
  glm::vec2 pressPosition{0, 0};
  glm::vec2 delta{0, 0};  ///< moved since the last event
};

/// A control that is pressed and clicked: buttons, toggles, input fields. UiEvents finds the nearest one
/// above the object that a pointer hits.
class UiPressHandler {
public:
  virtual ~UiPressHandler() = default;
  /// Whether a press may start here now; a disabled control swallows the press but does nothing.
  virtual bool IsInteractable() const { return true; }
  virtual void OnPointerDown(const UiPointer&) {}
  virtual void OnPointerUp(const UiPointer&) {}
  virtual void OnPointerEnter(const UiPointer&) {}
  virtual void OnPointerExit(const UiPointer&) {}
  /// Down and up on the same control, with no drag in between.
  virtual void OnClick(const UiPointer&) {}
};

/// A control that follows a dragging pointer: scroll views, sliders, the joystick, pages.
class UiDragHandler {
public:
  virtual ~UiDragHandler() = default;
  /// Whether a drag that has moved by `delta` so far is this control's (a vertical list passes a
  /// sideways swipe on to the pages around it).
  virtual bool WantsDrag(glm::vec2 /*delta*/) const { return true; }
  /// Whether it takes the pointer at once on press (the joystick and sliders), before any movement.
  virtual bool DragsOnPress() const { return false; }
  /// A finger went down on or inside it. Returns true to catch the press, as a coasting list does: the
  /// touch stops it, and presses nothing beneath.
  virtual bool CatchPress() { return false; }
  virtual void OnBeginDrag(const UiPointer&) {}
  virtual void OnDrag(const UiPointer&) {}
  virtual void OnEndDrag(const UiPointer&) {}
};

class UiWheelHandler {
public:
  virtual ~UiWheelHandler() = default;
  /// Positive amounts scroll towards the start.
  virtual void OnWheel(float amount) = 0;
};

/// The control that typed text goes to while it is selected (the input field).
class UiTextHandler {
public:
  virtual ~UiTextHandler() = default;
  virtual void OnText(std::string_view text) = 0;
  virtual void OnComposition(std::string_view text) = 0;
  /// A key going down; returns whether it was used, so that it does not also move the joystick.
  virtual bool OnKey(const platform::KeyEvent& key) = 0;
  /// Another object was selected, or none.
  virtual void OnDeselect() = 0;
};

}  // namespace ember
