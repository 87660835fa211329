#pragma once
#include <functional>
#include <vector>

#include "engine/scene/World.h"

namespace ember {

/// The boss-death hook on a boss's visual: the enemy raises it when the boss dies, and the stage wiring binds
/// it to the middle-boss or final-boss end of the timeline. Callbacks hold handles, never raw pointers.
class EventContent : public Behaviour<EventContent> {
public:
  std::vector<std::function<void()>> eventAction;

  void Raise() const {
    const auto actions = eventAction;  // a hook may rebind the list
    for (const auto& action : actions) action();
  }
};

/// Marks the attack effect on an enemy's visual: its first child, switched on at each contact attack.
class EnemyAttack : public Behaviour<EnemyAttack> {};

/// Marks the one object that holds the boss HP slider, active or not.
class BossHPBar : public Behaviour<BossHPBar> {};

}  // namespace ember
