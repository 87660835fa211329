/*
 * Three small trial behaviours. Two of them put a copy of a template into the world and hand it
 * back, or return null when no template is set. The third keeps a direction that the frame turns
 * and the step shows as a point's position.
 */
#include "weapons/prototypes/SmallPrototypes.h"

#include <cmath>

#include "engine/physics/Body.h"

namespace ember {

Object* ResourcesManager::Instaiate_target(float y) {
  if (!instantiate_target) return nullptr;
  Object& made = GetWorld().Instantiate(*instantiate_target, {0, y});
  made.SetRotation(0);
  return &made;
}

Object* Test_Card::ShootCard() {
  if (!cardTemplate) return nullptr;
  Object& card = GetWorld().Instantiate(*cardTemplate, cardTemplate->Position());
  card.SetRotation(90);
  card.SetActive(true);
  // The card's 90 degrees make up (-1, 0), so at the default speed of 8 it flies with velocity
  // (-8, 0).
  const float turn = card.Rotation() * 3.14159265f / 180.0f;
  const glm::vec2 up{-std::sin(turn), std::cos(turn)};
  if (auto* body = card.Get<Body>()) body->SetVelocity(speed * up);
  return &card;
}

void Test_Vec::OnFirstFrame() { NewDirection(); }

void Test_Vec::NewDirection() {
  const float angle = GetWorld().GetRandom().Range(0.0f, 6.2831853f);
  vector = {std::cos(angle), std::sin(angle)};
}

void Test_Vec::OnFrame() {
  if (newDirectionPressed) {
    newDirectionPressed = false;
    NewDirection();
  }
  // Both buttons held cancel out to 0. One alone turns by 90 * speed degrees a second, 270 at the
  // default speed of 3.
  const float turn = (turnLeftHeld ? 90.0f : 0.0f) - (turnRightHeld ? 90.0f : 0.0f);
  if (turn == 0) return;
  const float radians = turn * speed * GetWorld().GetTime().delta * 3.14159265f / 180.0f;
  vector = {vector.x * std::cos(radians) - vector.y * std::sin(radians),
            vector.x * std::sin(radians) + vector.y * std::cos(radians)};
}

void Test_Vec::OnStep() {
  if (Object* shown = point.Get()) shown->SetPosition(vector);
}

}  // namespace ember
