/*
 * Each SpawnObstacles call appends obstacleCount new obstacles round the player, then walks the
 * whole list and redraws entries that are gone or too far off.
 */
#include "quests/prototype/Level2.h"

#include <glm/geometric.hpp>

#include "enemies/skills/SkillRange.h"

namespace ember::prototype {

void Level2::OnFirstFrame() {
  if (Object* prefab = obstaclePrefab.Get()) prefab->SetActive(false);
}

Ref<Object> Level2::Spawn(glm::vec2 around) {
  Object& made =
      GetWorld().Instantiate(*obstaclePrefab, around + BossSkillTools::InsideUnitCircle(GetWorld()) * spawnDistance);
  // The template was switched off on the first frame, so each copy is switched on explicitly.
  made.SetActive(true);
  return made;
}

void Level2::SpawnObstacles() {
  Object* centre = player.Get();
  if (!centre || !obstaclePrefab) return;
  for (int i = 0; i < obstacleCount; ++i) obstacles.push_back(Spawn(centre->Position()));
  for (Ref<Object>& obstacle : obstacles) {
    Object* placed = obstacle.Get();
    // With spawnDistance 5, an obstacle exactly 5 away stays and one 7 away is replaced.
    if (placed && glm::distance(placed->Position(), centre->Position()) <= spawnDistance) continue;
    if (placed) GetWorld().Destroy(*placed);
    obstacle = Spawn(centre->Position());
  }
}

}  // namespace ember::prototype
