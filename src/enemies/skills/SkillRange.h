#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/Ref.h"

namespace ember {

class Collider;
class Component;
class Enemy;
class EnemyTarget;
class Object;
class World;

/// The team members inside one skill's trigger, in order of entry. A member's own solid collider counts;
/// weapon areas under a member are triggers and do not. A member may stand in the list twice when it
/// entered twice; leaving takes one entry out.
class MemberList {
public:
  /// The member object that `other` belongs to, or nullptr.
  static Object* MemberOf(Collider& other);

  /// Adds the member of `other`; returns whether it was a member.
  bool Enter(Collider& other);
  bool Exit(Collider& other);
  bool Empty() const;
  void Clear() { members_.clear(); }
  /// Live members, in order of entry.
  std::vector<Object*> Members() const;
  /// The member nearest to `from` in the plane; of equally near ones the earlier entry. Nullptr for none.
  Object* Nearest(glm::vec2 from) const;
  /// Hurts every member inside once.
  void HurtAll(int damage) const;

private:
  std::vector<Ref<Object>> members_;
};

/// What all boss skills look up.
struct BossSkillTools {
  /// The boss: the nearest enemy above the skill.
  static Enemy* BossOf(Component& skill);
  /// The member the camera follows, or nullptr.
  static Object* CentreMember();
  static EnemyTarget* TargetOf(Object& member);
  /// The unit vector from `from` to `to`, zero when they coincide.
  static glm::vec2 Toward(glm::vec2 from, glm::vec2 to);
  /// The heading in degrees of projectile `index` of a fan of `count`, 15 degrees apart about the aim.
  static float FanAngle(float aimDegrees, int index, int count);
  /// Turns an aim direction into the rotation that makes art drawn pointing along -x face it.
  static float FacingMinusX(glm::vec2 direction);
  /// The unit vector of an angle in degrees.
  static glm::vec2 Heading(float degrees);
  /// A random point of the unit disc, evenly spread.
  static glm::vec2 InsideUnitCircle(World& world);
};

}  // namespace ember
