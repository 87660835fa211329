#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/World.h"

namespace ember {

/// Places a copy of a test object on the vertical line through the origin.
class ResourcesManager : public Behaviour<ResourcesManager> {
public:
  Ref<Object> instantiate_target;

  Object* Instaiate_target(float y);
};

/// A trial card throw: one card, turned a quarter, flying left.
class Test_Card : public Behaviour<Test_Card> {
public:
  Ref<Object> cardTemplate;
  float speed = 8;

  Object* ShootCard();
};

/// A trial aim: a direction that a scene's buttons can draw anew or turn either way, with a point kept on it.
/// The scene that places it says when the buttons are down.
class Test_Vec : public Behaviour<Test_Vec> {
public:
  Ref<Object> point;
  glm::vec2 vector{1, 0};
  float speed = 3;
  bool newDirectionPressed = false;  // one press: a new random direction
  bool turnLeftHeld = false;         // held: turns counter-clockwise
  bool turnRightHeld = false;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnStep() override;

private:
  void NewDirection();
};

}  // namespace ember
