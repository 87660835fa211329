#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/World.h"

namespace ember {

class LineRenderer;

/// A thin fan drawn as one triangle, from the object along +x, `angle` degrees wide: where a spread of shots
/// will go. Rebuilt every frame, so it follows its angle and radius.
class FanShape : public Behaviour<FanShape> {
public:
  float radius = 1;
  float angle = 30;
  Ref<LineRenderer> meshRenderer;
  std::vector<glm::vec2> fanMesh;  // the origin and the two far corners

  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace ember
