#pragma once
#include <glm/vec2.hpp>
#include <vector>

namespace ember::polygons {

/// Twice the signed area: positive for counter-clockwise points.
float SignedArea2(const std::vector<glm::vec2>& points);
bool IsConvex(const std::vector<glm::vec2>& points);
/// Cuts a simple polygon into convex pieces of at most `maxPoints` points, counter-clockwise.
std::vector<std::vector<glm::vec2>> ConvexPieces(std::vector<glm::vec2> points, int maxPoints);

}  // namespace ember::polygons
