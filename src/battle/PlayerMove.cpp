/*
 * Turns the joystick's direction, or the rival's input, into velocity, facing memory and a
 * two-frame walk. OnFrame reads the input, drives the body and sets isMoving; OnStep uses that
 * flag to time the picture change. OnAimPoint makes a member the leader, which lets the joystick
 * drive its body and brings its stat sheet into the speed. A rival skips both the leader check and
 * the isCanMove lock.
 */
#include "battle/PlayerMove.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "battle/Character.h"
#include "battle/FirstFrameOrder.h"
#include "battle/GameManager.h"
#include "battle/HandleDirection.h"
#include "battle/HolderDPS.h"
#include "battle/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Joystick.h"

namespace ember {

int PlayerMove::Priority() const { return first_frame::kMovers; }

void PlayerMove::OnCreate() {
  if (!rgbd2d) rgbd2d = Get<Body>();
  if (!character) character = Get<Character>();
  movementVector = {0, 0};
}

void PlayerMove::OnFirstFrame() {
  lastHorizontalVector = -1;
  lastVerticalVector = 1;
  if (aimPoint) aimPoint->SetActive(false);
  // OnAimPoint has to run after this, or the leader flag and the marker it switches on are undone
  // here.
  isCenterPlayer = false;
  if (rgbd2d) rgbd2d->SetEnabled(true);
  isCanMove = true;
}

float PlayerMove::MoveSpeed() const {
  if (sheetSlot_ < 0) return speed;
  GameManager* battle = GameManager::instance.Get();
  HolderDPS* holder = battle ? battle->Holder() : nullptr;
  if (!holder) return speed;
  const DPS& sheet = holder->SheetAt(sheetSlot_);
  // The flat bonus is added before the multiplier: speed 3 with a bonus of 1 and a factor of 1.1
  // gives 4.4.
  return sheet.DPS_CharacterSpeedPer() * (sheet.DPS_CharacterSpeed() + speed);
}

glm::vec2 PlayerMove::VelocityFor(glm::vec2 direction) const {
  const float length = glm::length(direction);
  if (length <= 1e-5f) return {0, 0};
  // Only the direction counts, not how far the stick is pushed: (0.3, 0.4) at speed 3 gives (1.8,
  // 2.4). The check above also prevents a division by zero.
  return direction / length * MoveSpeed();
}

void PlayerMove::Remember(glm::vec2 direction, bool both) {
  // A zero component keeps the last facing, so a member that stops or moves straight up still
  // faces the way it last went.
  if (direction.x != 0) lastHorizontalVector = direction.x;
  if (both && direction.y != 0) lastVerticalVector = direction.y;
}

void PlayerMove::OnFrame() {
  const bool rival = character && character->isEnemyPlayer;
  if (rival) {
    movementVector = rivalInput;
    Remember(movementVector, true);
    if (rgbd2d) rgbd2d->SetVelocity(VelocityFor(movementVector));
  } else if (!isCanMove) {
    // The early return leaves isMoving and movementVector as they were; StopMove is what clears
    // them.
    if (rgbd2d) rgbd2d->SetVelocity({0, 0});
    return;
  } else {
    movementVector = joystick ? joystick->Direction() : glm::vec2(0, 0);
    Remember(movementVector, isCenterPlayer);
    if (isCenterPlayer && rgbd2d) rgbd2d->SetVelocity(VelocityFor(movementVector));
  }
  if (aimPoint && aimPoint->ActiveSelf() && handleDirection) {
    // The marker's left side points along the aim, which is the stick's own direction.
    const glm::vec2 aim = -handleDirection->handleDir;
    // The two negations cancel, so a handleDir of (0, 1) turns the marker to 90 degrees. A zero
    // direction keeps the last rotation.
    if (glm::length(aim) > 0) aimPoint->SetRotation(glm::degrees(std::atan2(-aim.y, -aim.x)));
  }
  // Compares squared lengths, so 1e-10 stands for the same 1e-5 limit as in VelocityFor.
  isMoving = glm::dot(movementVector, movementVector) >= 1e-10f;
  if (isMoving && isCenterPlayer && tutorialOnMove) tutorialOnMove();
}

void PlayerMove::OnStep() {
  const float delta = GetWorld().GetTime().delta;
  if (!isMoving) {
    // Standing still restarts the stride and brings back the standing picture at once, redrawing
    // only if the step frame was showing.
    strideClock_ = 0;
    if (strideFrame_) {
      strideFrame_ = false;
      ShowWalkFrame();
    }
    return;
  }
  strideClock_ += delta;
  if (strideClock_ < strideTime) return;
  // Time beyond strideTime is dropped: with steps of 0.1 s and a strideTime of 0.16, the picture
  // changes every 0.2 s.
  strideClock_ = 0;
  strideFrame_ = !strideFrame_;
  ShowWalkFrame();
}

void PlayerMove::ShowWalkFrame() {
  if (!character || !character->chrSprite || character->originalSprite.empty()) return;
  character->chrSprite->sprite = character->originalSprite + (strideFrame_ ? "_step" : "");
}

namespace {
bool Blocks(const Collider& other) {
  const Type* type = other.Owner().Get<Type>();
  return type && type->typeState == Type::TypeState::Block;
}
}  // namespace

void PlayerMove::OnCollisionEnter(Collider& other) {
  if (Blocks(other)) isBlock = true;
}

void PlayerMove::OnCollisionExit(Collider& other) {
  if (Blocks(other)) isBlock = false;
}

void PlayerMove::StopMove() {
  movementVector = {0, 0};
  isMoving = false;
  if (joystick) joystick->Release();
  if (rgbd2d && isCenterPlayer) rgbd2d->SetVelocity({0, 0});
}

void PlayerMove::OnAimPoint() {
  if (aimPoint) aimPoint->SetActive(true);
  isCenterPlayer = true;
  if (rgbd2d) rgbd2d->SetEnabled(true);
  const int slot = HolderDPS::SlotOfName(Owner().Name());
  // A name that matches no slot falls back to sheet 0, so a leader never keeps the -1 that would
  // leave out its bonuses.
  sheetSlot_ = slot < 0 ? 0 : slot;
}

}  // namespace ember
