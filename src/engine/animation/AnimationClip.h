#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "platform/Color.h"

namespace ember {

class Object;

/// A named point of a clip at which an operation is called (see Operations) on the animated object, or on
/// the child at `path`. Boss attacks strike, and effects end, at these.
struct ClipEvent {
  float time = 0;
  std::string operation;
  std::string path;
};

/// A keyed animation of an object and its named children: moves, turns, squashes, tints, switches children
/// on and off, swaps sprite frames, and calls operations at set times. Clips are shared, unchanging data
/// built once in code; an Animator or a Timeline plays them.
class AnimationClip {
public:
  explicit AnimationClip(std::string name = {}, bool loop = false) : name_(std::move(name)), loop_(loop) {}

  const std::string& Name() const { return name_; }
  bool Loops() const { return loop_; }
  /// The latest key or event, unless set longer.
  float Length() const { return length_; }
  AnimationClip& SetLength(float seconds);

  // Tracks on the object at `path` below the animated one ("" for itself); each returns the clip to chain.
  AnimationClip& Position(std::string path, std::vector<Key<glm::vec2>> keys, Ease ease = Ease::Linear);
  AnimationClip& Scale(std::string path, std::vector<Key<glm::vec2>> keys, Ease ease = Ease::Linear);
  AnimationClip& Rotation(std::string path, std::vector<Key<float>> keys, Ease ease = Ease::Linear);
  AnimationClip& Active(std::string path, std::vector<Key<bool>> keys);
  /// The tint and opacity of the object's SpriteRenderer.
  AnimationClip& Tint(std::string path, std::vector<Key<platform::Color>> keys, Ease ease = Ease::Linear);
  AnimationClip& Opacity(std::string path, std::vector<Key<float>> keys, Ease ease = Ease::Linear);
  /// The picture of the object's SpriteRenderer, by name.
  AnimationClip& Frames(std::string path, std::vector<Key<std::string>> keys);
  /// Any other value: `apply` writes it to the target object.
  template <class T>
  AnimationClip& Track(std::string path, std::vector<Key<T>> keys, std::function<void(Object&, const T&)> apply,
                       Ease ease = Ease::Linear) {
    Curve<T> curve(std::move(keys), ease);
    Grow(curve.Length());
    tracks_.push_back({std::move(path), [curve = std::move(curve), apply = std::move(apply)](Object& target, float t) {
                         apply(target, curve.Sample(t));
                       }});
    return *this;
  }
  AnimationClip& Event(float time, std::string operation, std::string path = {});

  /// Writes the pose at `time` (seconds into the clip) onto `root` and its children. Missing children are
  /// skipped: a clip may serve figures that lack a part.
  void Apply(Object& root, float time) const;
  const std::vector<ClipEvent>& Events() const { return events_; }
  /// Every picture that the clip's frame tracks show, for checking the content's references.
  const std::vector<std::string>& FrameNames() const { return frameNames_; }
  /// Calls `fire` for each event met when play moves on from `from` (exclusive) to `to` (inclusive) seconds,
  /// counting every lap of a looping clip, in order and each exactly once however long the stretch. Play
  /// that starts below 0 meets the events at 0. `fire` returns false to stop early.
  void EventsBetween(double from, double to, const std::function<bool(const ClipEvent&)>& fire) const;

private:
  struct TrackEntry {
    std::string path;
    std::function<void(Object&, float)> apply;
  };
  void Grow(float time);

  std::string name_;
  bool loop_ = false;
  float length_ = 0;
  std::vector<TrackEntry> tracks_;
  std::vector<ClipEvent> events_;  // sorted by time
  std::vector<std::string> frameNames_;
};

}  // namespace ember
