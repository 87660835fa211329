#pragma once
#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "enemies/skills/SkillRange.h"
#include "engine/scene/World.h"

namespace ember {

/// What the quests' wandering actors share: a steady walk along a direction renewed on a fixed period, and,
/// for the ones that face their way (`T::kFaces`), a mirror whenever the walk turns left or right. The
/// direction changes are the owner's `T`; this moves the object every frame whether or not they have begun.
template <class T>
class WanderMove : public Behaviour<T> {
public:
  float previousPositionX = 0;
  bool isFacingRight = true;
  float moveSpeed = 5;  // world units per second
  float moveTime = 8;   // seconds between direction changes
  glm::vec2 randomDirection{0, 0};
  glm::vec2 targetPosition{0, 0};
  float distance = 0;  // beyond this from `centerPos` the next change heads back
  glm::vec2 centerPos{0, 0};

  void OnFrame() override {
    Object& self = this->Owner();
    const glm::vec2 current = self.Position();
    targetPosition = current + randomDirection;
    // At most one unit a frame, however long the frame.
    const float t = std::clamp(moveSpeed * this->GetWorld().GetTime().delta, 0.0f, 1.0f);
    const glm::vec2 next = current + (targetPosition - current) * t;
    self.SetPosition(next);
    if constexpr (T::kFaces) {
      // Turns to face the way it goes.
      if ((next.x > previousPositionX && !isFacingRight) || (next.x < previousPositionX && isFacingRight)) {
        static_cast<T*>(this)->Flip();
      }
    }
    previousPositionX = next.x;
  }

protected:
  /// One change of direction: back toward the centre when strictly farther than `distance` and `turnBack`,
  /// otherwise anywhere.
  void ChangeDirection(bool turnBack) {
    const glm::vec2 p = this->Owner().Position();
    glm::vec2 direction{0, 0};
    if (turnBack && glm::length(centerPos - p) > distance) {
      const glm::vec2 home = centerPos - p;
      if (glm::length(home) > 1e-5f) direction = glm::normalize(home);
    } else {
      const glm::vec2 drawn = BossSkillTools::InsideUnitCircle(this->GetWorld());
      if (glm::length(drawn) > 1e-5f) direction = glm::normalize(drawn);
    }
    randomDirection = direction;
    targetPosition = p + direction;
  }

  /// Repeats `turn` after `firstDelay` and then every `moveTime` seconds, for as long as the component lives.
  void StartTurning(float firstDelay, void (T::*turn)()) {
    Ref<T> self = *static_cast<T*>(this);
    this->InvokeRepeating("Turn", firstDelay, moveTime, [self, turn] {
      if (T* mover = self.Get()) (mover->*turn)();
    });
  }
};

}  // namespace ember
