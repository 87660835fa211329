#pragma once
#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/physics/ColliderShape.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace ember {

class Body;
class PhysicsCore;

/// The base of every collider: a shape on an object, solid (pushes apart, Collision calls) or a trigger
/// (overlaps only, Trigger calls). It follows its object's scale, mirroring and rotation, and belongs to
/// the nearest Body at or above its object, or to the world's static body when there is none.
/// Contacts go to the collider's object and to its body's object.
class Collider : public Component {
public:
  Collider() = default;
  Collider(const Collider& other);
  ~Collider() override;

  glm::vec2 Offset() const { return offset_; }
  void SetOffset(glm::vec2 offset);
  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  /// The Body it moves with, or nullptr when it belongs to the world's static body.
  Body* AttachedBody() const;
  /// Its pieces in a frame: `toBody` maps the collider object's local space there.
  virtual void BuildShape(const Affine& toBody, ColliderShape& shape) const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

protected:
  /// Subclasses call this when their size changes, so that the physics rebuilds the shape.
  void ShapeChanged();

private:
  friend class PhysicsCore;
  glm::vec2 offset_{0, 0};
  bool trigger_ = false;
  PhysicsCore* core_ = nullptr;
  int slot_ = -1;
  Body* body_ = nullptr;
  Object* object_ = nullptr;  // the owner, kept at hand for the contact loop  // as last attached: where contacts go
                              // besides the collider's object
};

}  // namespace ember
