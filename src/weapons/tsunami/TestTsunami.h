#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace ember {

class Camera;

/// A tester's check of the view the tsunami measures: markers on the view's four corners and a target moved to
/// its left edge, where the waves start. Nothing in the game calls it.
class TestTsunami : public Behaviour<TestTsunami> {
public:
  Ref<Object> target;
  Ref<Camera> camera_;
  float size_y_ = 0, size_x_ = 0;
  Ref<Object> leftTop_Imgae, leftBottom_Imgae, rightTop_Imgae, rightBottom_Imgae, height_Imgae, width_Imgae;

  float Left() const;
  float Right() const;
  float Bottom() const;
  float Top() const;
  float Width() const { return 2 * size_x_; }
  float Height() const { return 2 * size_y_; }

  /// Measures the view again, puts the corner markers on it and the target on its left edge.
  void MarkView();
  void TargetInit();
};

}  // namespace ember
