/*
 * Turns an outline into convex pieces, with ConvexPieces as the way in. It first puts the points
 * in counter-clockwise order, because the corner tests below read a positive Cross as a left turn.
 * A convex outline then stays whole or becomes a fan, and any other goes to ear clipping.
 */
#include "engine/physics/detail/Polygons.h"

#include <algorithm>
#include <cmath>

namespace ember::polygons {
namespace {
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Expects a, b, c counter-clockwise. Points on an edge count as inside, so a vertex that only
// touches an ear still blocks it.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping: slow for big polygons, but collider outlines have a handful of points.
std::vector<std::vector<glm::vec2>> Triangles(std::vector<glm::vec2> points) {
  std::vector<std::vector<glm::vec2>> triangles;
  while (points.size() > 3) {
    const size_t n = points.size();
    bool clipped = false;
    for (size_t i = 0; i < n && !clipped; ++i) {
      const glm::vec2 a = points[(i + n - 1) % n], b = points[i], c = points[(i + 1) % n];
      // A straight or inward corner is no ear.
      if (Cross(a, b, c) <= 0) continue;
      bool empty = true;
      for (size_t j = 0; j < n && empty; ++j)
        if (j != i && j != (i + 1) % n && j != (i + n - 1) % n && InTriangle(points[j], a, b, c)) empty = false;
      if (!empty) continue;
      triangles.push_back({a, b, c});
      points.erase(points.begin() + long(i));
      clipped = true;
    }
    if (!clipped) break;  // not a simple polygon: keep what was cut
  }
  // A last triangle without area is dropped.
  if (points.size() == 3 && Cross(points[0], points[1], points[2]) > 0) triangles.push_back(points);
  return triangles;
}
}  // namespace

float SignedArea2(const std::vector<glm::vec2>& points) {
  float area = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const glm::vec2 a = points[i], b = points[(i + 1) % points.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area;
}

bool IsConvex(const std::vector<glm::vec2>& points) {
  const size_t n = points.size();
  // Fewer than three points are not convex; straight corners, where Cross is 0, are allowed.
  if (n < 3) return false;
  for (size_t i = 0; i < n; ++i)
    if (Cross(points[i], points[(i + 1) % n], points[(i + 2) % n]) < 0) return false;
  return true;
}

std::vector<std::vector<glm::vec2>> ConvexPieces(std::vector<glm::vec2> points, int maxPoints) {
  if (points.size() < 3) return {};
  if (SignedArea2(points) < 0) std::reverse(points.begin(), points.end());
  if (IsConvex(points)) {
    if (int(points.size()) <= maxPoints) return {points};
    // A big convex outline becomes a fan of pieces that share the first point.
    std::vector<std::vector<glm::vec2>> fan;
    // Neighbouring pieces share a point, so no gap is left: 10 points with a limit of 8 give 0,1-7
    // and 0,7-9. The limit must be above 2, or start would never advance.
    for (size_t start = 1; start + 1 < points.size(); start += size_t(maxPoints - 2)) {
      const size_t end = std::min(points.size() - 1, start + size_t(maxPoints - 2));
      std::vector<glm::vec2> piece{points[0]};
      piece.insert(piece.end(), points.begin() + long(start), points.begin() + long(end) + 1);
      fan.push_back(std::move(piece));
    }
    return fan;
  }
  return Triangles(std::move(points));
}

}  // namespace ember::polygons
