#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <string>

#include "engine/scene/World.h"

namespace ember {

class Body;
class Character;
class HandleDirection;
class Joystick;

/// Moves one team member under the joystick (the keys move the joystick's knob too). The leading member's
/// body takes the velocity; the others only turn and walk in place, since their formation point carries them.
/// While it walks, the member's picture alternates with its mid-stride frame.
class PlayerMove : public Behaviour<PlayerMove> {
public:
  Ref<Character> character;
  Ref<Body> rgbd2d;
  glm::vec2 movementVector{0, 0};
  float lastHorizontalVector = -1;
  float lastVerticalVector = 1;
  float speed = 3;
  Ref<Joystick> joystick;
  Ref<HandleDirection> handleDirection;
  Ref<Object> aimPoint;  // shown only on the leading member
  bool isCanMove = true;
  bool isMoving = false;
  bool isCenterPlayer = false;
  /// Told whenever the followed member moves: the tutorial waits for the first move.
  std::function<void()> tutorialOnMove;
  bool isBlock = false;
  /// Set by the rival's controller in the opponent mode.
  glm::vec2 rivalInput{0, 0};
  /// Seconds per walking frame.
  float strideTime = 0.16f;

  int Priority() const override;
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnStep() override;
  void OnCollisionEnter(Collider& other) override;
  void OnCollisionExit(Collider& other) override;

  void StopMove();
  /// Makes this member the steered one.
  void OnAimPoint();
  /// The speed of the body: the base speed with the sheet's bonuses once this member leads.
  float MoveSpeed() const;
  /// Normalised direction times the speed; zero for a direction shorter than 1e-5.
  glm::vec2 VelocityFor(glm::vec2 direction) const;

private:
  void Remember(glm::vec2 direction, bool both);
  void ShowWalkFrame();
  int sheetSlot_ = -1;  // the leader's sheet; -1 until this member leads
  float strideClock_ = 0;
  bool strideFrame_ = false;
};

}  // namespace ember
