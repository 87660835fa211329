/*
 * Runs a repeating beam attack for as long as members are in range. The trigger fills the member
 * list and starts one attack routine; each round picks the nearest member, asks the boss's wind-up
 * to call Skill at the strike, then switches beam and line off and rests. OnFrame turns whichever
 * of the two is showing towards that member. StartAttack tells all of them whether a routine is
 * running.
 */
#include "enemies/skills/Boss6Laser.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "enemies/Enemy.h"
#include "enemies/skills/BossAttackAni.h"
#include "enemies/skills/Laser.h"
#include "engine/physics/Collider.h"

namespace ember {

void Boss6Laser::OnFirstFrame() {
  enemy = BossSkillTools::BossOf(*this);
  if (auto* beam = laser ? laser->GetInChildren<Laser>(true) : nullptr; beam && enemy) beam->damage = enemy->Harm();
  Object* parent = Owner().Parent();
  Object* bossObject = parent ? parent->Parent() : nullptr;
  for (Object* part : {laser.Get(), warning.Get()})
    if (part) {
      // Both parts move from this object to the one two levels up, and so no longer depend on the
      // range object's own transform or active state.
      part->SetParent(bossObject);
      part->SetActive(false);
    }
}

void Boss6Laser::OnEnable() {
  // A handle left over from before would keep OnTriggerEnter from ever starting a new attack.
  StartAttack = {};
  OffRange();
}

void Boss6Laser::OffRange() {
  // With the collider off and the list empty, no member can start an attack until OnRange switches
  // it on 2 s later.
  if (auto* range = Get<Collider>()) range->SetEnabled(false);
  charList.Clear();
  Ref<Boss6Laser> self = *this;
  Invoke("OnRange", 2, [self] {
    if (self) self->OnRange();
  });
}

void Boss6Laser::OnRange() {
  if (auto* range = Get<Collider>()) range->SetEnabled(true);
}

void Boss6Laser::OnTriggerEnter(Collider& other) {
  // The handle check keeps a second member from starting a second routine; it simply joins the
  // list for the next round.
  if (charList.Enter(other) && !StartAttack && Owner().ActiveInHierarchy()) StartAttack = Start(Attack());
}

// Reads nearestChar unchecked, so callers must make sure it is set.
float Boss6Laser::AngleToTarget(const Object& from) const {
  const glm::vec2 offset = nearestChar->Position() - from.Position();
  return glm::degrees(std::atan2(offset.y, offset.x));
}

Routine Boss6Laser::Attack() {
  while (!charList.Empty()) {
    nearestChar = charList.Nearest(Position());
    if (!nearestChar) break;
    BossAttackAni* windUp = enemy ? enemy->Owner().GetInChildren<BossAttackAni>(true) : nullptr;
    if (windUp) {
      if (Object* line = warning.Get(); line && laser) {
        line->SetRotation(AngleToTarget(*laser));
        line->SetActive(true);
      }
      Ref<Boss6Laser> self = *this;
      windUp->StartAni([self] {
        if (self) self->Skill();
      });
    }
    // Counted from the wind-up's start, not from the strike: a strike 0.5 s in leaves the beam 2.5
    // s. The list is looked at again only after the rest, so a round runs to its end even if
    // everyone leaves.
    co_await Seconds(duration);
    if (Object* beam = laser.Get()) beam->SetActive(false);
    if (Object* line = warning.Get()) line->SetActive(false);
    co_await Seconds(coolTime);
  }
  StartAttack = {};
}

void Boss6Laser::Skill() {
  Object* beam = laser.Get();
  // The target may have gone during the wind-up; then no beam appears.
  if (!beam || !nearestChar) return;
  if (Object* line = warning.Get()) line->SetActive(false);
  beam->SetRotation(AngleToTarget(*beam));
  beam->SetActive(true);
}

void Boss6Laser::OnFrame() {
  Object* beam = laser.Get();
  // The mark belongs to a wind-up; a boss that stands up again switches it on with the rest of itself.
  if (Object* line = warning.Get(); line && !StartAttack && line->ActiveSelf()) line->SetActive(false);
  if (!StartAttack || !nearestChar || !beam) return;
  if (Object* line = warning.Get(); line && line->ActiveSelf()) line->SetRotation(AngleToTarget(*line));
  if (!beam->ActiveSelf()) return;
  // The beam follows its target slowly: a share of the remaining turn each frame.
  const float share = std::min(1.0f, rotationSpeed * GetWorld().GetTime().delta);
  // Brings the turn into -180 to 180 degrees so the beam takes the shorter way: from 10 to 350 is
  // -20, not 340.
  const float remaining = std::remainder(AngleToTarget(*beam) - beam->Rotation(), 360.0f);
  // At speed 1 and a 0.02 s frame the share is 2%, so -20 degrees left gives a turn of -0.4. The
  // cap at 1 keeps a long frame from overshooting.
  beam->SetRotation(beam->Rotation() + remaining * share);
}

}  // namespace ember
