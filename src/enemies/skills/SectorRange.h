#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/World.h"

namespace ember {

class PolygonCollider;
class SpriteRenderer;

/// A fan-shaped trigger centred on the object's +y axis, `angle` degrees wide and `radius` long, built once
/// at its first frame. Its two edge marks turn to the fan's sides; past a half circle they flip over.
class SectorRange : public Behaviour<SectorRange> {
public:
  Ref<SpriteRenderer> sprite;
  float radius = 0.5f;
  float angle = 0;    // degrees, 0 to 360
  Ref<Object> masks;  // the edge marks' parent
  Ref<Object> mask1;
  Ref<Object> mask2;
  Ref<PolygonCollider> polygonCollider;

  /// The 34 points of the fan: 33 along the arc from -angle/2 to +angle/2 about +y, then the centre.
  static std::vector<glm::vec2> FanPoints(float radius, float angle);
  /// Clamps the angle, turns the edges and gives the collider its fan: the shared step of the fan triggers.
  static void Shape(float& angle, float radius, Object* masks, Object* mask1, Object* mask2, PolygonCollider* collider);

  void OnFirstFrame() override;
};

/// The same fan trigger, rebuilt every frame, so that it follows its angle and radius as they change.
class FanCollider : public Behaviour<FanCollider> {
public:
  Ref<SpriteRenderer> sprite;
  float radius = 0.5f;
  float angle = 0;
  Ref<Object> masks;
  Ref<Object> mask1;
  Ref<Object> mask2;
  Ref<PolygonCollider> polygonCollider;

  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace ember
