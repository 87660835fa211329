#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/World.h"

namespace ember {

class Enemy;
class WeaponBase;

/// The shape every projectile family shares: a system on the weapon's template that keeps a detection list
/// of the enemies in its area, fires on its own routine once per cool-down, and takes its attack objects from
/// a pool that only grows. A family says what one cycle does; aiming, launching and pooling are here.
class ProjectileSystem : public Component {
public:
  Ref<WeaponBase> weapon;
  Ref<Object> pool;            // parent of the attack objects, detached into the world at the first activation
  Ref<Object> attackTemplate;  // hidden; new attack objects are copied from it
  std::vector<Ref<Enemy>> enemyList;
  std::vector<Ref<Object>> attacks;
  /// The skill families fire their first cycle one cool-down after the weapon is made, not at once.
  bool waitFirst = false;

  void OnFirstFrame() override;
  /// The weapons moved to a new leader: one firing routine again, on the new carrier.
  void OnParentChanged() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  /// The nearest live enemy of the detection list, or nullptr.
  Enemy* NearestEnemy() const;
  /// Opposite the joystick's aim.
  glm::vec2 AimWithoutTarget() const;
  /// A random direction of unit length in the plane, drawn from the unit disc; zero for a draw at its centre.
  static glm::vec2 RandomHeading();
  /// Turns an attack object (art facing left) to face the aim and sends its body along it.
  static void Launch(Object& attack, glm::vec2 aim, float speed);

protected:
  /// One cycle: fires, and returns the seconds until the next.
  virtual float Cycle() = 0;
  /// The first attack object that passes the family's reuse test, or a new one from the template.
  Object& TakeFromPool(const std::function<bool(const Object&)>& reusable);

private:
  Routine Firing();
  void Restart();
  RoutineHandle firing_;
  bool started_ = false;
};

}  // namespace ember
