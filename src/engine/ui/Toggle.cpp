/*
 * Holds an on/off value and flips it on a click, passing the matching picture to Selectable as the
 * rest sprite, so it also survives a press.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Object.h"

namespace ember {

void Toggle::OnCreate() {
  Selectable::OnCreate();
  ShowValue();
}

void Toggle::SetIsOn(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  ShowValue();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnClick(const UiPointer&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ShowValue() {
  SetRestSprite(isOn_ ? onSprite : offSprite);
  if (Object* mark = checkmark.Get()) mark->SetActive(isOn_);
  ApplyLook();
}

}  // namespace ember
