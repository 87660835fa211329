/*
 * Keeps track of the members inside a skill's trigger and supplies the aiming maths the skills
 * share. Enter and Exit turn colliders into members through MemberOf, and the queries skip members
 * that no longer exist. BossSkillTools finds the boss and targets and works in degrees.
 */
#include "enemies/skills/SkillRange.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "battle/GameManager.h"
#include "enemies/BattleLinks.h"
#include "enemies/Enemy.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/util/Random.h"

namespace ember {

Object* MemberList::MemberOf(Collider& other) {
  // Trigger colliders never count as a member's body.
  if (other.IsTrigger()) return nullptr;
  Object* object = &other.Owner();
  // Climbs from the collider's object, so a collider on a child part still finds its member.
  for (; object; object = object->Parent())
    if (object->Get<EnemyTarget>()) return object;
  return nullptr;
}

bool MemberList::Enter(Collider& other) {
  Object* member = MemberOf(other);
  if (!member) return false;
  members_.push_back(*member);
  return true;
}

bool MemberList::Exit(Collider& other) {
  Object* member = MemberOf(other);
  if (!member) return false;
  // Removes a single entry, matching the one that Enter added, so a member with two colliders
  // inside stays listed until both have left.
  auto found = std::find_if(members_.begin(), members_.end(), [&](const Ref<Object>& m) { return m == member; });
  if (found != members_.end()) members_.erase(found);
  // True for any member, even one not listed; callers check Empty to learn whether the range has
  // cleared.
  return true;
}

bool MemberList::Empty() const {
  // A list holding only dead references counts as empty.
  return std::none_of(members_.begin(), members_.end(), [](const Ref<Object>& m) { return bool(m); });
}

std::vector<Object*> MemberList::Members() const {
  std::vector<Object*> live;
  for (const Ref<Object>& member : members_)
    if (Object* object = member.Get()) live.push_back(object);
  return live;
}

Object* MemberList::Nearest(glm::vec2 from) const {
  Object* best = nullptr;
  float bestDistance = 0;
  for (Object* member : Members()) {
    const float distance = glm::length(member->Position() - from);
    // On equal distances the member that entered first wins.
    if (!best || distance < bestDistance) {
      best = member;
      bestDistance = distance;
    }
  }
  return best;
}

void MemberList::HurtAll(int damage) const {
  // Members returns a copy, so an entry or exit caused by the damage can't disturb this loop.
  for (Object* member : Members())
    if (EnemyTarget* target = BossSkillTools::TargetOf(*member)) target->TakeDamage(damage);
}

Enemy* BossSkillTools::BossOf(Component& skill) { return skill.Owner().GetInParent<Enemy>(true); }

Object* BossSkillTools::CentreMember() {
  GameManager* gm = GameManager::instance.Get();
  return gm ? gm->currentCenterCharacter.Get() : nullptr;
}

EnemyTarget* BossSkillTools::TargetOf(Object& member) { return member.Get<EnemyTarget>(); }

glm::vec2 BossSkillTools::Toward(glm::vec2 from, glm::vec2 to) {
  const glm::vec2 offset = to - from;
  const float length = glm::length(offset);
  // Nearly coincident points give a zero vector, avoiding a division by zero; callers then get no
  // direction.
  return length < 0.00001f ? glm::vec2{0, 0} : offset / length;
}

float BossSkillTools::FanAngle(float aimDegrees, int index, int count) {
  // Neighbours are 15 degrees apart and centred on the aim: four shots sit at -22.5, -7.5, +7.5
  // and +22.5, while a single shot goes straight.
  return aimDegrees + 15.0f * float(index) - 7.5f * float(count - 1);
}

// Gives the rotation that points an object's -x side along `direction`: (-1, 0) needs 0 degrees.
float BossSkillTools::FacingMinusX(glm::vec2 direction) { return glm::degrees(std::atan2(-direction.y, -direction.x)); }

glm::vec2 BossSkillTools::Heading(float degrees) {
  const float radians = glm::radians(degrees);
  return {std::cos(radians), std::sin(radians)};
}

}  // namespace ember

namespace ember {

glm::vec2 BossSkillTools::InsideUnitCircle(World& world) {
  Random& random = world.GetRandom();
  // The square root spreads points evenly over the area. A draw of 0.25 gives radius 0.5, and that
  // inner circle holds a quarter of the disc; without the root, points would crowd the centre.
  const float radius = std::sqrt(random.Value());
  return Heading(random.Range(0.0f, 360.0f)) * radius;
}

}  // namespace ember
