#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace ember {

class Animator;

/// Holds its animation still until an event starts it and stops it again at another: the designers bind
/// CallStartEvent and CallEndEvent to the animation's frames and hang what should follow on the two lists.
class AnimationEventCall : public Behaviour<AnimationEventCall> {
public:
  using Event = std::vector<std::function<void()>>;

  Ref<Animator> animator;
  float animSpeed = 1;
  Event startEvent;
  Event endEvent;

  void OnCreate() override;
  void OnFirstFrame() override;
  void CallStartEvent();
  void CallEndEvent();
  /// The king's voice of the intro run.
  void PlayKingSoundStart();

private:
  static void Raise(const Event& event);
};

}  // namespace ember
