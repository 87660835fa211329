/*
 * Keeps a number within two ends and mirrors it in the fill and the knob. Pointer presses and
 * drags become a share of the track's width, then pass through SetNormalized to SetValue, where
 * clamping, rounding, display and notification happen in that order.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace ember {

void Slider::OnCreate() {
  Selectable::OnCreate();
  ShowValue();
}

void Slider::SetRange(float low, float high) {
  minValue = low;
  maxValue = high;
  SetValue(value_, false);
}

void Slider::SetValue(float value, bool notify) {
  // The ends may be given in reverse (10 down to 0), while std::clamp needs the lower bound first.
  value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) value = std::nearbyint(value);
  const bool changed = value != value_;
  value_ = value;
  // Runs even for an unchanged value, since SetRange may have moved the ends around it.
  ShowValue();
  if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::Normalized() const {
  if (maxValue == minValue) return 0;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalized(float normalized) { SetValue(minValue + (maxValue - minValue) * normalized); }

void Slider::OnPointerDown(const UiPointer& pointer) {
  Selectable::OnPointerDown(pointer);
  if (IsInteractable()) FollowPointer(pointer.position);
}

void Slider::OnDrag(const UiPointer& pointer) {
  if (IsInteractable()) FollowPointer(pointer.position);
}

void Slider::FollowPointer(glm::vec2 point) {
  const platform::Rect track = RectTransform::Of(Owner()).ScreenRect();
  if (track.width <= 0) return;
  // With a track at x 100, 200 wide, a pointer at 150 gives 0.25, which is 2.5 on a range of 0 to
  // 10.
  SetNormalized(std::clamp((point.x - track.x) / track.width, 0.0f, 1.0f));
}

void Slider::ShowValue() {
  const float at = Normalized();
  if (Image* fill = fillImage.Get()) fill->fillAmount = at;
  if (RectTransform* fill = fillRect.Get()) fill->anchorMax.x = at;
  if (RectTransform* knob = handleRect.Get()) knob->anchorMin.x = knob->anchorMax.x = at;
}

}  // namespace ember
