#pragma once
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "enemies/BattleLinks.h"
#include "engine/scene/World.h"

namespace ember {

/// The aims every weapon family shares: where a shot goes without a target, and how weapon art (drawn facing
/// left) is turned to face a direction.
struct Aiming {
  /// Opposite the joystick's aim; zero while the stick rests or outside a battle.
  static glm::vec2 NoTargetDirection(World& world) {
    auto* state = BattleLink<EnemyBattleState>(world);
    return state ? -state->AttackWeaponDir() : glm::vec2{0, 0};
  }
  /// The unit direction of an aim, or the way the art faces (-x) for a zero one.
  static glm::vec2 Along(glm::vec2 aim) { return glm::length(aim) > 1e-5f ? glm::normalize(aim) : glm::vec2{-1, 0}; }
  /// The rotation in degrees that carries the left axis onto the aim.
  static float FacingAngle(glm::vec2 aim) {
    const glm::vec2 along = Along(aim);
    return std::atan2(along.y, along.x) * 180.0f / 3.14159265f - 180.0f;
  }
};

}  // namespace ember
