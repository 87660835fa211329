#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiHandlers.h"

namespace ember {

/// The on-screen stick that steers the team. Its own rectangle is the area that takes a finger (give it
/// a clear raycast image); `base` is the ring, a child, and `handle` the knob, a child of the ring. A floating stick
/// puts its ring where the finger lands and returns it to its rest place afterwards; a fixed one stays.
/// WASD and the arrow keys move the knob too, while no finger holds it.
class Joystick : public Behaviour<Joystick>, public UiDragHandler {
public:
  Ref<RectTransform> base;
  Ref<RectTransform> handle;
  float radius = 110;  ///< how far the knob travels, in own units
  float deadZone = 0.1f;
  bool floating = true;

  /// Where the stick points: x to the right, y up, length 0 to 1.
  glm::vec2 Direction() const;
  /// The unit vector from the knob back to the ring's centre, zero at rest; its negative is the stick's
  /// direction, which is how the team's aim reads it.
  glm::vec2 HandleDirection() const;
  bool IsHeld() const { return held_; }
  /// Lets go, as when the finger lifts: the knob returns to the centre.
  void Release();

  bool DragsOnPress() const override { return true; }
  void OnBeginDrag(const UiPointer& pointer) override;
  void OnDrag(const UiPointer& pointer) override;
  void OnEndDrag(const UiPointer& pointer) override;
  void OnCreate() override;
  void OnDisable() override { Release(); }
  void OnFrame() override;

private:
  void Show();

  glm::vec2 offset_{0, 0};  ///< knob from ring centre, in own units, y down
  glm::vec2 restPosition_{0, 0};
  bool held_ = false;
  bool moved_ = false;
};

}  // namespace ember
