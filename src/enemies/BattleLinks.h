#pragma once
#include <cstdint>
#include <glm/vec2.hpp>

#include "battle/StageData.h"
#include "engine/scene/World.h"
#include "platform/Color.h"

namespace ember {

class Enemy;

// What the enemies and weapons need of the battle around them. The battle's own components implement these
// (the member, the pick-up pool, the damage numbers, the head-up display, the battle controller and the
// quests); each is optional, and without one the enemies skip that part.

/// A team member as enemies, bullets and the safe zone see it.
class EnemyTarget {
public:
  virtual ~EnemyTarget() = default;
  /// The common entry through which enemies hurt a member; armour and death are the member's.
  virtual void TakeDamage(int damage) = 0;
  virtual int MaxHp() const = 0;
  /// Only heroes are hurt outside the safe zone.
  virtual bool IsHero() const { return true; }
  /// The warning effect while the member stands outside the safe zone.
  virtual void ShowRestrictedArea(bool shown) { (void)shown; }
};

/// The kinds of pick-up a drop can place.
enum class DropKind { Box = 0, Coin = 1, Diamond = 2, Empty = 3, HealthPickup = 4, Magnet = 5, Gold50 = 6 };

/// The battle's pool of pick-ups.
class DropPlacer {
public:
  virtual ~DropPlacer() = default;
  virtual void UsePickUpObject(glm::vec2 position, DropKind kind) = 0;
};

/// The floating damage numbers.
class DamageNumbers {
public:
  virtual ~DamageNumbers() = default;
  virtual void PostMessage(glm::vec2 position, int damage, bool isMonsterDamage, bool isCritical,
                           platform::Color color) = 0;
};

/// The head-up display's enemy counters and boss banner.
class EnemyCounterDisplay {
public:
  virtual ~EnemyCounterDisplay() = default;
  virtual void SetEnermy(int slain) = 0;
  virtual void SetNowEnermy(int alive) = 0;
  virtual void EnableMessage_Boss(bool shown) = 0;
};

/// The battle controller's state that enemies and weapons read.
class EnemyBattleState {
public:
  virtual ~EnemyBattleState() = default;
  virtual bool IsNowRush() const = 0;
  /// False once the last member has fallen: from then on no enemy takes damage.
  virtual bool IsPlayerMoveEnabled() const = 0;
  /// The joystick handle's direction; shots without a target fly along its negative.
  virtual glm::vec2 AttackWeaponDir() const = 0;
  /// The mode, the stage clock and the infinite clock, for the stat formulas.
  virtual StageMoment Moment() const = 0;
  /// Where the stage started: the safe zone grows back round it after a boss.
  virtual glm::vec2 QuestCentre() const { return {0, 0}; }
};

/// A quest that spawned an enemy under its own object hears of the enemy's death. `byDamageZone` tells the
/// first-generation quests, which react only to kills by damage zones.
class EnemyDeathListener {
public:
  virtual ~EnemyDeathListener() = default;
  virtual void OnEnemyDied(Enemy& enemy, bool byDamageZone) = 0;
};

/// Whom the enemies chase while a quest runs: the character it escorts or the building it defends, or
/// nullptr to chase the member the camera follows.
class QuestChase {
public:
  virtual ~QuestChase() = default;
  virtual Object* ChaseTarget() const = 0;
};

/// Finds one of the battle's parts in the world and keeps it until it is destroyed. A miss is not searched
/// again within the same frame and step, so a battle without the part does not walk the tree at every hit.
template <class T>
T* BattleLink(World& world) {
  static Ref<T> cached;
  static const World* missedIn = nullptr;
  static uint64_t missedFrame = 0, missedStep = 0;
  if (T* found = cached.Get()) return found;
  const Time& time = world.GetTime();
  if (missedIn == &world && missedFrame == time.frame && missedStep == time.step) return nullptr;
  cached = world.FindObjectOfType<T>(true);
  if (!cached) {
    missedIn = &world;
    missedFrame = time.frame;
    missedStep = time.step;
  }
  return cached.Get();
}

/// The game mode, or missions outside a battle.
inline int BattleMode(World& world) {
  EnemyBattleState* state = BattleLink<EnemyBattleState>(world);
  return state ? state->Moment().gameMode : game_mode::kMission;
}

}  // namespace ember
