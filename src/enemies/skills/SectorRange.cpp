/*
 * Builds fan-shaped triggers. SectorRange shapes its collider once, FanCollider every frame, and
 * both go through Shape, which takes its outline from FanPoints.
 */
#include "enemies/skills/SectorRange.h"

#include <algorithm>

#include "enemies/skills/SkillRange.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/SpriteRenderer.h"

namespace ember {

std::vector<glm::vec2> SectorRange::FanPoints(float radius, float angle) {
  std::vector<glm::vec2> points;
  points.reserve(34);
  for (int k = 0; k <= 32; ++k) {
    // Measured from +y towards +x.
    const glm::vec2 onX = BossSkillTools::Heading(-angle / 2 + float(k) * angle / 32);
    // Swapping x and y turns an angle from +x into one from +y. For 90 degrees and radius 1 the
    // arc runs from (-0.71, 0.71) to (0.71, 0.71).
    points.push_back(glm::vec2{onX.y, onX.x} * radius);
  }
  points.push_back({0, 0});
  return points;
}

void SectorRange::Shape(float& angle, float radius, Object* masks, Object* mask1, Object* mask2,
                        PolygonCollider* collider) {
  // `angle` is a reference, so the caller's own field is clamped too.
  angle = std::clamp(angle, 0.0f, 360.0f);
  if (mask1) mask1->SetLocalRotation(angle / 2);
  if (mask2) mask2->SetLocalRotation(-angle / 2);
  if (collider) collider->SetPoints(FanPoints(radius, angle));
  // Flips above 180 only; exactly 180 stays upright.
  if (masks) masks->SetLocalScale({1, angle > 180 ? -1.0f : 1.0f, 1});
}

void SectorRange::OnFirstFrame() {
  if (!polygonCollider) polygonCollider = Get<PolygonCollider>();
  if (!sprite) sprite = Get<SpriteRenderer>();
  Shape(angle, radius, masks.Get(), mask1.Get(), mask2.Get(), polygonCollider.Get());
}

void FanCollider::OnFirstFrame() {
  if (!sprite) sprite = Get<SpriteRenderer>();
  // Shapes the fan at once, without waiting for the next frame call.
  OnFrame();
}

void FanCollider::OnFrame() {
  SectorRange::Shape(angle, radius, masks.Get(), mask1.Get(), mask2.Get(), polygonCollider.Get());
}

}  // namespace ember
