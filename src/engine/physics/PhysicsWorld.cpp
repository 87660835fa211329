/*
 * Opens the simulation to the game: finds the physics of a World through one process-wide list,
 * hooks it into the World's step and turns query arguments into Box2D shapes for the core.
 * Installing adds the list entry that Of and Find search, and destruction takes it out again. The
 * World keeps the step hook beyond that, so the two share a pointer that the destructor clears.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/PhysicsCore.h"
#include "engine/scene/World.h"

namespace ember {
namespace {
constexpr float kRadians = 3.14159265358979f / 180.0f;

std::vector<std::pair<World*, PhysicsWorld*>>& Installed() {
  static std::vector<std::pair<World*, PhysicsWorld*>> installed;
  return installed;
}
}  // namespace

PhysicsWorld::PhysicsWorld(World& world)
    : core_(std::make_unique<PhysicsCore>(world)), alive_(std::make_shared<PhysicsWorld*>(this)) {
  auto& installed = Installed();
  // Refusing comes before the entry and the hook are made, so a second physics leaves no trace in
  // the list or the World.
  if (std::any_of(installed.begin(), installed.end(), [&](auto& entry) { return entry.first == &world; }))
    throw EngineError("this world has its physics already");
  installed.emplace_back(&world, this);
  world.AddHook(World::Phase::Step, [alive = alive_] {
    if (*alive) (*alive)->Core().Step();
  });
}

PhysicsWorld::~PhysicsWorld() {
  *alive_ = nullptr;
  std::erase_if(Installed(), [&](auto& entry) { return entry.second == this; });
}

PhysicsWorld& PhysicsWorld::Of(World& world) {
  for (auto& [installedWorld, physics] : Installed())
    if (installedWorld == &world) return *physics;
  throw EngineError("no PhysicsWorld is installed for this world");
}

PhysicsCore* PhysicsWorld::Find(World& world) {
  for (auto& [installedWorld, physics] : Installed())
    if (installedWorld == &world) return physics->core_.get();
  return nullptr;
}

PhysicsLayers& PhysicsWorld::Layers() { return core_->Layers(); }

void PhysicsWorld::SetGravity(glm::vec2 gravity) { core_->SetGravity(gravity); }
int PhysicsWorld::BodyCount() const { return core_->BodyCount(); }

std::vector<Collider*> PhysicsWorld::OverlapCircle(glm::vec2 center, float radius, uint32_t mask) {
  b2CircleShape circle;
  circle.m_p.Set(center.x, center.y);
  // A negative radius counts as zero, which asks what lies at the point.
  circle.m_radius = std::max(radius, 0.0f);
  return core_->Overlap(circle, mask);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(glm::vec2 center, glm::vec2 size, float degrees, uint32_t mask) {
  const glm::vec2 half = glm::abs(size) * 0.5f;
  // A box this thin finds nothing; negative sizes were made positive above, so only their extent
  // counts.
  if (half.x <= b2_linearSlop || half.y <= b2_linearSlop) return {};
  b2PolygonShape box;
  box.SetAsBox(half.x, half.y, b2Vec2(center.x, center.y), degrees * kRadians);
  return core_->Overlap(box, mask);
}

std::optional<LineHit> PhysicsWorld::LineCast(glm::vec2 from, glm::vec2 to, uint32_t mask) {
  // Hits come back sorted, so the first is the nearest.
  auto hits = core_->LineCast(from, to, mask, false);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<LineHit> PhysicsWorld::LineCastAll(glm::vec2 from, glm::vec2 to, uint32_t mask) {
  return core_->LineCast(from, to, mask, true);
}

}  // namespace ember
