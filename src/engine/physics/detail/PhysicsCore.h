#pragma once
// Inside the physics only: game code sees Body, the colliders and PhysicsWorld, never Box2D.
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/ContactList.h"

namespace ember {

class Body;
class Collider;
class Object;

/// The Box2D world behind a PhysicsWorld, and the bookkeeping that ties its bodies and fixtures to
/// objects: poses flow in before a step (a written pose teleports, keeping velocity) and out after it,
/// parents before children. Solid pushes are left to Box2D; the contacts are read back after each step,
/// and the pairs Box2D never makes (where neither body is dynamic) are found by our own pass over the
/// broad-phase. Nothing here runs during Box2D's step, so callbacks may change anything.
class PhysicsCore final : public b2ContactFilter {
public:
  explicit PhysicsCore(World& world);
  ~PhysicsCore() override;

  void AddBody(Body& body);
  void RemoveBody(Body& body);
  /// A body is going away for good: its colliders move to the next body up, or to the world.
  void ReleaseColliders(Body& body);
  void BodySettingsChanged(Body& body);
  void BodyReparented() { orderDirty_ = true; }
  glm::vec2 Velocity(const Body& body) const;
  float AngularVelocity(const Body& body) const;
  void SetVelocity(Body& body, glm::vec2 velocity);
  void SetAngularVelocity(Body& body, float degreesPerSecond);
  void Forget(Body& body);

  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void Reattach(Collider& collider);
  void ShapeChanged(Collider& collider);
  void TriggerChanged(Collider& collider);
  void Forget(Collider& collider);

  void Step();
  PhysicsLayers& Layers() { return layers_; }
  void SetGravity(glm::vec2 gravity) { world2d_.SetGravity({gravity.x, gravity.y}); }
  int BodyCount() const { return world2d_.GetBodyCount(); }

  std::vector<Collider*> Overlap(const b2Shape& shape, uint32_t mask);
  std::vector<LineHit> LineCast(glm::vec2 from, glm::vec2 to, uint32_t mask, bool all);

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
  struct BodySlot {
    Body* body = nullptr;
    Object* object = nullptr;
    b2Body* b2 = nullptr;
    uint64_t stamp = 0;  // the object's pose stamp when the two last agreed
    b2Vec2 position{0, 0};
    float angle = 0;
    b2Vec2 savedVelocity{0, 0};
    bool moving = false;
    uint32_t id = 0;
    int depth = 0;  // in the tree, as the write-back order last saw it
  };
  struct ColliderSlot {
    Collider* collider = nullptr;
    Object* object = nullptr;
    Body* body = nullptr;  // nullptr: the world's static body
    std::vector<b2Fixture*> fixtures;
    ColliderShape built;
    glm::vec2 builtScale{0, 0};  // the body's scale when `built` was worked out; NaN without a body
    uint64_t stamp = 0;
    int layer = 0;
    bool dirty = true;
    uint32_t id = 0;
  };

  b2Body* Host(const ColliderSlot& slot) const;
  /// Moves the Box2D body to its object. A carried body (by a parent's body) is drawn moving; a jump is not.
  void Teleport(BodySlot& slot, bool carried = false);
  void ApplyMass(Body& body);
  /// Brings Box2D up to the objects. A query may skip it when no pose, shape or collider changed since.
  void SyncIn(bool evenIfQuiet = true);
  void WriteBack();
  /// Write-back order: parents before children, then by arrival.
  bool WritesBefore(int a, int b) const;
  void InsertInOrder(int index);
  void RemoveFromOrder(int index);
  void BuildFixtures(int index);
  void DestroyFixtures(ColliderSlot& slot);
  /// Gives a collider's slot back, with its fixtures; the collider is outside the world after.
  void FreeCollider(Collider& collider);
  /// The colliders whose slot names `body` as theirs.
  std::vector<Collider*> AttachedTo(const Body& body) const;
  void WakeUnder(const std::vector<b2Fixture*>& fixtures);
  void ComputeShape(const ColliderSlot& slot, ColliderShape& shape) const;
  static glm::vec2 BuiltScale(const ColliderSlot& slot);
  void CreateFixtures(int index, b2Body& host, const ColliderShape& shape);
  const std::vector<ContactList::Pair>& Touching();
  void FindStillPairs(std::vector<ContactList::Pair>& pairs);
  /// The pairs of one still trigger with the still colliders on `layers`, of which there are `candidates`.
  void FindStillPairsOf(const ColliderSlot& slot, uint32_t layers, size_t candidates,
                        std::vector<ContactList::Pair>& pairs);
  void Send(ContactList::Kind kind, Collider& a, Collider& b, bool trigger);
  void SendSide(ContactList::Kind kind, bool trigger, Collider& self, Collider& other);
  static bool Awake(const Collider& collider);
  static int SlotOf(const b2Fixture& fixture) { return int(const_cast<b2Fixture&>(fixture).GetUserData().pointer) - 1; }

  World& world_;
  b2World world2d_;
  b2Body* ground_;
  PhysicsLayers layers_;
  uint64_t filteredVersion_ = 0;
  uint32_t stillLayers_ = 0;
  uint64_t syncedClock_ = ~uint64_t(0);  // the pose clock when objects and bodies last agreed
  bool changed_ = true;  // colliders or bodies came, went or changed shape since  // layers with colliders on bodies
                         // that are not dynamic
  std::vector<BodySlot> bodies_;
  std::vector<int> freeBodies_;
  std::vector<ColliderSlot> colliders_;
  std::vector<int> freeColliders_;
  std::vector<int> bodyOrder_;
  // Triggers on bodies that are not dynamic, found by SyncIn, by layer: a layer that meets no still collider
  // (such as pick-ups that meet only moving bodies) is passed over whole.
  std::array<std::vector<int>, PhysicsLayers::kCount> stillTriggers_;
  std::array<std::vector<int>, PhysicsLayers::kCount> stillByLayer_;  // every collider on such a body, by layer
  bool orderDirty_ = true;
  uint32_t nextId_ = 0;
  ContactList contacts_;
  ContactList::Send send_;
  std::vector<ContactList::Pair> touching_;
  ColliderShape scratch_;
};

}  // namespace ember
