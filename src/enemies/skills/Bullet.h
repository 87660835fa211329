#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/World.h"

namespace ember {

class Body;
class Enemy;

/// The enemy side's projectile: it flies on its body's velocity, hurts the first member it touches and goes
/// out. Bullets pass through enemies and scenery. A normal enemy's bullet hangs in the air while time is
/// stopped and flies on after; a boss's does not stop.
class Bullet : public Behaviour<Bullet> {
public:
  Ref<Body> rb;
  bool isEnd = false;
  Ref<Object> hitFx;
  bool isRotate = false;  // the shooter turns it so that its art, drawn pointing along -y, faces the target
  Ref<Enemy> enemy;
  int damage = 100;
  bool isBossBullet = false;
  glm::vec2 nowVelocity{0, 0};

  /// Schedules the bullet's destruction 3 s from now.
  void Shoot();
  void DestroyIt();
  void SetVelocity(glm::vec2 velocity);

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
