#pragma once
#include <bitset>
#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <optional>

#include "engine/scene/Object.h"
#include "engine/ui/UiHandlers.h"
#include "engine/ui/UiSignal.h"
#include "platform/InputEvent.h"
#include "platform/Rect.h"

namespace ember {

class World;
namespace platform {
class Input;
}

/// Brings the player's input to the UI. Pointers find their control by real hit testing through the
/// canvases from the top down; the control pressed becomes the selected object before any of its
/// callbacks run. A pointer that moves past `dragThreshold` hands itself to the nearest scroll view,
/// slider or pages that want the drag, and the press it began is cancelled, so a list can be scrolled
/// from its buttons. Typed text and editing keys go to the selected input field; the back key runs
/// `onBack`; WASD and the arrows make the key stick that the joystick follows. Nothing here reads the
/// clock, so the UI works the same at time scale 0.
class UiEvents {
public:
  float dragThreshold = 24;
  /// The game's back key (Escape on a desktop): runs when it goes down, not while it is held.
  UiSignal<> onBack;

  explicit UiEvents(World& world);
  ~UiEvents();
  UiEvents(const UiEvents&) = delete;
  UiEvents& operator=(const UiEvents&) = delete;
  /// The event system made last, which the screens ask for the selected object.
  static UiEvents* Current();

  /// Handles this frame's input at the start of each frame.
  void Attach(platform::Input& input);
  void HandleAll(const platform::Input& input);
  void Handle(const platform::InputEvent& event);

  Object* Selected() const { return selected_.Get(); }
  /// Selects an object (or none); an input field that loses the selection ends its edit.
  void SetSelected(Object* object);
  /// Where the field being typed into lies on screen, so that a window can take text (and place an input
  /// method's candidates) only while one is; none otherwise, when the letter keys steer.
  std::optional<platform::Rect> TextArea() const;
  /// WASD and the arrows as a stick: x to the right, y up, length at most 1.
  glm::vec2 KeyStick() const;

  /// What a pointer at this point would press, drag and scroll: found from the top-most graphic up.
  struct Reach {
    Object* hit = nullptr;
    UiPressHandler* press = nullptr;
    Object* pressObject = nullptr;
  };
  Reach ReachAt(glm::vec2 point) const;
  /// Whether any pointer is down.
  bool AnyPointerDown() const;
  /// Lets go of every pointer without a click, as when the window loses the focus.
  void CancelPointers();

private:
  struct Pointer {
    Ref<Object> hit;
    Ref<Component> press;
    Ref<Component> drag;
    Ref<Component> hover;
    bool down = false;
    bool dragging = false;
    glm::vec2 pressPosition{0, 0};
    glm::vec2 last{0, 0};
  };

  void Cancel(std::int64_t id, Pointer& state);
  void PointerDown(const platform::PointerEvent& event);
  /// Tells the drag handlers above the hit of a press; true when one of them catches it.
  bool CaughtByDrag(Object* hit);
  void PointerMove(const platform::PointerEvent& event);
  void PointerUp(const platform::PointerEvent& event);
  void Hover(Pointer& state, const UiPointer& pointer, UiPressHandler* now);
  void StartDrag(Pointer& state, UiPointer& pointer, UiDragHandler& handler);
  void Key(const platform::KeyEvent& key);
  void Wheel(const platform::WheelEvent& wheel);
  void Dispatch(const platform::InputEvent& event);
  void Route(const platform::InputEvent& event);
  void LayOut();
  UiTextHandler* TextTarget() const;

  World& world_;
  std::map<std::int64_t, Pointer> pointers_;
  Ref<Object> selected_;
  std::bitset<16> held_;
  bool layoutDirty_ = true;
  UiEvents* previous_ = nullptr;
};

}  // namespace ember
