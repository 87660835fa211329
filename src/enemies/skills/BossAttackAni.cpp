/*
 * Swaps the boss's normal look for an attack pose and lets an animation clip time the blow.
 * StartAni stores what the strike should do and Play starts the clip; the clip's events then call
 * Attack for the strike and EndAni to swap the looks back.
 */
#include "enemies/skills/BossAttackAni.h"

#include "enemies/BattleLinks.h"
#include "enemies/Enemy.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Operations.h"
#include "engine/render/SpriteRenderer.h"

namespace ember {
namespace {

// Runs during static initialisation and ties the clip's event names to the methods, so the strings
// must match the names used in the clip.
const bool kRegistered = [] {
  Operations::Register<BossAttackAni>("Attack", &BossAttackAni::Attack);
  Operations::Register<BossAttackAni>("EndAni", &BossAttackAni::EndAni);
  return true;
}();

}  // namespace

void BossAttackAni::OnCreate() {
  (void)kRegistered;
  if (SpriteRenderer* picture = sprite.Get()) picture->SetEnabled(false);
  if (Animator* clips = animator.Get()) clips->SetEnabled(false);
}

void BossAttackAni::StartAni(std::function<void()> act) {
  action = std::move(act);
  Play();
}

void BossAttackAni::StartAni(Object& member) {
  // Attack prefers a stored action, so one left from an earlier skill would run instead of this
  // melee strike.
  action = nullptr;
  character = member;
  Play();
}

void BossAttackAni::Play() {
  enemy = Owner().GetInParent<Enemy>(true);
  if (Animator* clips = animator.Get()) clips->SetEnabled(true);
  if (Enemy* boss = enemy.Get())
    if (SpriteRenderer* look = boss->enemySpriteRenderer.Get()) look->SetEnabled(false);
  if (SpriteRenderer* picture = sprite.Get()) picture->SetEnabled(true);
  // Restarting also covers a request made while the clip is already playing; the animator is
  // enabled beforehand.
  if (Animator* clips = animator.Get()) clips->Restart();
}

void BossAttackAni::Attack() {
  if (action) {
    // The action stays stored; a copy runs, so that an action which starts a new wind-up may replace it.
    auto run = action;
    run();
    return;
  }
  // Member and boss are looked up at the strike, as either may have gone since the wind-up began.
  if (Object* member = character.Get())
    if (Enemy* boss = enemy.Get())
      if (EnemyTarget* target = member->Get<EnemyTarget>()) boss->Attack(*target);
}

// Undoes Play and returns to the idle state OnCreate set. The stored action stays until the next
// StartAni.
void BossAttackAni::EndAni() {
  if (Enemy* boss = enemy.Get())
    if (SpriteRenderer* look = boss->enemySpriteRenderer.Get()) look->SetEnabled(true);
  if (SpriteRenderer* picture = sprite.Get()) picture->SetEnabled(false);
  if (Animator* clips = animator.Get()) clips->SetEnabled(false);
}

}  // namespace ember
