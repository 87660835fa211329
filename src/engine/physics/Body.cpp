/*
 * Keeps a body's settings and passes changes to the PhysicsCore while core_ is set. With a slot,
 * velocities live in the core; without one, in the fields here. OnEnable adds the body to its
 * world's physics and OnDisable takes it out.
 */
#include "engine/physics/Body.h"

#include <glm/common.hpp>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsCore.h"
#include "engine/scene/World.h"

namespace ember {

// A copy starts unsimulated, with the same settings and velocity.
Body::Body(const Body& other)
    : Behaviour<Body>(other),
      type_(other.type_),
      velocity_(other.Velocity()),
      angularVelocity_(other.AngularVelocity()),
      mass_(other.mass_),
      linearDamping_(other.linearDamping_),
      fixedRotation_(other.fixedRotation_),
      gravityScale_(other.gravityScale_) {}

Body::~Body() {
  if (core_) core_->Forget(*this);
}

void Body::SetType(BodyType type) {
  type_ = type;
  if (core_) core_->BodySettingsChanged(*this);
}

glm::vec2 Body::Velocity() const { return slot_ >= 0 ? core_->Velocity(*this) : velocity_; }

void Body::SetVelocity(glm::vec2 velocity) {
  // velocity_ is left as it was, since the core's value is the one read while there is a slot.
  if (slot_ >= 0) return core_->SetVelocity(*this, velocity);
  velocity_ = velocity;
}

float Body::AngularVelocity() const { return slot_ >= 0 ? core_->AngularVelocity(*this) : angularVelocity_; }

void Body::SetAngularVelocity(float degreesPerSecond) {
  if (slot_ >= 0) return core_->SetAngularVelocity(*this, degreesPerSecond);
  angularVelocity_ = degreesPerSecond;
}

void Body::SetMass(float mass) {
  mass_ = mass;
  if (core_) core_->BodySettingsChanged(*this);
}

void Body::SetLinearDamping(float damping) {
  linearDamping_ = damping;
  if (core_) core_->BodySettingsChanged(*this);
}

void Body::SetFixedRotation(bool fixed) {
  fixedRotation_ = fixed;
  if (core_) core_->BodySettingsChanged(*this);
}

void Body::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (core_) core_->BodySettingsChanged(*this);
}

void Body::MovePosition(glm::vec2 position) {
  if (type_ == BodyType::Static) return;
  // Only notes the target; a later call before it is used replaces it.
  moving_ = true;
  moveTarget_ = position;
}

// Relative to where the last step left the body, so that a pose written since is drawn where it was written.
glm::vec2 Body::DrawOffset(float alpha) const {
  if (slot_ < 0) return {0, 0};
  // With previous_ 0, current_ 4 and alpha 0.25 the offset is -3, which draws the body at 1; at
  // alpha 1 it is 0.
  return (previous_ - current_) * (1 - alpha);
}

void Body::OnEnable() { PhysicsWorld::Of(GetWorld()).Core().AddBody(*this); }

void Body::OnDisable() {
  if (core_) core_->RemoveBody(*this);
  // Cleared after the removal, when these fields are what Velocity reads, so the body is at rest
  // when switched on again.
  velocity_ = {0, 0};
  angularVelocity_ = 0;
}

void Body::OnDestroy() {
  // Asks the world, which may have no physics core, instead of relying on core_.
  if (PhysicsCore* core = PhysicsWorld::Find(GetWorld())) core->ReleaseColliders(*this);
}

void Body::OnParentChanged() {
  if (core_) core_->BodyReparented();
}

}  // namespace ember
