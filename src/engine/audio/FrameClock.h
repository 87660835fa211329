#pragma once
#include "engine/scene/World.h"
#include "platform/Clock.h"

namespace ember {

/// The game's own time as the platform's clock: sound lengths then follow the frames, so a clip plays out
/// the same whether the game runs in real time or faster in a test.
class FrameClock final : public platform::Clock {
public:
  explicit FrameClock(const World& world) : world_(world) {}
  TimePoint Now() const override {
    return TimePoint{} +
           std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(world_.GetTime().unscaledNow));
  }

private:
  const World& world_;
};

}  // namespace ember
