/*
 * Builds keyed clips and plays them back onto objects. The track builders all end in Track, which
 * pairs a curve with a small function that writes the sampled value to its target. Apply writes
 * the pose for one moment, while EventsBetween separately reports the events crossed in a stretch
 * of time, so a caller can pose without firing anything.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace ember {
namespace {
// A stretch of play can pass a short looping clip many times; past this many laps the rest are skipped,
// so a clip played absurdly fast cannot stall the frame.
constexpr double kMostLaps = 1000;
}  // namespace

AnimationClip& AnimationClip::SetLength(float seconds) {
  // Length only grows: with a last key at 2 s, SetLength(1) leaves it at 2.
  length_ = std::max(length_, seconds);
  return *this;
}

void AnimationClip::Grow(float time) { length_ = std::max(length_, time); }

AnimationClip& AnimationClip::Position(std::string path, std::vector<Key<glm::vec2>> keys, Ease ease) {
  return Track<glm::vec2>(
      std::move(path), std::move(keys), [](Object& target, const glm::vec2& value) { target.SetLocalPosition(value); },
      ease);
}

AnimationClip& AnimationClip::Scale(std::string path, std::vector<Key<glm::vec2>> keys, Ease ease) {
  return Track<glm::vec2>(
      std::move(path), std::move(keys), [](Object& target, const glm::vec2& value) { target.SetLocalScale(value); },
      ease);
}

AnimationClip& AnimationClip::Rotation(std::string path, std::vector<Key<float>> keys, Ease ease) {
  return Track<float>(
      std::move(path), std::move(keys), [](Object& target, const float& value) { target.SetLocalRotation(value); },
      ease);
}

AnimationClip& AnimationClip::Active(std::string path, std::vector<Key<bool>> keys) {
  return Track<bool>(
      std::move(path), std::move(keys),
      [](Object& target, const bool& value) {
        // Apply runs this for each pose, so SetActive is called only on a real change.
        if (target.ActiveSelf() != value) target.SetActive(value);
      },
      Ease::Step);
}

AnimationClip& AnimationClip::Tint(std::string path, std::vector<Key<platform::Color>> keys, Ease ease) {
  return Track<platform::Color>(
      std::move(path), std::move(keys),
      [](Object& target, const platform::Color& value) {
        if (auto* sprite = target.Get<SpriteRenderer>()) sprite->tint = value;
      },
      ease);
}

AnimationClip& AnimationClip::Opacity(std::string path, std::vector<Key<float>> keys, Ease ease) {
  return Track<float>(
      std::move(path), std::move(keys),
      [](Object& target, const float& value) {
        if (auto* sprite = target.Get<SpriteRenderer>()) sprite->opacity = value;
      },
      ease);
}

AnimationClip& AnimationClip::Frames(std::string path, std::vector<Key<std::string>> keys) {
  // The names are copied before the keys are moved into the track below.
  for (const Key<std::string>& key : keys) frameNames_.push_back(key.value);
  return Track<std::string>(
      std::move(path), std::move(keys),
      [](Object& target, const std::string& value) {
        if (auto* sprite = target.Get<SpriteRenderer>()) sprite->sprite = value;
      },
      Ease::Step);
}

AnimationClip& AnimationClip::Event(float time, std::string operation, std::string path) {
  ClipEvent event{std::max(time, 0.0f), std::move(operation), std::move(path)};
  // The search finds the place after events of equal time, so those fire in the order they were
  // added.
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const ClipEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
  Grow(time);
  return *this;
}

void AnimationClip::Apply(Object& root, float time) const {
  // Tracks run in the order they were added, so of two that write the same value the later one
  // wins.
  for (const TrackEntry& track : tracks_) {
    Object* target = track.path.empty() ? &root : root.Find(track.path);
    if (target && !target->IsPendingDestroy()) track.apply(*target, time);
  }
}

void AnimationClip::EventsBetween(double from, double to, const std::function<bool(const ClipEvent&)>& fire) const {
  if (events_.empty() || to <= from) return;
  // A looping clip of zero length also takes this single pass, as the lap arithmetic below divides
  // by the length.
  if (!loop_ || length_ <= 0) {
    for (const ClipEvent& event : events_)
      if (event.time > from && event.time <= to)
        if (!fire(event)) return;
    return;
  }
  // Lap by lap: an event at the very end of a lap and one at the start of the next are both met, once each.
  const double firstLap = std::max(0.0, std::floor(from / length_));
  const double lastLap = std::min(std::floor(to / length_), firstLap + kMostLaps);
  // With a length of 2 and events at 0 and 2, going from 1.5 to 2.5 covers laps 0 and 1: the end
  // event of lap 0 and the start event of lap 1 both fall at 2, and each fires once.
  for (double lap = firstLap; lap <= lastLap; ++lap) {
    for (const ClipEvent& event : events_) {
      const double at = lap * length_ + event.time;
      if (at > from && at <= to)
        if (!fire(event)) return;
    }
  }
}

}  // namespace ember
