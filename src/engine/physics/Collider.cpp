/*
 * Ties a collider to its world's physics: enabling adds it, disabling removes it, and changes are
 * passed on while it is linked.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsCore.h"
#include "engine/scene/World.h"

namespace ember {

// core_, slot_ and body_ keep their defaults, so a copy is unlinked until its own OnEnable.
Collider::Collider(const Collider& other) : Component(other), offset_(other.offset_), trigger_(other.trigger_) {}

Collider::~Collider() {
  if (core_) core_->Forget(*this);
}

void Collider::SetOffset(glm::vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider::SetTrigger(bool trigger) {
  // An unchanged value must not reach the core as a change.
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  if (core_) core_->TriggerChanged(*this);
}

Body* Collider::AttachedBody() const { return Owner().GetInParent<Body>(); }

void Collider::ShapeChanged() {
  if (core_) core_->ShapeChanged(*this);
}

void Collider::OnEnable() { PhysicsWorld::Of(GetWorld()).Core().AddCollider(*this); }

void Collider::OnDisable() {
  if (core_) core_->RemoveCollider(*this);
}

void Collider::OnParentChanged() {
  if (slot_ >= 0) core_->Reattach(*this);
}

}  // namespace ember
