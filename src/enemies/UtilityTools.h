#pragma once
#include <glm/vec2.hpp>

namespace ember {

class Random;

/// The point that every spawner starts from.
struct UtilityTools {
  /// A random point on the border of the rectangle from -spawnArea to +spawnArea. Top/bottom and left/right
  /// are equally likely, so the short sides of a long rectangle get the denser share.
  static glm::vec2 GenerateRandomPositionSquarePattern(glm::vec2 spawnArea, Random& random);
};

}  // namespace ember
