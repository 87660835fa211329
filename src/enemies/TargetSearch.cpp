/*
 * Gathers enemies from a list, a circle or the whole field and picks the nearest. Both nearest
 * searches wrap their candidates in handles and pass them to NearestEnemy, which does the
 * filtering and comparing.
 */
#include "enemies/TargetSearch.h"

#include <glm/geometric.hpp>
#include <limits>

#include "enemies/Enemy.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"

namespace ember {
namespace {

// An enemy with no HP left no longer counts, even while its object is still switched on.
bool Alive(const Enemy& enemy) { return enemy.Owner().ActiveInHierarchy() && enemy.stats.hp > 0; }

}  // namespace

Enemy* TargetSearch::NearestEnemy(const std::vector<Ref<Enemy>>& enemies, glm::vec2 from) {
  Enemy* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const Ref<Enemy>& listed : enemies) {
    Enemy* enemy = listed.Get();
    if (!enemy || !Alive(*enemy)) continue;
    const glm::vec2 offset = enemy->Position() - from;
    // Squared distance gives the same order without a root: an offset of (3, 4) compares as 25.
    const float distance = glm::dot(offset, offset);
    if (distance < best) {
      best = distance;
      nearest = enemy;
    }
  }
  return nearest;
}

std::vector<Enemy*> TargetSearch::EnemiesInCircle(World& world, glm::vec2 centre, float radius) {
  std::vector<Enemy*> found;
  for (Collider* collider : PhysicsWorld::Of(world).OverlapCircle(centre, radius))
    if (Enemy* enemy = collider->Owner().Get<Enemy>()) found.push_back(enemy);
  return found;
}

std::vector<Enemy*> TargetSearch::EnemiesOnField(World& world) {
  std::vector<Enemy*> found;
  for (Enemy* enemy : world.FindObjectsOfType<Enemy>(false))
    if (Alive(*enemy)) found.push_back(enemy);
  return found;
}

Enemy* TargetSearch::NearestOnField(World& world, glm::vec2 from) {
  std::vector<Ref<Enemy>> all;
  for (Enemy* enemy : EnemiesOnField(world)) all.push_back(enemy);
  return NearestEnemy(all, from);
}

// An enemy listed twice does no harm, as an equal distance never replaces the best. Overlap admits
// candidates but positions rank them, so the result may stand slightly outside the radius.
Enemy* TargetSearch::NearestInCircle(World& world, glm::vec2 centre, float radius) {
  std::vector<Ref<Enemy>> inside;
  for (Enemy* enemy : EnemiesInCircle(world, centre, radius)) inside.push_back(enemy);
  return NearestEnemy(inside, centre);
}

}  // namespace ember
