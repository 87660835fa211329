#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace ember {

/// A cut-scene: clips laid out in time on the objects below the timeline's own, children switched on for a
/// stretch, and operations or calls at set moments, all played together on the frame clock. When it ends,
/// or is stopped while playing, it tells its listeners, so the story can move on.
class Timeline : public Behaviour<Timeline> {
public:
  /// What happens at the end: stop (and tell the listeners), hold the last moment, or play again.
  enum class Wrap { Stop, Hold, Loop };

  Wrap wrap = Wrap::Stop;
  bool playOnEnable = false;
  bool unscaledTime = false;
  float speed = 1;

  /// Plays `clip` on the object at `path` ("" for the timeline's own) from `start` seconds, for `length`
  /// seconds of the timeline (0: the clip once at `clipSpeed`). After its stretch the last pose holds.
  Timeline& AddClip(std::string path, std::shared_ptr<const AnimationClip> clip, float start, float length = 0,
                    float clipSpeed = 1);
  /// The object at `path` is on from `from` up to `to` seconds while the timeline plays, and off otherwise.
  Timeline& AddActive(std::string path, float from, float to);
  Timeline& AddEvent(float time, std::string operation, std::string path = {});
  /// A call of code at a moment. Hold a Ref in it, never `this` of a component.
  Timeline& AddCall(float time, std::function<void()> call);
  /// Longer than its last clip, switch or event, when set so.
  Timeline& SetDuration(float seconds);
  float Duration() const { return duration_; }
  /// Each clip laid out, in the order added.
  std::vector<const AnimationClip*> Clips() const {
    std::vector<const AnimationClip*> clips;
    for (const ClipEntry& entry : clips_) clips.push_back(entry.clip.get());
    return clips;
  }

  /// Plays from the start.
  void Play();
  /// Ends the playing and tells the listeners; nothing when it is not playing.
  void Stop();
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  bool IsPlaying() const { return playing_; }
  bool IsPaused() const { return paused_; }
  double Time() const { return time_; }
  /// Shows the moment `seconds` into the timeline, without the events on the way, and plays on from there.
  void SetTime(float seconds);
  /// Told when the timeline stops, at its end or by Stop.
  void OnStopped(std::function<void()> listener) { stopped_.push_back(std::move(listener)); }
  /// Moves play on by `seconds` of its clock (times speed).
  void Advance(float seconds);

  void OnEnable() override;
  void OnFrame() override;

private:
  struct ClipEntry {
    std::string path;
    std::shared_ptr<const AnimationClip> clip;
    float start, length, speed;
  };
  struct Switch {
    std::string path;
    float from, to;
  };
  struct Moment {
    float time;
    std::string operation;
    std::string path;
    std::function<void()> call;
  };
  Object* Target(const std::string& path) const;
  /// Poses and switches at `time_`, then the events after `from` up to it. False when an event stopped or
  /// restarted the timeline.
  bool Evaluate(double from, bool withEvents);
  void Grow(float time) { duration_ = std::max(duration_, time); }
  void TellStopped();

  std::vector<ClipEntry> clips_;
  std::vector<Switch> switches_;
  std::vector<Moment> moments_;  // sorted by time
  std::vector<std::function<void()>> stopped_;
  float duration_ = 0;
  double time_ = 0;
  double eventsFrom_ = 0;
  bool playing_ = false;
  bool paused_ = false;
  uint64_t plays_ = 0;
};

}  // namespace ember
