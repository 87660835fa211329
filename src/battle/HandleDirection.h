#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/World.h"

namespace ember {

class Joystick;

/// The aim of the team: the unit vector from the joystick's knob back to the ring's centre, zero while the
/// stick rests. Its negative is where the stick points, along which shots without a target fly.
class HandleDirection : public Behaviour<HandleDirection> {
public:
  Ref<Joystick> joystick;
  glm::vec2 handleDir{0, 0};

  void OnFrame() override;
};

}  // namespace ember
