#include "engine/animation/Animator.h"

#include <cmath>
#include <limits>
#include <set>

#include "engine/animation/Operations.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

namespace ember {
namespace {
// Once per clip and operation: a looping clip would repeat it every lap.
void WarnUnheard(const AnimationClip& clip, const ClipEvent& event) {
  static std::set<std::string> warned;
  if (warned.insert(clip.Name() + "/" + event.operation).second)
    platform::Log::Warning("clip {}: nothing takes the operation {}", clip.Name(), event.operation);
}
}  // namespace

void Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
  states_[std::move(name)] = std::move(clip);
}

void Animator::Play(std::string_view state, float normalizedTime) {
  auto found = states_.find(state);
  if (found == states_.end()) {
    Errors::Report("animator on " + Owner().Name() + " has no state " + std::string(state));
    return;
  }
  state_ = found->first;
  clip_ = found->second;
  ++plays_;
  time_ = double(std::max(normalizedTime, 0.0f)) * clip_->Length();
  if (!clip_->Loops()) time_ = std::min(time_, double(clip_->Length()));
  // The events at the starting time itself are still to come.
  eventsFrom_ = std::nextafter(time_, -std::numeric_limits<double>::infinity());
  finished_ = false;
  ApplyPose();
}

void Animator::Restart() {
  if (clip_) Play(state_);
}

void Animator::Sample(float seconds) {
  if (!clip_) return;
  time_ = std::max(0.0, double(seconds));
  if (!clip_->Loops()) time_ = std::min(time_, double(clip_->Length()));
  eventsFrom_ = time_;
  finished_ = !clip_->Loops() && time_ >= clip_->Length();
  ApplyPose();
}

float Animator::NormalizedTime() const {
  if (!clip_) return 0;
  if (clip_->Length() <= 0) return 1;
  return float(time_ / clip_->Length());
}

void Animator::ApplyPose() {
  if (!clip_) return;
  double at = time_;
  if (clip_->Loops() && clip_->Length() > 0) {
    at = std::fmod(time_, double(clip_->Length()));
    // The end of a lap shows the last pose, not the first of the next.
    if (at == 0 && time_ > 0) at = clip_->Length();
  }
  clip_->Apply(Owner(), float(at));
}

void Animator::Advance(float seconds) {
  if (!clip_ || finished_) return;
  const double moved = double(seconds) * double(std::max(speed, 0.0f));
  if (moved <= 0) return;
  time_ += moved;
  if (!clip_->Loops() && time_ >= clip_->Length()) {
    time_ = clip_->Length();
    finished_ = true;
  }
  ApplyPose();
  const double from = eventsFrom_;
  eventsFrom_ = time_;
  if (clip_->Events().empty()) return;  // most clips have none, and a crowd advances one each per frame
  // Hold the clip: an event may play another state and drop this one.
  const std::shared_ptr<const AnimationClip> clip = clip_;
  const uint64_t play = plays_;
  clip->EventsBetween(from, time_, [&](const ClipEvent& event) {
    Object* target = event.path.empty() ? &Owner() : Owner().Find(event.path);
    if (target && Operations::Call(*target, event.operation) == 0) WarnUnheard(*clip, event);
    // Stop once the event played another state, or switched this animator or its object off.
    return plays_ == play && IsActiveAndEnabled();
  });
}

void Animator::OnEnable() {
  if (!clip_ && !defaultState.empty()) Play(defaultState);
}

void Animator::OnFrame() {
  const ember::Time& clock = GetWorld().GetTime();
  Advance(unscaledTime ? clock.unscaledDelta : clock.delta);
}

}  // namespace ember
