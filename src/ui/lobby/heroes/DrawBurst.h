#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace ember {

/// The flash behind something just won: a ring of rays that springs open and fades, and sparks that fly out
/// from the centre and fade, with a sound. Its object shows while it plays and hides after. It runs on
/// unscaled time, so it plays over a paused world too.
class DrawBurst : public Behaviour<DrawBurst> {
public:
  Ref<Image> rays;
  std::vector<Ref<Image>> sparks;
  std::string sound = "chest_open";
  float duration = 1.1f;
  /// How far the sparks fly, in reference units.
  float reach = 340;

  /// Shows the object and plays from the start, also over a burst that still plays.
  void Play();
  /// Hides the object at once.
  void Stop();
  bool IsPlaying() const { return time_ >= 0; }

  void OnFrame() override;

private:
  void Pose(float t);
  float time_ = -1;
};

}  // namespace ember
