#pragma once

#include "engine/scene/World.h"

namespace ember {

class EnemyWaves;

/// The boss-death hook on a boss's visual: the enemy calls it when the boss dies, and it ends the middle-boss
/// or the final-boss phase, whichever the boss's template binds it to.
class EventContent : public Behaviour<EventContent> {
public:
  enum class Hook { None, MiddleBoss, FinalBoss };

  Ref<EnemyWaves> enemiesManager;
  Hook eventAction = Hook::None;

  void OnCreate() override;
  /// Called by the enemy at its boss's death.
  void Invoke();
  void EndMiddleBoss();
  void EndFinalBoss();
};

}  // namespace ember
