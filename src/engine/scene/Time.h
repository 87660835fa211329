#pragma once
#include <cstdint>

namespace ember {

/// The game's clocks. Frames are a fixed 1/60 s; physics steps are 1/50 s of scaled time.
/// Inside a step, `delta` is the step. At time scale 0 frames run with 0 and steps stop.
struct Time {
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr float kStep = 1.0f / 50.0f;

  float scale = 1;  // survives scene loads
  float delta = 0;  // scaled time of this frame, or of this step inside one
  float unscaledDelta = 0;
  double now = 0;  // scaled time since start
  double unscaledNow = 0;
  double stepNow = 0;   // scaled time of the physics clock
  float stepAlpha = 0;  // how far drawing is between the last step and the next
  uint64_t frame = 0;
  uint64_t step = 0;
  bool inStep = false;
};

}  // namespace ember
