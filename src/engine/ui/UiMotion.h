#pragma once
#include <algorithm>

namespace ember {

/// A critically damped spring from `current` towards `target` over about `smoothTime` seconds: the
/// ease that scrolled lists and pages settle with. `speed` carries over from frame to frame.
inline float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  return target + (change + temp) * decay;
}

}  // namespace ember
