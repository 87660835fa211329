#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace ember {

/// Plays one of its object's clips, by state name, on the frame clock: walking, attacking, dying. It needs
/// no display, since the events of its clips carry the game (a boss's strike lands at its clip's event).
/// A clip that loops plays until another is played; one that does not stops on its last pose, finished.
class Animator : public Behaviour<Animator> {
public:
  float speed = 1;  // below 0 counts as 0
  bool unscaledTime = false;
  /// Played when the animator is switched on with no state playing.
  std::string defaultState;

  void AddState(std::string name, std::shared_ptr<const AnimationClip> clip);
  void AddState(std::shared_ptr<const AnimationClip> clip) {
    std::string name = clip->Name();
    AddState(std::move(name), std::move(clip));
  }
  bool HasState(std::string_view name) const { return states_.find(name) != states_.end(); }
  const std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>& States() const { return states_; }

  /// Plays a state from `normalizedTime` of its length (0 the start, 1 the end), and writes that pose at
  /// once. Playing the state that plays restarts it. An unknown state is reported and changes nothing.
  void Play(std::string_view state, float normalizedTime = 0);
  /// The current state from its start.
  void Restart();
  /// Writes the current state's pose at `seconds` and goes on from there, without calling the events on
  /// the way.
  void Sample(float seconds);
  /// Moves play on by `seconds` of its clock (times speed): the pose, then the events passed.
  void Advance(float seconds);

  const std::string& CurrentState() const { return state_; }
  const AnimationClip* CurrentClip() const { return clip_.get(); }
  /// Seconds since the state started, laps included.
  double Time() const { return time_; }
  /// Time over the clip's length: laps count whole, so 2.5 is half-way through the third lap.
  float NormalizedTime() const;
  bool IsPlaying() const { return clip_ && !finished_; }
  /// A state that does not loop has reached its end.
  bool IsFinished() const { return finished_; }

  void OnEnable() override;
  void OnFrame() override;

private:
  void ApplyPose();

  std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> states_;
  std::string state_;
  std::shared_ptr<const AnimationClip> clip_;
  double time_ = 0;
  double eventsFrom_ = 0;  // events after this time are still to come
  bool finished_ = false;
  uint64_t plays_ = 0;  // grows at every play, so that an event that starts another stops the old one's
};

}  // namespace ember
