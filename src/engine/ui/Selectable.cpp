#include "engine/ui/Selectable.h"

#include "engine/scene/Object.h"

namespace ember {

void Selectable::OnCreate() {
  RectTransform::Of(Owner());
  if (!image) image = Get<Image>();
  if (image && normalSprite.empty()) normalSprite = image->sprite;
}

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable) pressed_ = false;
  ApplyLook();
}

Selectable::State Selectable::CurrentState() const {
  if (!interactable_) return State::Disabled;
  return IsPressed() ? State::Pressed : State::Normal;
}

void Selectable::OnPointerDown(const UiPointer&) {
  if (!IsInteractable()) return;
  pressed_ = inside_ = true;
  ApplyLook();
}

void Selectable::OnPointerUp(const UiPointer&) {
  pressed_ = false;
  ApplyLook();
}

void Selectable::OnPointerEnter(const UiPointer&) {
  inside_ = true;
  ApplyLook();
}

void Selectable::OnPointerExit(const UiPointer&) {
  inside_ = false;
  ApplyLook();
}

void Selectable::OnDisable() {
  pressed_ = inside_ = false;
  ApplyLook();
}

void Selectable::ApplyLook() {
  const State state = CurrentState();
  Sink(state == State::Pressed);
  Image* target = image.Get();
  if (!target) return;
  const std::string* picture = &normalSprite;
  if (state == State::Pressed && !pressedSprite.empty()) picture = &pressedSprite;
  if (state == State::Disabled && !disabledSprite.empty()) picture = &disabledSprite;
  if (!picture->empty()) target->sprite = *picture;
  const bool greyed = state == State::Disabled && disabledSprite.empty();
  target->color = greyed ? disabledColor : normalColor;
}

void Selectable::Sink(bool down) {
  const float wanted = down ? sinkDepth : 0;
  if (wanted == sunk_) return;
  for (size_t i = 0; i < Owner().ChildCount(); ++i)
    if (auto* rect = Owner().ChildAt(i).Get<RectTransform>()) rect->position.y += wanted - sunk_;
  sunk_ = wanted;
}

}  // namespace ember
