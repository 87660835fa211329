#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/PhysicsLayers.h"

namespace ember {

class World;
class Collider;
class PhysicsCore;

/// Where a line met a collider. `fraction` runs from 0 at the start of the line to 1 at its end.
struct LineHit {
  Collider* collider = nullptr;
  glm::vec2 point{0, 0};
  glm::vec2 normal{0, 0};
  float fraction = 0;
  float distance = 0;
};

/// The 2D physics of one World: install one beside the World, before any Body or Collider is
/// switched on, and let it go before the World. It steps with the World's physics steps, keeps objects
/// and bodies in agreement, sends contacts after each step in a fixed order, and answers queries.
/// Queries see every pose written so far; they return each collider once, in the order colliders were
/// switched on, triggers included. A line that starts inside a collider hits it at its start.
class PhysicsWorld {
public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  /// The physics installed for this world; throws when there is none.
  static PhysicsWorld& Of(World& world);

  PhysicsLayers& Layers();
  void SetGravity(glm::vec2 gravity);
  /// Bodies in the simulation, the world's static one included.
  int BodyCount() const;

  std::vector<Collider*> OverlapCircle(glm::vec2 center, float radius, uint32_t mask = PhysicsLayers::kAll);
  /// A box of this full size, turned by `degrees` about its centre.
  std::vector<Collider*> OverlapBox(glm::vec2 center, glm::vec2 size, float degrees = 0,
                                    uint32_t mask = PhysicsLayers::kAll);
  std::optional<LineHit> LineCast(glm::vec2 from, glm::vec2 to, uint32_t mask = PhysicsLayers::kAll);
  /// Every collider on the line, nearest first.
  std::vector<LineHit> LineCastAll(glm::vec2 from, glm::vec2 to, uint32_t mask = PhysicsLayers::kAll);

private:
  friend class Body;
  friend class Collider;
  PhysicsCore& Core() { return *core_; }
  /// The physics of this world, or nullptr: for components going away, which must not throw.
  static PhysicsCore* Find(World& world);
  std::unique_ptr<PhysicsCore> core_;
  std::shared_ptr<PhysicsWorld*> alive_;  // the step hook outlives us in the World
};

}  // namespace ember
