#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSignal.h"

namespace ember {

/// A value between two ends, shown as a filled bar and dragged by its knob (volume), or only shown
/// (experience, stage progress) when not interactable. The fill is either an image filled by amount or a
/// rectangle whose right anchor follows the value; the knob's anchors follow it too.
class Slider : public Selectable, public UiDragHandler {
public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<Image> fillImage;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UiSignal<float> onValueChanged;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<Slider>(*this); }
  float Value() const { return value_; }
  /// Clamped to the ends (and rounded with wholeNumbers); callbacks run on a change when asked.
  void SetValue(float value, bool notify = true);
  /// 0 at minValue, 1 at maxValue.
  float Normalized() const;
  void SetNormalized(float normalized);
  void SetRange(float low, float high);

  void OnCreate() override;
  void OnPointerDown(const UiPointer& pointer) override;
  bool DragsOnPress() const override { return IsInteractable(); }
  void OnDrag(const UiPointer& pointer) override;

private:
  void FollowPointer(glm::vec2 point);
  void ShowValue();
  float value_ = 0;
};

}  // namespace ember
