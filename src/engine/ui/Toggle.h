#pragma once
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiSignal.h"

namespace ember {

/// A switch that flips when tapped (sound on or off). Its image shows `onSprite` or `offSprite`, and
/// `checkmark`, when set, is shown only while it is on.
class Toggle : public Selectable {
public:
  std::string onSprite = "toggle_on";
  std::string offSprite = "toggle_off";
  Ref<Object> checkmark;
  UiSignal<bool> onValueChanged;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<Toggle>(*this); }
  bool IsOn() const { return isOn_; }
  /// Sets the value; the callbacks run only on a change, and only when asked.
  void SetIsOn(bool on, bool notify = true);

  void OnCreate() override;
  void OnClick(const UiPointer& pointer) override;

private:
  void ShowValue();
  bool isOn_ = false;
};

}  // namespace ember
