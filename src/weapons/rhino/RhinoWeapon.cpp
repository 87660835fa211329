/*
 * A cycle reads the weapon's current stats, takes a herd from the pool, lines it up beyond one
 * side edge of the view and sends it across. Each rhino then runs on its own timed routine, which
 * ends by setting isEnd and switching the rhino off, the two things the pool's test looks for. The
 * screen shake is a separate object: switching it on starts it, and switching it off puts the
 * camera back.
 */
#include "weapons/rhino/RhinoWeapon.h"

#include "battle/Character.h"
#include "battle/CharacterList.h"
#include "battle/DPS.h"
#include "enemies/BattleLinks.h"
#include "enemies/EffectSound.h"
#include "enemies/Enemy.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/util/Numbers.h"
#include "engine/util/Random.h"

namespace ember {

float RhinoWeapon::DamageBonus() const { return 1 + FiringSheet().plus_RhinocerosAttackPer; }

float RhinoWeapon::ProjectileCountBonus() const { return 1 + FiringSheet().plus_RhinocerosMorePer; }

void RhinoSystem::OnCreate() {
  if (Object* shake = ShakeEffect.Get()) shake->SetActive(false);
}

bool RhinoSystem::RunsLeft() const {
  auto* member = dynamic_cast<Character*>(weapon->character.Get());
  if (!member || !member->characterList) return false;
  // A scale x of 0 or less on the character list's object counts as facing left. Without a
  // character or its list the herd runs right.
  return member->characterList->Owner().LocalScale().x <= 0;
}

glm::vec2 RhinoSystem::StartOf(int i, glm::vec2 edge, float range, bool upperHalf, bool runsLeft) {
  const float x = runsLeft ? edge.x + range : edge.x - range;
  // With range 2, edge (5, 3) in the upper half and a run to the left, rhinos 0, 1 and 2 start at
  // (7, 3), (7, 1) and (7, -1).
  const float y = edge.y + (upperHalf ? -range : range) * float(i);
  return {x, y};
}

float RhinoSystem::Cycle() {
  count = weapon->weaponStats.numberOfAttacks;
  range = weapon->GetRange();
  speed = weapon->GetProjectileSpeed();
  duration = weapon->GetDurationTimeAttack();
  coolTime = weapon->GetCooldownTime();
  std::vector<Object*> herd;
  for (int i = 0; i < count; ++i) {
    Object& rhino = TakeFromPool([](const Object& candidate) {
      const auto* attack = candidate.Get<RhinoAttack>();
      return attack && attack->isEnd && !candidate.ActiveInHierarchy();
    });
    // A taken rhino is not switched on until the launch loop below. Clearing isEnd here keeps the
    // next pass from picking the same one again.
    rhino.Get<RhinoAttack>()->isEnd = false;
    herd.push_back(&rhino);
  }
  isLeft = RunsLeft();
  Camera* camera = BattleLink<Camera>(GetWorld());
  // Without a camera, a box around the system's own position stands in for the view.
  const Bounds view = camera ? camera->View() : Bounds::Around(Position(), {6, 10});
  const float height = Random::Shared().Range(view.min.y, view.max.y);
  const bool upperHalf = height > (view.min.y + view.max.y) * 0.5f;
  const glm::vec2 edge{isLeft ? view.max.x : view.min.x, height};
  for (size_t i = 0; i < herd.size(); ++i) {
    herd[i]->SetActive(true);
    herd[i]->SetLocalScale(glm::vec3(range, range, 0));
    herd[i]->SetPosition(StartOf(int(i), edge, range, upperHalf, isLeft));
    herd[i]->Get<RhinoAttack>()->GoAttack(isLeft ? glm::vec2{-1, 0} : glm::vec2{1, 0}, speed);
  }
  if (Object* shake = ShakeEffect.Get()) {
    // Switched off first, so that a shake still running hands the camera its offset back in
    // OnDisable before OnEnable reads that offset as the new rest.
    shake->SetActive(false);
    shake->SetActive(true);
  }
  PlayEffectSound(weapon->effectSound, weapon->volume);
  return coolTime;
}

void RhinoAttack::OnCreate() {
  if (!sprite) return;
  // The sprite's scale as found here is taken as facing left, and its mirror in x as facing right.
  // GoAttack chooses between the two and never flips the current scale, so a reused rhino cannot
  // end up facing backwards.
  leftScale = sprite->LocalScale();
  rightScale = {-leftScale.x, leftScale.y, leftScale.z};
}

void RhinoAttack::GoAttack(glm::vec2 dir, float speed) {
  if (sprite) sprite->SetLocalScale(dir.x < 0 ? leftScale : rightScale);
  if (rb) rb->SetVelocity(dir * speed);
  Start(End(), "End");
}

Routine RhinoAttack::End() {
  co_await Seconds(weaponBase->GetDurationTimeAttack());
  if (rb) rb->SetVelocity({0, 0});
  isEnd = true;
  Owner().SetActive(false);
}

void RhinoAttack::OnTriggerEnter(Collider& other) {
  if (Enemy* enemy = other.Owner().Get<Enemy>(); enemy && weaponBase)
    enemy->TakeDamage(Truncate(weaponBase->GetDamage().first));
}

void ScreenShake::OnEnable() {
  Camera* camera = BattleLink<Camera>(GetWorld());
  if (!camera) return;
  rest_ = camera->followOffset;
  // Set once rest_ holds an offset read from the camera. OnDisable tests it, so switching off
  // without a shake leaves the camera alone.
  shaking_ = true;
  Start(Shake());
}

void ScreenShake::OnDisable() {
  if (!shaking_) return;
  shaking_ = false;
  if (Camera* camera = BattleLink<Camera>(GetWorld())) camera->followOffset = rest_;
}

Routine ScreenShake::Shake() {
  // The jolts fade as left runs down. With 0.35 s and strength 0.18 the first reaches up to 0.18
  // on each axis, and the sixth, at about 0.183 s left, up to 0.094. Each is added to rest_ and
  // not to the last offset, so the camera doesn't drift.
  for (float left = seconds; left > 0; left -= 1.0f / 30) {
    if (Camera* camera = BattleLink<Camera>(GetWorld())) {
      const glm::vec2 jolt{Random::Shared().Range(-1.0f, 1.0f), Random::Shared().Range(-1.0f, 1.0f)};
      camera->followOffset = rest_ + left / seconds * strength * jolt;
    }
    co_await Seconds(1.0f / 30);
  }
  Owner().SetActive(false);
}

}  // namespace ember
