#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiHandlers.h"
#include "engine/ui/UiSignal.h"

namespace ember {

/// A window onto content taller (or wider) than itself: dragged with the finger, flung with inertia,
/// scrolled by the wheel, and held within the content's ends, springing back when pulled past them
/// (Elastic) or stopping hard (Clamped). The content is a child rectangle, usually sized by a list; the
/// window's own rectangle (or `viewport`) is the part shown, so give it a Mask. Runs on unscaled time.
class ScrollView : public Behaviour<ScrollView>, public UiDragHandler, public UiWheelHandler {
public:
  enum class Movement { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  ///< the own rectangle unless set
  bool horizontal = false;
  bool vertical = true;
  Movement movement = Movement::Elastic;
  float elasticity = 0.1f;  ///< seconds, roughly, to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  ///< the share of speed kept after a second
  float wheelStep = 120;
  UiSignal<glm::vec2> onValueChanged;

  glm::vec2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {0, 0}; }
  bool IsDragging() const { return dragging_; }
  /// 0 at the left or bottom end, 1 at the right or top end; the top is where a list starts.
  glm::vec2 NormalizedPosition();
  void SetNormalizedPosition(glm::vec2 position);
  float VerticalPosition() { return NormalizedPosition().y; }
  void SetVerticalPosition(float position);
  void ScrollToTop() { SetVerticalPosition(1); }

  /// Below this speed a touch presses what it lands on; above it, it only stops the list.
  float catchSpeed = 300;

  bool WantsDrag(glm::vec2 delta) const override;
  bool CatchPress() override;
  void OnBeginDrag(const UiPointer& pointer) override;
  void OnDrag(const UiPointer& pointer) override;
  void OnEndDrag(const UiPointer& pointer) override;
  void OnWheel(float amount) override;
  void OnLateFrame() override;

private:
  platform::Rect ViewRect() const;
  /// How far, on screen, the content must move to lie within its bounds.
  glm::vec2 Overshoot() const;
  void MoveContent(glm::vec2 screenDelta);
  glm::vec2 ContentScreenPosition() const;
  glm::vec2 Axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }

  glm::vec2 velocity_{0, 0};
  bool dragging_ = false;
  glm::vec2 pointerStart_{0, 0};
  glm::vec2 contentStart_{0, 0};
  glm::vec2 lastContent_{0, 0};
  glm::vec2 springSpeed_{0, 0};
};

}  // namespace ember
