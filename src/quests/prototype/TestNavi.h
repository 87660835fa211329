#pragma once
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace ember::prototype {

/// The first off-screen arrow, for one target: when the target leaves the view, an arrow at the screen's
/// edge on the target's side turns towards it. The quest arrows grew out of it.
class TestNavi : public Behaviour<TestNavi> {
public:
  Ref<Object> indicator;        // the arrow's template
  Ref<Object> indicatorCanvas;  // its parent
  Ref<Object> player;           // the arrow points from here
  Ref<Object> instance;         // the arrow made from the template
  Ref<Camera> camera;           // the battle's camera when unset
  float defaultAngle = 0;       // degrees between straight up and the screen's diagonal
  std::string band;             // the screen edge the arrow stands on: "up", "right", "left" or "down"

  void OnFirstFrame() override;
  void OnFrame() override;

  /// Where the arrow stands for a target outside the view, in the view's units (0..1, y up), and its edge.
  struct Placement {
    glm::vec2 anchor;
    const char* band;
  };
  static Placement Place(float degrees, glm::vec2 fromCentre, float defaultAngle);

private:
  Camera* View();
};

}  // namespace ember::prototype
