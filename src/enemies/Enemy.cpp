/*
 * Carries an enemy through one life: stats and look are set, StartLife settles them once, and the
 * steps and frames then drive movement, attack clocks and tint. A hit passes the CanBeHurt check,
 * is reduced by defense, and may be relayed, held at a threshold or answered by a resurrection
 * before it kills. Kill and Disappear both finish in EndLife, apart from obstacles they destroy
 * directly, and EndLife either destroys the object or switches it off for reuse. Movement, tornado
 * and stun code share isCanMove, so whatever clears it relies on a later step to set it again.
 */
#include "enemies/Enemy.h"

#include <fmt/format.h>
#include <algorithm>
#include <glm/geometric.hpp>

#include "battle/Character.h"
#include "battle/EventContent.h"
#include "battle/GameManager.h"
#include "battle/HolderDPS.h"
#include "enemies/BattleLinks.h"
#include "enemies/DropOnDestroy.h"
#include "enemies/EffectSound.h"
#include "enemies/EnemiesManager.h"
#include "enemies/EnemyMarkers.h"
#include "enemies/skills/Boomer.h"
#include "enemies/skills/Boss13Minion.h"
#include "enemies/skills/BossSkill13.h"
#include "enemies/skills/EnemyShooting.h"
#include "enemies/skills/Invincible.h"
#include "enemies/skills/Resurrection.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/Numbers.h"
#include "quests/minigames/EscapeGoblin.h"

