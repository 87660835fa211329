/*
 * Turns pointer events and the interactable flag into one of three looks. Each handler changes its
 * flags first and then calls ApplyLook, which works out the state, shifts the children and writes
 * the image's sprite and colour. `applied_` remembers the look last written, so the rest look is
 * read back from the image only while it is at rest.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Object.h"

namespace ember {

void Selectable::OnCreate() {
  RectTransform::Of(Owner());
  if (!image) image = Get<Image>();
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
  // Sets `inside_` as well, so the pressed look does not depend on an enter event having come
  // first.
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
  // `pressed_` stays set: a finger that slides off shows the normal look, and sliding back in
  // shows the pressed one again.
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
  // What the image shows at rest may have been written by the game (a card's colour): keep it for the
  // way back from pressed or disabled.
  if (applied_ == State::Normal) {
    normalSprite = target->sprite;
    normalColor = target->color;
  }
  applied_ = state;
  const std::string* picture = &normalSprite;
  if (state == State::Pressed && !pressedSprite.empty()) picture = &pressedSprite;
  if (state == State::Disabled && !disabledSprite.empty()) picture = &disabledSprite;
  if (!picture->empty()) target->sprite = *picture;
  const bool greyed = state == State::Disabled && disabledSprite.empty();
  target->color = greyed ? disabledColor : normalColor;
}

void Selectable::SetRestSprite(const std::string& sprite) {
  normalSprite = sprite;
  // At rest the image must change at once, or the next ApplyLook would read the old sprite back
  // into `normalSprite`.
  if (Image* target = image.Get(); target && applied_ == State::Normal) target->sprite = sprite;
}

void Selectable::Sink(bool down) { RectTransform::Of(Owner()).childShift.y = down ? sinkDepth : 0; }

}  // namespace ember
