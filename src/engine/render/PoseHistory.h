#pragma once
#include "engine/render/Interpolated.h"
#include "engine/scene/Component.h"

namespace ember {

/// Remembers where its object stood before each physics step, so that the drawing of it and of its
/// children slides from there to the current pose between steps. For objects moved in steps that have
/// no body of their own to do this.
class PoseHistory : public Behaviour<PoseHistory>, public Interpolated {
public:
  /// A move longer than this within one step is a jump, and is drawn at once.
  float teleportDistance = 3;

  int Priority() const override { return -10000; }  // before anything moves in the step
  void OnEnable() override;
  void OnStep() override;
  glm::vec2 DrawOffset(float alpha) const override;

private:
  glm::vec2 previous_{0, 0};
};

}  // namespace ember
