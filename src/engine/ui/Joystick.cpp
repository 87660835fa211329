/*
 * Turns a drag, or the movement keys when no finger holds the stick, into one knob offset that
 * Show displays and Direction reads. A drag sets held_, which keeps OnFrame from overwriting the
 * offset until Release clears it.
 */
#include "engine/ui/Joystick.h"

#include <glm/geometric.hpp>

#include "engine/scene/Object.h"
#include "engine/ui/UiEvents.h"

namespace ember {

void Joystick::OnCreate() { RectTransform::Of(Owner()); }

glm::vec2 Joystick::Direction() const {
  if (radius <= 0) return {0, 0};
  // With radius 110, an offset of (0, -55) becomes (0, 0.5), half-way up. Lengths below deadZone
  // give zero.
  glm::vec2 stick = offset_ / radius;
  stick.y = -stick.y;  // screens count down, the battle counts up
  const float length = glm::length(stick);
  if (length < deadZone) return {0, 0};
  return length > 1 ? stick / length : stick;
}

glm::vec2 Joystick::HandleDirection() const {
  const glm::vec2 stick = Direction();
  const float length = glm::length(stick);
  return length > 0 ? -stick / length : glm::vec2(0, 0);
}

void Joystick::Release() {
  held_ = false;
  offset_ = {0, 0};
  if (base && moved_) base->position = restPosition_;
  moved_ = false;
  Show();
}

void Joystick::OnBeginDrag(const UiPointer& pointer) {
  held_ = true;
  if (base && floating) {
    // The ring comes to the finger, and goes back to its rest place when the finger lifts.
    if (!moved_) restPosition_ = base->position;
    moved_ = true;
    base->SetScreenPosition(pointer.position);
  }
  OnDrag(pointer);
}

void Joystick::OnDrag(const UiPointer& pointer) {
  if (!held_ || !base) return;
  const UiFrame frame = base->Frame();
  const glm::vec2 centre = frame.ToScreen(frame.rect.Position() + frame.rect.Size() * base->pivot);
  // Dividing by the scale turns screen distance into the units of radius. An offset of 220 with
  // radius 110 is then halved, keeping its direction.
  glm::vec2 offset = (pointer.position - centre) / frame.scale;
  const float length = glm::length(offset);
  if (length > radius) offset *= radius / length;
  offset_ = offset;
  Show();
}

void Joystick::OnEndDrag(const UiPointer&) { Release(); }

void Joystick::OnFrame() {
  if (held_) return;
  const UiEvents* events = UiEvents::Current();
  const glm::vec2 keys = events ? events->KeyStick() : glm::vec2(0, 0);
  const glm::vec2 wanted{keys.x * radius, -keys.y * radius};
  // With no keys pressed the wanted offset is zero, which also brings the knob back to the centre.
  if (wanted == offset_) return;
  offset_ = wanted;
  Show();
}

void Joystick::Show() {
  if (!handle) return;
  handle->anchorMin = handle->anchorMax = {0.5f, 0.5f};
  handle->position = offset_;
}

}  // namespace ember
