/*
 * Moves a clock along and shows everything at the new time. OnFrame hands the frame's delta to
 * Advance, which cuts it at the timeline's end and calls Evaluate for each step; Evaluate sets
 * switches, then poses clips and fires their events, then fires moments. eventsFrom_ is the open
 * lower end of the next event window, and plays_ changes on each Play and effective Stop, so that
 * a running Evaluate notices when a callback ended or restarted it.
 */
#include "engine/animation/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/Operations.h"
#include "engine/scene/World.h"

namespace ember {
namespace {
// Event windows leave out their lower end, so a window from JustBefore(0) still fires a moment at
// 0, while one from 0 would not.
double JustBefore(double time) { return std::nextafter(time, -std::numeric_limits<double>::infinity()); }
}  // namespace

Timeline& Timeline::AddClip(std::string path, std::shared_ptr<const AnimationClip> clip, float start, float length,
                            float clipSpeed) {
  clipSpeed = clipSpeed > 0 ? clipSpeed : 1;
  // Uses the corrected speed, so the division is by a positive number: a 3 second clip at speed 2
  // takes 1.5 seconds.
  if (length <= 0) length = clip->Length() / clipSpeed;
  clips_.push_back({std::move(path), std::move(clip), start, length, clipSpeed});
  Grow(start + length);
  return *this;
}

Timeline& Timeline::AddActive(std::string path, float from, float to) {
  switches_.push_back({std::move(path), from, to});
  Grow(to);
  return *this;
}

Timeline& Timeline::AddEvent(float time, std::string operation, std::string path) {
  Moment moment{time, std::move(operation), std::move(path), nullptr};
  // upper_bound places it after moments of the same time, so equal times fire in the order added.
  auto at =
      std::upper_bound(moments_.begin(), moments_.end(), time, [](float t, const Moment& m) { return t < m.time; });
  moments_.insert(at, std::move(moment));
  Grow(time);
  return *this;
}

Timeline& Timeline::AddCall(float time, std::function<void()> call) {
  Moment moment{time, {}, {}, std::move(call)};
  auto at =
      std::upper_bound(moments_.begin(), moments_.end(), time, [](float t, const Moment& m) { return t < m.time; });
  moments_.insert(at, std::move(moment));
  Grow(time);
  return *this;
}

Timeline& Timeline::SetDuration(float seconds) {
  Grow(seconds);
  return *this;
}

Object* Timeline::Target(const std::string& path) const { return path.empty() ? &Owner() : Owner().Find(path); }

void Timeline::Play() {
  ++plays_;
  playing_ = true;
  paused_ = false;
  time_ = 0;
  eventsFrom_ = JustBefore(0);
  // Shows the opening poses only; events at 0 wait for the first Advance.
  Evaluate(eventsFrom_, false);
}

void Timeline::Stop() {
  if (!playing_) return;
  // Cleared before the listeners run, so one that calls Stop returns at once and one that calls
  // Play keeps its new run.
  playing_ = false;
  ++plays_;
  TellStopped();
}

void Timeline::SetTime(float seconds) {
  time_ = std::clamp(double(seconds), 0.0, double(duration_));
  eventsFrom_ = time_;
  // Starting just below time_ lets a clip that ends exactly here still land its last pose.
  Evaluate(JustBefore(time_), false);
}

void Timeline::TellStopped() {
  // The index and the size read anew survive growth of the vector; listeners added meanwhile are
  // told in this same round.
  for (size_t i = 0; i < stopped_.size(); ++i) {
    auto listener = stopped_[i];  // a listener may add listeners
    try {
      listener();
    } catch (const std::exception& error) {
      Errors::Report(std::string("timeline stopped on ") + Owner().Name() + ": " + error.what());
    }
  }
}

bool Timeline::Evaluate(double from, bool withEvents) {
  const uint64_t play = plays_;
  auto stillPlaying = [&] { return plays_ == play; };
  for (const Switch& item : switches_)
    if (Object* target = Target(item.path)) {
      // Half open, so of two switches meeting at 2 seconds the first is off and the second on at
      // 2.
      const bool on = time_ >= item.from && time_ < item.to;
      if (target->ActiveSelf() != on) target->SetActive(on);
    }
  for (const ClipEntry& entry : clips_) {
    const double end = entry.start + entry.length;
    // Touched when the stretch of play overlaps the clip's, so its last pose lands even when a frame jumps
    // over its end.
    if (time_ < entry.start || from >= end) continue;
    Object* target = Target(entry.path);
    if (!target) continue;
    // Timeline time to clip time, held at the clip's end: with start 1, length 2 and speed 2, t =
    // 5 gives (3 - 1) * 2 = 4.
    auto local = [&](double t) { return (std::min(t, end) - entry.start) * entry.speed; };
    const double at = local(time_);
    const double length = entry.clip->Length();
    double pose = at;
    if (entry.clip->Loops() && length > 0) {
      pose = std::fmod(at, length);
      // A whole number of laps shows the end, not the start: for a loop of length 2, at = 5 gives
      // 1, but at = 4 gives 2.
      if (pose == 0 && at > 0) pose = length;
    }
    entry.clip->Apply(*target, float(pose));
    if (!withEvents) continue;
    // Clip events go to the clip's own target.
    bool go = true;
    entry.clip->EventsBetween(from < entry.start ? JustBefore(0) : local(from), at, [&](const ClipEvent& event) {
      Object* receiver = event.path.empty() ? target : target->Find(event.path);
      if (receiver) Operations::Call(*receiver, event.operation);
      go = stillPlaying();
      return go;
    });
    if (!go) return false;
  }
  if (!withEvents) return true;
  for (size_t i = 0; i < moments_.size(); ++i) {
    // Copied because a call may add moments, which can move the vector's storage while the call
    // runs.
    const Moment moment = moments_[i];
    if (moment.time <= from || moment.time > time_) continue;
    if (moment.call) {
      try {
        moment.call();
      } catch (const std::exception& error) {
        Errors::Report(std::string("timeline call on ") + Owner().Name() + ": " + error.what());
      }
    } else if (Object* target = Target(moment.path)) {
      Operations::Call(*target, moment.operation);
    }
    if (!stillPlaying()) return false;
  }
  return true;
}

void Timeline::Advance(float seconds) {
  if (!playing_ || paused_) return;
  const double moved = double(seconds) * double(std::max(speed, 0.0f));
  if (moved <= 0) return;
  double left = moved;
  // A looping timeline may pass its end more than once in a long stretch; each lap is played out in turn.
  for (int lap = 0; lap < 1000 && left > 0; ++lap) {
    const double room = double(duration_) - time_;
    // With duration 2, time_ 1.5 and 1 second to move, the first lap takes 0.5 to reach the end
    // and a loop spends the other 0.5 from 0.
    const double step = std::min(left, std::max(room, 0.0));
    left -= step;
    time_ += step;
    const double from = eventsFrom_;
    // Set before Evaluate, so that a callback's own Play or SetTime is not overwritten afterwards.
    eventsFrom_ = time_;
    if (!Evaluate(from, true)) return;  // an event stopped or restarted it
    if (time_ < duration_) return;
    switch (wrap) {
      // Still counts as playing; later frames step by 0 with an empty event window.
      case Wrap::Hold: return;
      case Wrap::Stop: Stop(); return;
      case Wrap::Loop:
        // Without length no lap would use up any of `left`.
        if (duration_ <= 0) return;
        time_ = 0;
        eventsFrom_ = JustBefore(0);
        break;
    }
  }
}

void Timeline::OnEnable() {
  if (playOnEnable) Play();
}

void Timeline::OnFrame() {
  const ember::Time& clock = GetWorld().GetTime();
  Advance(unscaledTime ? clock.unscaledDelta : clock.delta);
}

}  // namespace ember
