#pragma once
#include <glm/vec2.hpp>

#include "engine/render/Interpolated.h"
#include "engine/scene/Component.h"

namespace ember {

class PhysicsCore;

enum class BodyType { Static, Kinematic, Dynamic };

/// A rigid body: makes its object and the colliders below it (down to the next Body) move as one,
/// under velocity, pushes and the collision matrix. Writing the object's pose teleports the body and
/// keeps its velocity; switching the object or the body off stops it. Rotations are in degrees.
/// Drawing puts the object between its last two steps, so that nothing judders.
class Body final : public Behaviour<Body>, public Interpolated {
public:
  Body() = default;
  explicit Body(BodyType type) : type_(type) {}
  Body(const Body& other);
  ~Body() override;

  BodyType Type() const { return type_; }
  void SetType(BodyType type);
  glm::vec2 Velocity() const;
  void SetVelocity(glm::vec2 velocity);
  /// Degrees per second, counter-clockwise.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  float Mass() const { return mass_; }
  void SetMass(float mass);
  float LinearDamping() const { return linearDamping_; }
  void SetLinearDamping(float damping);
  bool FixedRotation() const { return fixedRotation_; }
  void SetFixedRotation(bool fixed);
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  /// Moves the body to this position during the next step, pushing what is in the way; its velocity
  /// is restored after that step.
  void MovePosition(glm::vec2 position);
  glm::vec2 DrawOffset(float alpha) const override;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnParentChanged() override;

private:
  friend class PhysicsCore;
  BodyType type_ = BodyType::Dynamic;
  glm::vec2 velocity_{0, 0};
  float angularVelocity_ = 0;  // degrees per second
  float mass_ = 1;
  float linearDamping_ = 0;
  bool fixedRotation_ = false;
  float gravityScale_ = 0;
  // Set by the physics while the body is simulated, and only then.
  PhysicsCore* core_ = nullptr;
  int slot_ = -1;
  bool moving_ = false;
  glm::vec2 moveTarget_{0, 0};
  glm::vec2 previous_{0, 0}, current_{0, 0};
};

}  // namespace ember