namespace ember {
namespace {

GameManager* Battle() { return GameManager::instance.Get(); }

// With no GameManager, time counts as running and CentreMember gives null, so callers need no
// check of their own for a battle.
bool TimeStopped() {
  GameManager* gm = Battle();
  return gm && gm->isTimeStop;
}

Object* CentreMember() {
  GameManager* gm = Battle();
  return gm ? gm->currentCenterCharacter.Get() : nullptr;
}

/// The member the camera follows, unless a quest sends every enemy after what it protects.
Object* ChaseTarget(World& world) {
  // A quest that is present but protects nothing at the moment returns null here, and the chase
  // falls back to the centre member.
  if (QuestChase* quest = BattleLink<QuestChase>(world))
    if (Object* protectedOne = quest->ChaseTarget()) return protectedOne;
  return CentreMember();
}

void ShowCounters(World& world) {
  GameManager* gm = Battle();
  if (!gm) return;
  if (auto* hud = BattleLink<EnemyCounterDisplay>(world)) {
    hud->SetEnermy(gm->slainedEnemyValue);
    hud->SetNowEnermy(gm->nowEnemyValue);
  }
}

}  // namespace

// Only HP and damage scale; defense and move speed stay as they were. Fractions are dropped: at
// progress 1.5, 5 HP becomes 7 and 3 damage becomes 4.
void EnemyStats::ApplyProgress(float progress) {
  hp = Truncate(float(hp) * progress);
  damage = Truncate(float(damage) * progress);
}

void Enemy::OnCreate() {
  rgdbd2d = Get<Body>();
  curentWaitingAttackTime = 0;
  // The contact gate starts open, so a new enemy can hurt on its first touch, while StartLife
  // closes the rocket and meteor gates.
  isPossibleAttack = true;
}

void Enemy::OnEnable() {
  isCanMove = !(enemyTypeState == EnemyType::Cow && BattleMode(GetWorld()) == game_mode::kCow);
  isInTornado = false;
  isShooting = false;
  shootDamage = 0;
  if (visual) animator = visual->GetInChildren<Animator>(true);
  // Arms StartLife for the life that begins with this switch-on. The work waits because a spawner
  // may set stats and look after enabling the object.
  lifePending_ = true;
}

void Enemy::StartLife() {
  // Lets the body run once per life, however many frames, steps and hits call it. Defense and HP
  // are scaled in place below, so a second run would apply the leader's debuffs twice.
  if (!lifePending_) return;
  lifePending_ = false;
  isMeteorAttack = isRocketAttack = false;
  currentPossibleMeteorDamageTime = currentPossibleRocketDamageTime = 0;
  isCritical = false;
  isCanMove = !(enemyTypeState == EnemyType::Cow && BattleMode(GetWorld()) == game_mode::kCow);
  isInTornado = false;
  if (visual) animator = visual->GetInChildren<Animator>(true);
  GameManager* gm = Battle();
  HolderDPS* holder = gm ? gm->Holder() : nullptr;
  if (DPS* sheet = holder ? holder->CurrentPlayerDps() : nullptr) {
    // The debuffed speed goes into currentSpeed and leaves stats.moveSpeed alone: speed 4 with a
    // debuff of 0.25 walks at 3.
    currentSpeed = stats.moveSpeed - stats.moveSpeed * sheet->plus_EnemySpeedDebuffPer;
    float defenseFactor = 1 - sheet->plus_DefensiveDebuffPer;
    if (defenseFactor < 0) defenseFactor = 0.01f;
    stats.defensive = Truncate(float(stats.defensive) * defenseFactor);
    const float hpFactor = 1 - sheet->plus_EnemyHpPer;
    // A living enemy never scales to 0 HP: at 0 no hit could kill it, since hits on 0 HP are ignored.
    const int scaled = hpFactor <= 0 ? 1 : Truncate(float(stats.hp) * hpFactor);
    stats.hp = stats.hp > 0 ? std::max(scaled, 1) : scaled;
  }
  // Taken after the debuffs, so the boss thresholds in HoldAtThresholds are shares of the HP this
  // life really starts with.
  maxHp = stats.hp;
  // The opponent mode's hitbox lives under the character it stands for and keeps 1 HP of its own.
  enemyPlayer.Reset();
  if (enemyTypeState == EnemyType::EnemyPlayer)
    if (Character* rival = Owner().GetInParent<Character>(true)) {
      // Links both ways: the hitbox finds the character to pass hits to, and the character finds
      // its hitbox. The 1 HP only keeps CanBeHurt true, since Relay returns before HP is
      // subtracted.
      enemyPlayer = *rival;
      rival->charEnemy = *this;
      stats.hp = maxHp = 1;
    }
}

// The debug text shows the stats as handed in, before StartLife applies the leader's debuffs.
void Enemy::SetNormalMonsStats(const NormalMonsStat& normalMons) {
  SetBossMonsStats(normalMons);
  if (EnemiesManager* manager = EnemiesManager::instance.Get())
    manager->monStatsText = fmt::format("{}\n{}\n{}", stats.damage, stats.defensive, stats.hp);
}

void Enemy::SetBossMonsStats(const NormalMonsStat& normalMons) {
  // Starts from a blank block so that nothing from the pooled object's previous life stays in
  // fields not set below.
  stats = EnemyStats{};
  stats.damage = normalMons.strikingPowe;
  stats.defensive = normalMons.defensivePower;
  stats.hp = normalMons.hp;
  // A negative speed becomes a crawl of 0.1, but exactly 0 is kept and means the enemy stands
  // still, because OnStep leaves early on it.
  stats.moveSpeed = normalMons.moveSpeed < 0 ? 0.1f : normalMons.moveSpeed;
}

void Enemy::SetVisual(Object& look) {
  visual = look;
  enemySpriteRenderer = look.GetInChildren<SpriteRenderer>();
  animator = look.GetInChildren<Animator>(true);
}

// The copy is switched on before SetVisual looks up its sprite and animator. The caller owns no
// cleanup: EndLife destroys the look, or the whole object for a boss.
Object& Enemy::WearLook(const Object& lookTemplate) {
  Object& look = GetWorld().Instantiate(lookTemplate, &Owner());
  look.SetLocalPosition({0, 0});
  look.SetActive(true);
  if (auto* sprite = look.GetInChildren<SpriteRenderer>()) sprite->sortingOrder = 1;
  SetVisual(look);
  return look;
}

// Kill and Disappear take exactly these kinds off nowEnemyValue. Whoever puts an enemy of such a
// kind on the field has to have added it, or the counter drifts.
bool Enemy::IsCounted() const {
  switch (enemyTypeState) {
    case EnemyType::Normal:
    case EnemyType::Boss:
    case EnemyType::Creature:
    case EnemyType::Glider:
    case EnemyType::Boomer: return true;
    default: return false;
  }
}

int Enemy::DamageAfterDefense(int damage) const {
  // The flag only says that a shield exists; the Invincible component decides whether it is up
  // now. The flag also spares ordinary enemies the child search.
  if (isInvincible)
    if (auto* shield = Owner().GetInChildren<Invincible>(true); shield && shield->isInvincible) return 0;
  // Damage 10 against defense 4 deals 6; damage 3 against defense 4 would be -1 and deals 1, so
  // high defense never makes an enemy immune.
  return std::max(damage - stats.defensive, 1);
}

void Enemy::TickClocks(float deltaTime) {
  auto tick = [&](float& clock, bool& ready) {
    // A gate opens on the tick after its clock has passed attackTime, not on the one that passes
    // it. With attackTime 1 and ticks of 0.25, the fifth tick reaches 1.25 and the sixth opens the
    // gate. The clock then rests until an attack or hit sets it back to 0.
    if (clock <= attackTime)
      clock += deltaTime;
    else
      ready = true;
  };
  tick(curentWaitingAttackTime, isPossibleAttack);
  tick(currentPossibleMeteorDamageTime, isMeteorAttack);
  tick(currentPossibleRocketDamageTime, isRocketAttack);
}

void Enemy::OnFrame() {
  // Comes first so that a life whose spawner did not call it is settled before its clocks and
  // speed are used.
  StartLife();
  if (enemyTypeState == EnemyType::EnemyPlayer) return;
  const float deltaTime = GetWorld().GetTime().delta;
  TickClocks(deltaTime);
  if (SpriteRenderer* sprite = enemySpriteRenderer.Get()) {
    if (enemyTypeState == EnemyType::Boomer) {
      // Rewritten each frame, so a Boomer stays green and the hit tint lasts no longer than until
      // its next frame.
      sprite->flash = {0, 1, 0, 1};
    } else if (sprite->flash != platform::Color::White()) {
      hitColorTimer += deltaTime;
      if (hitColorTimer >= kHitTintSeconds) sprite->flash = platform::Color::White();
    }
  }
  if (Animator* clip = animator.Get())
    clip->speed = IsBossLike() || (isCanMove && !TimeStopped() && !isShooting) ? 1.0f : 0.0f;
  // Moves the position directly, because OnStep holds the body's velocity at 0 while TornadoPush
  // keeps isCanMove false. The length test avoids normalizing a zero vector when the enemy stands
  // exactly on the centre.
  if (isInTornado) {
    if (Object* centre = CentreMember()) {
      const glm::vec2 away = Position() - centre->Position();
      if (glm::length(away) > 1e-5f) SetPosition(Position() + glm::normalize(away) * tornadoStrength_ * deltaTime);
    }
  }
}

void Enemy::OnStep() {
  StartLife();
  if (enemyTypeState == EnemyType::EnemyPlayer) return;
  // Read once: every enemy asks at every step.
  EnemyBattleState* state = BattleLink<EnemyBattleState>(GetWorld());
  const bool cowMode = state && state->Moment().gameMode == game_mode::kCow;
  if (cowMode && !targetObject) return;
  Body* body = rgdbd2d.Get();
  // Bosses go on walking through a time stop. For the others the velocity must be cleared, since a
  // body keeps the last one it was given.
  if (TimeStopped() && !IsBossLike()) {
    if (body && body->Type() != BodyType::Static) body->SetVelocity({0, 0});
    return;
  }
  // Leaves the body's velocity untouched, so code that sets currentSpeed to 0 has to stop the body
  // itself, as Resurrect does.
  if (currentSpeed == 0) return;
  // A Glider flies along the direction it was given and never turns towards a target.
  if (enemyTypeState == EnemyType::Glider) {
    if (body) body->SetVelocity(isCanMove ? direction * currentSpeed : glm::vec2{0, 0});
    return;
  }
  Object* target = cowMode ? targetObject.Get() : ChaseTarget(GetWorld());
  // Without a target the last direction stays in use. On top of the target the direction becomes
  // zero, which avoids a division by zero and stops the enemy there.
  if (target) {
    const glm::vec2 toward = target->Position() - Position();
    const float distance = glm::length(toward);
    direction = distance < 0.00001f ? glm::vec2{0, 0} : toward / distance;
  }
  if (!body || body->Type() == BodyType::Static) return;
  if (cowMode) {
    body->SetVelocity(isCanMove ? direction * currentSpeed : glm::vec2{0, 0});
    return;
  }
  // The rush factor goes on a local copy; on currentSpeed it would multiply again at every step.
  // Speed 2 becomes 3 during a rush.
  float speed = currentSpeed;
  if (state && state->IsNowRush()) speed *= 1.5f;
  body->SetVelocity(isCanMove && !isShooting ? direction * speed : glm::vec2{0, 0});
}

EnemyTarget* Enemy::MemberOf(Collider& other) {
  // A member's own solid body; weapon areas under a member are triggers and are not the member.
  if (other.IsTrigger()) return nullptr;
  return other.Owner().GetInParent<EnemyTarget>();
}

void Enemy::OnCollisionStay(Collider& other) {
  if (stats.damage <= 0 || enemyTypeState == EnemyType::Obstacle) return;
  if (EnemyTarget* member = MemberOf(other)) Attack(*member);
}

void Enemy::OnTriggerEnter(Collider& other) {
  if (stats.damage <= 0 || enemyTypeState == EnemyType::Obstacle) return;
  EnemyTarget* member = MemberOf(other);
  if (!member) return;
  // A Boomer does not strike by trigger: touching a member kills it, and Kill sets off its Boom.
  if (enemyTypeState == EnemyType::Boomer) {
    Die();
    return;
  }
  Attack(*member);
}

void Enemy::OnTriggerStay(Collider& other) {
  // Also catches a Boomer that already overlapped a member when its damage rose above 0, for which
  // OnTriggerEnter did nothing.
  if (enemyTypeState == EnemyType::Boomer && stats.damage > 0 && MemberOf(other)) Die();
}

void Enemy::Attack(EnemyTarget& member) {
  if (!isPossibleAttack || enemyTypeState == EnemyType::EnemyPlayer) return;
  if (TimeStopped() && IsBossLike()) return;
  // A guard takes away the damage only. The effect still shows and the clock still restarts, so a
  // guarded attack costs the enemy its full waiting time.
  if (!GuardedAgainst(member)) member.TakeDamage(std::max(stats.damage, shootDamage));
  // The attack effect is the first child of the look, marked as such; a look without children has none.
  if (Object* look = visual.Get(); look && look->ChildCount() > 0 && look->ChildAt(0).Get<EnemyAttack>())
    look->ChildAt(0).SetActive(true);
  curentWaitingAttackTime = 0;
  isPossibleAttack = false;
}

bool Enemy::GuardedAgainst(EnemyTarget& member) {
  auto* target = dynamic_cast<Component*>(&member);
  if (!target) return false;
  // Guards are asked in order and the first to accept ends the search, so one contact uses up at
  // most one guard.
  for (ContactGuard* guard : target->Owner().GetAllInChildren<ContactGuard>())
    if (guard->TakeContact(*this)) return true;
  return false;
}

bool Enemy::CanBeHurt() const {
  // Resurrect hides the enemy's children, so an enemy waiting to rise is refused here although it
  // has 1 HP.
  if (!visual || !visual->ActiveInHierarchy()) return false;
  if (auto* state = BattleLink<EnemyBattleState>(GetWorld()); state && !state->IsPlayerMoveEnabled()) return false;
  return stats.hp > 0;
}

void Enemy::ShowHit(int dealt, platform::Color color) {
  if (auto* numbers = BattleLink<DamageNumbers>(GetWorld()))
    numbers->PostMessage(Position(), dealt, true, isCritical, color);
  // The critical mark belongs to a single number and is cleared once that number has been posted.
  isCritical = false;
  if (SpriteRenderer* sprite = enemySpriteRenderer.Get()) sprite->flash = hitColor;
  hitColorTimer = 0;
}

void Enemy::TakeDamage(int damage, platform::Color damageColor) {
  StartLife();
  if (!CanBeHurt()) return;
  TellGoblin();
  const int dealt = DamageAfterDefense(damage);
  PlayEffectSound(hitSound);
  // For the opponent's hitbox the reduced damage goes to the character, and nothing below runs on
  // the hitbox itself.
  if (Relay(dealt)) return;
  stats.hp -= dealt;
  ShowHit(dealt, damageColor);
  // Must come before the death test: a hit that would take a shielded boss below 0 is first lifted
  // back to the threshold.
  HoldAtThresholds();
  if (stats.hp > 0) return;
  if (Resurrect(false)) return;
  Die();
}

void Enemy::HoldAtThresholds() {
  if (!isBoss13) return;
  auto* skill = Owner().GetInChildren<BossSkill13>(true);
  if (!skill) return;
  if (!skill->spawn1 && stats.hp < RoundHalfEven(0.9f * float(maxHp))) {
    stats.hp = RoundHalfEven(0.7f * float(maxHp));
    skill->Hp70();
  }
  // With maxHp 1000 and the first threshold already spent, a hit from 350 down to -50 leaves 300
  // and calls Hp30. Once spawn2 is set, HP falls freely.
  if (!skill->spawn2 && stats.hp < RoundHalfEven(0.3f * float(maxHp))) {
    stats.hp = RoundHalfEven(0.3f * float(maxHp));
    skill->Hp30();
  }
}

bool Enemy::Resurrect(bool byDamageZone) {
  auto* revive = Owner().GetInChildren<Resurrection>(true);
  if (!revive || !revive->isCanResurrection) return false;
  // Above 0, so the enemy counts as alive while it waits; with the speed at 0, OnStep leaves it in
  // place.
  stats.hp = 1;
  currentSpeed = 0;
  // Its body would slide on at the speed it fell with while it waits.
  if (Body* body = rgdbd2d.Get(); body && body->Type() != BodyType::Static) body->SetVelocity({0, 0});
  Object& root = Owner();
  // The child that carries the Resurrection stays on, because ReRise still has to run on it.
  for (size_t i = 0; i < root.ChildCount(); ++i)
    if (!root.ChildAt(i).Get<Resurrection>()) root.ChildAt(i).SetActive(false);
  if (byDamageZone)
    if (auto* collider = Get<Collider>()) collider->SetEnabled(false);
  revive->ReRise();
  return true;
}

void Enemy::TakeDamage(int damage, SpecialWeapon specialWeaponType, platform::Color damageColor) {
  StartLife();
  if (!CanBeHurt()) return;
  TellGoblin();
  if (specialWeaponType == SpecialWeapon::RocketFireMissile) {
    // Rocket and meteor hits each have their own gate, so one kind does not block the other. A hit
    // on a closed gate deals nothing, and an accepted one closes the gate until TickClocks opens
    // it again.
    if (!isRocketAttack) return;
    isRocketAttack = false;
    currentPossibleRocketDamageTime = 0;
  } else if (specialWeaponType == SpecialWeapon::Meteor) {
    if (!isMeteorAttack) return;
    isMeteorAttack = false;
    currentPossibleMeteorDamageTime = 0;
  }
  const int dealt = DamageAfterDefense(damage);
  if (Relay(dealt)) {
    PlayEffectSound(hitSound);
    return;
  }
  stats.hp -= dealt;
  ShowHit(dealt, damageColor);
  HoldAtThresholds();
  if (stats.hp < 1) {
    isCanMove = true;
    if (Resurrect(true)) return;
    Kill(true);
  }
  PlayEffectSound(hitSound);
}

bool Enemy::Relay(int dealt) {
  if (enemyTypeState != EnemyType::EnemyPlayer) return false;
  Character* rival = enemyPlayer.Get();
  if (!rival) return false;
  rival->TakeDamage(dealt);
  return true;
}

void Enemy::TellGoblin() {
  if (EscapeGoblin* goblin = escapeGoblin.Get()) goblin->AttackEscapeGoblin();
}

void Enemy::Kill(bool byDamageZone) {
  // One death for both paths: the counters, the boss hook and the quests hear of a kill however it came.
  // A kill by a damage zone keeps its own drop kinds and stays quiet; the plain kill sounds.
  World& world = GetWorld();
  if (byDamageZone)
    isCanMove = true;
  else
    stats.hp = 0;
  // Every kill, by zone or not, first lets a shield minion report its end to whatever it protects.
  if (auto* guardian = Get<Boss13Minion>()) guardian->OffInvincible();
  if (IsCounted()) {
    if (GameManager* gm = Battle()) {
      ++gm->slainedEnemyValue;
      --gm->nowEnemyValue;
    }
    ShowCounters(world);
  }
  // Creatures, Boomers and obstacles drop nothing, and a Glider drops only when the kill is not by
  // a damage zone.
  const bool drops = enemyTypeState == EnemyType::Normal || enemyTypeState == EnemyType::Boss ||
                     enemyTypeState == EnemyType::Cow || (!byDamageZone && enemyTypeState == EnemyType::Glider);
  if (drops)
    if (auto* table = Get<DropOnDestroy>()) table->CheckDrop();
  if (enemyTypeState == EnemyType::Boss)
    if (auto* hook = Owner().GetInChildren<EventContent>(true)) {
      if (!byDamageZone) PlayEffectSound(boss_DeadSound, 0.8f);
      hook->Invoke();
    }
  if (enemyTypeState == EnemyType::Boomer || byDamageZone)
    if (auto* boomer = Owner().GetInChildren<Boomer>(true)) boomer->Boom();
  if (byDamageZone || stats.damage == 0)
    if (auto* shooting = Owner().GetInChildren<EnemyShooting>(true)) shooting->ReleaseBullet();
  // Listeners sit two levels above the enemy, on the parent of its parent. An enemy without both
  // levels tells none.
  if (Object* parent = Owner().Parent())
    if (Object* grandparent = parent->Parent())
      for (auto* quest : grandparent->GetAll<EnemyDeathListener>()) quest->OnEnemyDied(*this, byDamageZone);
  if (BattleMode(world) == game_mode::kIntro)
    if (auto* intro = BattleLink<IntroKillCounter>(world)) intro->OnIntroEnemyDied();
  // The puff is placed from the look, so this has to happen before EndLife destroys it.
  if (EnemiesManager* manager = EnemiesManager::instance.Get(); manager && visual)
    manager->GetDieEffect(*visual).SetActive(true);
  if (!byDamageZone) PlayEffectSound(monKillSound, 0.15f);
  // An obstacle without a parent belongs to no pool, so it is destroyed rather than switched off.
  if (!byDamageZone && !Owner().Parent() && enemyTypeState == EnemyType::Obstacle) {
    world.Destroy(Owner());
    return;
  }
  EndLife();
}

// Lowers the number on the field but not the number slain, and gives no drops, hook, quest call or
// puff.
void Enemy::Disappear() {
  if (IsCounted()) {
    if (GameManager* gm = Battle()) --gm->nowEnemyValue;
    if (GameManager* gm = Battle())
      if (auto* hud = BattleLink<EnemyCounterDisplay>(GetWorld())) hud->SetNowEnermy(gm->nowEnemyValue);
  }
  if (enemyTypeState == EnemyType::Obstacle) {
    if (auto* collider = Get<Collider>()) collider->SetTrigger(false);
    GetWorld().Destroy(Owner());
    isCanMove = true;
    return;
  }
  EndLife();
}

void Enemy::EndLife() {
  if (auto* collider = Get<Collider>()) collider->SetTrigger(false);
  isCanMove = true;
  // Lets a holder of an old reference notice reuse: if it noted 3 and now reads 4, the enemy it
  // knew is gone even though the object is the same.
  ++endedLives_;
  // A carrier that did not go off goes back to its pool rather than into the next life.
  if (auto* boomer = Owner().GetInChildren<Boomer>(true)) boomer->Return();
  if (IsBossLike()) {
    GetWorld().Destroy(Owner());
    return;
  }
  // Only the look is destroyed and its references cleared; the switched-off object waits for its
  // next life, where OnEnable arms StartLife again.
  if (Object* look = visual.Get()) GetWorld().Destroy(*look);
  visual.Reset();
  enemySpriteRenderer.Reset();
  animator.Reset();
  Owner().SetActive(false);
}

void Enemy::InTornado() {
  using T = EnemyType;
  if (enemyTypeState == T::Boss || enemyTypeState == T::Obstacle || IsBossLike() || enemyTypeState == T::EnemyPlayer)
    return;
  Start(TornadoPush(GetWorld().GetRandom().Range(15, 25)), "Tornado");
}

void Enemy::OutTornado() {
  if (enemyTypeState == EnemyType::Obstacle || IsBossLike()) return;
  // Ends the push at once, but walking returns 0.3 seconds later; TornadoPush uses that gap for
  // the swing.
  isInTornado = false;
  Ref<Enemy> self = *this;
  Invoke("TornadoEnd", 0.3f, [self] {
    if (self) self->isCanMove = true;
  });
}

Routine Enemy::TornadoPush(int strength) {
  isInTornado = true;
  isCanMove = false;
  tornadoStrength_ = float(strength);
  while (isInTornado) co_await NextFrame();
  // Pushed out, the enemy first drifts on outward and then swings back in until it may walk again.
  const Object* centre = CentreMember();
  // The centre is fixed at this moment, so the swing does not follow a moving member. With no
  // centre the anchor is the enemy's own place, and it stays put.
  const glm::vec2 anchor = centre ? centre->Position() : Position();
  // Negative means outward. At strength 15 the speed starts at -15, gains 60 per second, crosses 0
  // after 0.25 seconds and is near 3 inward when walking returns at 0.3.
  float speed = -float(strength);
  while (!isCanMove) {
    const float deltaTime = GetWorld().GetTime().delta;
    speed += 60 * deltaTime;
    const glm::vec2 toward = anchor - Position();
    if (glm::length(toward) > 1e-5f) SetPosition(Position() + glm::normalize(toward) * speed * deltaTime);
    co_await NextFrame();
  }
}

// Stops walking, and the animation of enemies that are not bosses, but not the attack clocks or
// contact attacks. The callback holds a Ref and tests it, as the enemy may be destroyed before the
// time is up.
void Enemy::StopMoveSecond(float seconds) {
  isCanMove = false;
  Ref<Enemy> self = *this;
  Invoke("StopMove", seconds, [self] {
    if (self) self->isCanMove = true;
  });
}

}  // namespace ember
