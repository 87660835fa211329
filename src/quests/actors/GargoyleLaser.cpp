/*
 * Drives a beam with two parts: the `Burn` routine picks the nearest member and deals the damage,
 * and `OnFrame` draws the line to the member it picked. Either `OnFrame` or a member's entry may
 * start the routine, and `StartAttack` makes sure that only one runs.
 */
#include "quests/actors/GargoyleLaser.h"

#include "battle/GameManager.h"
#include "enemies/BattleLinks.h"
#include "enemies/Enemy.h"
#include "engine/physics/Body.h"
#include "engine/render/LineRenderer.h"

namespace ember {

bool GargoyleLaser::TeamMoving() const {
  const GameManager* battle = GameManager::instance.Get();
  const Body* team = battle ? battle->playerRb.Get() : nullptr;
  if (!team) return false;
  const glm::vec2 v = team->Velocity();
  // Compares the squared speed, so anything from 0.00001 units a second counts as moving.
  return v.x * v.x + v.y * v.y >= 1e-10f;
}

void GargoyleLaser::ShowLine(bool shown) {
  if (LineRenderer* line = laser.Get()) line->SetEnabled(shown);
}

void GargoyleLaser::OnFirstFrame() {
  laser = Get<LineRenderer>();
  ShowLine(false);
  // Read once, so later changes to the owner's damage do not reach the beam; without an owner it
  // stays 0.
  if (Enemy* owner = BossSkillTools::BossOf(*this)) damage = owner->stats.damage;
}

void GargoyleLaser::OnFrame() {
  isPlayerMoving = TeamMoving();
  if (!StartAttack) {
    if (charList.Empty() || !isPlayerMoving) {
      ShowLine(false);
      return;
    }
    StartAttack = Start(Burn(), "Burn");
  }
  Object* target = nearestChar.Get();
  LineRenderer* line = laser.Get();
  if (!line) return;
  if (!target) {
    ShowLine(false);
    return;
  }
  line->worldSpace = true;
  // The ends are set anew each frame, so the line follows the target between hits.
  line->SetLine(Position(), target->Position());
  ShowLine(true);
}

void GargoyleLaser::OnTriggerEnter(Collider& other) {
  if (!charList.Enter(other)) return;
  if (!StartAttack && Owner().ActiveInHierarchy() && TeamMoving()) StartAttack = Start(Burn(), "Burn");
}

Routine GargoyleLaser::Burn() {
  // Range and movement are tested only between hits, so the line can outlast a halt by up to
  // `wait` seconds.
  while (!charList.Empty() && TeamMoving()) {
    Object* target = charList.Nearest(Position());
    nearestChar = target;
    if (EnemyTarget* member = target ? BossSkillTools::TargetOf(*target) : nullptr) member->TakeDamage(damage);
    co_await Seconds(wait);
  }
  nearestChar.Reset();
  // Emptying the handle lets the next movement start a new burn.
  StartAttack = {};
}

Routine GargoyleLaser::TurnBack() {
  while (Owner().ActiveInHierarchy()) {
    co_await Seconds(turnBackWait);
    glm::vec3 scale = Owner().LocalScale();
    scale.y = -scale.y;
    Owner().SetLocalScale(scale);
  }
}

}  // namespace ember
