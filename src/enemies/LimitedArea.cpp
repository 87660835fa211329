/*
 * Keeps a list of heroes outside the zone and hurts them while they stay on it. A trigger exit
 * lists the hero and starts its damage routine; a trigger enter removes it from the list, which is
 * also what ends that routine. Moves run as a separate routine that shares elapsedTime with
 * OnStep, which advances that clock and redraws the outline and towers from the current transform.
 */
#include "enemies/LimitedArea.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "battle/GameManager.h"
#include "enemies/BattleLinks.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/util/Numbers.h"

namespace ember {
namespace {

/// The hero behind a collider: its own solid body, not an area it carries.
Object* HeroOf(Collider& other) {
  if (other.IsTrigger()) return nullptr;
  auto* member = other.Owner().GetInParent<EnemyTarget>();
  if (!member || !member->IsHero()) return nullptr;
  // The target interface is reached through a component, so a cross-cast finds the object that
  // carries it; the reference form throws if the cast fails.
  auto& component = dynamic_cast<Component&>(*member);
  return component.Owner().ActiveInHierarchy() ? &component.Owner() : nullptr;
}

}  // namespace

void LimitedArea::OnCreate() {
  if (!outLine) outLine = Get<LineRenderer>();
}

bool LimitedArea::IsOutside(const Object& member) const {
  return std::any_of(charList.begin(), charList.end(), [&](const Ref<Object>& listed) { return listed == &member; });
}

void LimitedArea::OnTriggerExit(Collider& other) {
  Object* hero = HeroOf(other);
  if (!hero) return;
  charList.push_back(*hero);
  Start(HurtOutside(*hero));
}

void LimitedArea::OnTriggerEnter(Collider& other) {
  if (other.IsTrigger()) return;
  auto* member = other.Owner().GetInParent<EnemyTarget>();
  if (!member) return;
  Object& object = dynamic_cast<Component&>(*member).Owner();
  if (!IsOutside(object)) return;
  // Dropping the entry stops the damage at the routine's next check, and destroyed heroes are
  // swept out in the same pass.
  std::erase_if(charList, [&](const Ref<Object>& listed) { return listed == &object || !listed; });
  member->ShowRestrictedArea(false);
}

// The handle is taken by value so the routine owns its copy across waits. Membership is tested
// before each hit, so a hero back inside takes no further one. A hero with 250 maximum HP loses 30
// per hit.
Routine LimitedArea::HurtOutside(Ref<Object> member) {
  while (true) {
    if (!member || !IsOutside(*member)) co_return;
    if (!member->ActiveInHierarchy()) {
      std::erase_if(charList, [&](const Ref<Object>& listed) { return listed == member; });
      co_return;
    }
    if (auto* hero = member->Get<EnemyTarget>()) {
      hero->TakeDamage(RoundHalfEven(float(hero->MaxHp()) * 0.12f));
      hero->ShowRestrictedArea(true);
    }
    co_await Seconds(1);
  }
}

void LimitedArea::ResizeSafeZone(float x, float y) {
  if (GameManager* gm = GameManager::instance.Get())
    if (Object* centre = gm->currentCenterCharacter.Get()) SetPosition(centre->Position());
  Owner().SetLocalScale(glm::vec3(x, y, 0));
}

void LimitedArea::ResizeMoveZone(float x, float y, glm::vec2 targetPosition) {
  Stop(resizeCoru_);
  resizeCoru_ = Start(MoveAndResize({x, y}, targetPosition));
}

Routine LimitedArea::MoveAndResize(glm::vec2 size, glm::vec2 target) {
  // The speed is fixed from the starting distance: 20 units away gives 4 units a second.
  const float speed = glm::length(target - Position()) / kMoveSeconds;
  const glm::vec3 from = Owner().LocalScale();
  elapsedTime = 0;
  while (elapsedTime < kMoveSeconds) {
    // The size follows the physics clock and the position the frame clock; both end at the 5 s mark.
    const glm::vec2 toward = target - Position();
    const float step = speed * GetWorld().GetTime().delta;
    const float distance = glm::length(toward);
    SetPosition(distance <= step || distance < 1e-6f ? target : Position() + toward / distance * step);
    const float t = std::clamp(elapsedTime / kMoveSeconds, 0.0f, 1.0f);
    // Interpolates from the starting scale, not the current one, so the change is linear: from 24
    // to 12, halfway gives 18.
    Owner().SetLocalScale(glm::vec3(from.x + (size.x - from.x) * t, from.y + (size.y - from.y) * t, 0));
    co_await NextFrame();
  }
  // The loop leaves before t reaches 1, so the exact end values are set here.
  SetPosition(target);
  Owner().SetLocalScale(glm::vec3(size, 0));
}

void LimitedArea::OnStep() {
  elapsedTime += GetWorld().GetTime().delta;
  // The first corner is repeated to close the outline. At scale 24 by 40, unrotated, it lies 12
  // left of and 20 below the centre; towers take the corners in this order.
  static constexpr glm::vec2 kCorners[] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
  std::vector<glm::vec2> points;
  for (glm::vec2 corner : kCorners) points.push_back(Owner().TransformPoint(corner));
  if (LineRenderer* line = outLine.Get()) line->points = points;
  for (size_t i = 0; i < towers.size() && i < points.size(); ++i)
    if (Object* tower = towers[i].Get()) tower->SetPosition(points[i]);
}

}  // namespace ember
