/*
 * Two draws pick one of the four edges with equal chance, and a third picks the spot along it.
 */
#include "enemies/UtilityTools.h"

#include "engine/util/Random.h"

namespace ember {

glm::vec2 UtilityTools::GenerateRandomPositionSquarePattern(glm::vec2 spawnArea, Random& random) {
  const float side = random.Value() > 0.5f ? -1.0f : 1.0f;
  // With spawnArea {4, 2} and side -1 this gives points such as {3, -2}.
  if (random.Value() > 0.5f) return {random.Range(-spawnArea.x, spawnArea.x), side * spawnArea.y};
  return {side * spawnArea.x, random.Range(-spawnArea.y, spawnArea.y)};
}

}  // namespace ember
