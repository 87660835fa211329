#pragma once
#include "engine/scene/World.h"

namespace ember {

class Body;

/// One moth of a boss's burst: it flies straight, hurts the first member it touches and goes out; it may be
/// thrown again only once its flight time is over, hit or not.
class Butter : public Behaviour<Butter> {
public:
  int damage = 0;
  Ref<Body> rb;
  float duration = 0;
  bool isEnd = true;

  void Shoot();
  void End();
  void SetVelocity(glm::vec2 velocity);

  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
