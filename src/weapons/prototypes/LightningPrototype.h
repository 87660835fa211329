#pragma once
#include <vector>

#include "engine/scene/World.h"

namespace ember {

class LineRenderer;

/// A trial chain lightning: it strikes the nearest thing that comes into its area, once per cool-down while
/// anything is there.
class Shoot_Lightning : public Behaviour<Shoot_Lightning> {
public:
  Ref<Object> player;
  std::vector<Ref<Object>> charList;
  std::vector<Ref<Object>> characters;
  Ref<Object> nearestChar;
  Ref<Object> lightningTemplate;
  bool isCanShoot = false;
  float coolTime = 0.5f;
  float chainTime = 0.07f;
  int maxChainCount = 5;

  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Shoot();
  void CanShoot();
};

/// One bolt: from its first target it leaps to the nearest unstruck collider within reach, a link every
/// `chainTime`, up to the thrower's count, drawing each link; it goes when it has nowhere left to leap.
class Lightning : public Behaviour<Lightning> {
public:
  Ref<Shoot_Lightning> shoot_Lightning;
  Ref<Object> nearestChar;
  std::vector<Ref<Object>> damagedEnemyList;
  int chainCount = 0;
  float chainRange = 10;
  Ref<LineRenderer> lineRenderer;

  void OnFirstFrame() override;
  void GoNear();

private:
  void Later();
};

}  // namespace ember
