#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>

#include "battle/NormalMonsStat.h"
#include "enemies/EnemyStats.h"
#include "enemies/IDamageable.h"
#include "engine/scene/World.h"

namespace ember {

class Animator;
class Character;
class Body;
class EnemyTarget;
class EscapeGoblin;
class SpriteRenderer;

/// One enemy on the field: a pooled normal enemy, a dragon, a boss, a minion or a quest object. It carries
/// this life's stats and kind, chases the member the camera follows, hurts members by contact, and is what
/// weapons damage and kill. Its look is a copy of its kind's template made by the spawner for each life;
/// the enemy object itself (body, capsule, drop table, marker) is reused from the pool.
class Enemy : public Behaviour<Enemy>, public IDamageable {
public:
  enum class EnemyType {
    NoneType = 0,
    Normal = 1,
    Boss = 2,
    Obstacle = 3,
    Creature = 4,
    CreatureBoss = 5,
    Glider = 6,
    Boomer = 7,
    EnemyPlayer = 8,
    Cow = 9,
  };

  int maxHp = 0;  // HP at the start of the life, after the leader's debuffs
  Ref<Object> targetObject;
  Ref<Body> rgdbd2d;
  EnemyStats stats;
  float curentWaitingAttackTime = 0;
  float attackTime = 1;  // the contact attack's period, and the rocket and meteor gates'
  bool isPossibleAttack = true;
  bool isMeteorAttack = false;
  bool isRocketAttack = false;
  float currentPossibleMeteorDamageTime = 0;
  float currentPossibleRocketDamageTime = 0;
  Ref<SpriteRenderer> enemySpriteRenderer;
  Ref<Animator> animator;
  Ref<Object> visual;  // this life's look
  platform::Color hitColor{1, 0.35f, 0.35f, 1};
  float hitColorTimer = 0;
  float currentSpeed = 0;
  bool isShooting = false;
  bool isInTornado = false;
  bool isCanMove = true;
  Ref<Character> enemyPlayer;      // the opponent mode's hitbox passes its hits to this character
  Ref<EscapeGoblin> escapeGoblin;  // the cow mode's goblin flees when it is hit
  EnemyType enemyTypeState = EnemyType::Normal;
  int shootDamage = 0;
  glm::vec2 direction{0, 0};  // flight or chase direction, unit length
  bool isCritical = false;    // the next damage number shows as critical
  std::string hitSound = "hit";
  std::string monKillSound = "enemy_death";
  std::string boss_DeadSound = "explosion";
  bool isBoss13 = false;      // holds its HP at its shield minions' thresholds
  bool isInvincible = false;  // has a shield, which may be up or down

  static constexpr float kHitTintSeconds = 0.2f;

  void SetTarget(Object* target) { targetObject = target; }
  void SetNormalMonsStats(const NormalMonsStat& normalMons);
  void SetBossMonsStats(const NormalMonsStat& normalMons);
  void UpdateStatsForProgress(float) {}
  /// This life's look, made by the spawner as a child at the enemy's origin.
  void SetVisual(Object& look);
  /// Makes a copy of a look template this life's look: a child at the enemy's origin, switched on.
  Object& WearLook(const Object& lookTemplate);
  /// The first-frame step of a life: gates closed, the leader's debuffs, `maxHp`. Spawners call it once they
  /// have set stats and look; otherwise it runs before the life's first step, frame or hit.
  void StartLife();

  void InTornado();
  void OutTornado();
  void StopMoveSecond(float seconds);
  /// The contact attack on a member.
  void Attack(EnemyTarget& member);

  void TakeDamage(int damage) override { TakeDamage(damage, platform::Color::White()); }
  void TakeDamage(int damage, platform::Color damageColor);
  void TakeDamage(int damage, SpecialWeapon specialWeaponType, platform::Color damageColor) override;
  /// Kills the enemy: counts, drops, the boss hook, the quests, the puff.
  void Die() { Kill(false); }
  /// Takes the enemy off the field without a kill.
  void Disappear();

  /// What the enemy's attacks carry: its contact damage, or its shots' once a skill has taken that over.
  int Harm() const { return stats.damage != 0 ? stats.damage : shootDamage; }
  bool IsCounted() const;
  bool IsBossLike() const { return enemyTypeState == EnemyType::Boss || enemyTypeState == EnemyType::CreatureBoss; }
  /// Damage after defense: at least 1, and 0 while the enemy's shield is up.
  int DamageAfterDefense(int damage) const;
  /// Lives that have ended on this object. A pooled enemy's next life is a new enemy to whoever kept a
  /// reference to the old one.
  uint32_t EndedLives() const { return endedLives_; }

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnStep() override;
  void OnCollisionStay(Collider& other) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

private:
  void Kill(bool byDamageZone);
  void HoldAtThresholds();
  bool Resurrect(bool byDamageZone);
  void ShowHit(int dealt, platform::Color color);
  bool CanBeHurt() const;
  void TellGoblin();
  /// A hitbox of the opponent mode passes the hit on; whether it did.
  bool Relay(int dealt);
  /// Whether a guard the member carries takes this contact attack in its place.
  bool GuardedAgainst(EnemyTarget& member);
  void EndLife();
  void TickClocks(float deltaTime);
  Routine TornadoPush(int strength);
  static EnemyTarget* MemberOf(Collider& other);

  bool lifePending_ = true;
  uint32_t endedLives_ = 0;
  float tornadoStrength_ = 0;
};

}  // namespace ember
