#pragma once

#include <chrono>

namespace ember::platform {

/// The one source of "now" for dates, cool-downs and sound timing. The game runs on a virtual clock in
/// tests and the playtest tool, so nothing may read the system time behind its back.
class Clock {
public:
  using TimePoint = std::chrono::system_clock::time_point;

  virtual ~Clock() = default;
  virtual TimePoint Now() const = 0;

  /// Now as seconds since the epoch, for timers that only compare differences.
  double Seconds() const { return std::chrono::duration<double>(Now().time_since_epoch()).count(); }
};

/// The computer's own clock.
class SystemClock final : public Clock {
public:
  TimePoint Now() const override { return std::chrono::system_clock::now(); }
};

/// A clock that moves only when told to: the same script then plays out the same at any speed.
class VirtualClock final : public Clock {
public:
  explicit VirtualClock(TimePoint start = TimePoint{}) : now_(start) {}

  TimePoint Now() const override { return now_; }
  void Set(TimePoint now) { now_ = now; }
  void Advance(double seconds) {
    now_ += std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(seconds));
  }

private:
  TimePoint now_;
};

}  // namespace ember::platform
