#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/World.h"

namespace ember {

class TriggerRange;
class WeaponBase;

/// Carries a whole volley in a straight line for the weapon's effect duration, then hides it. With its zone
/// switched on at the end, it raises its end event (the rocket fire explodes there).
class ProjectileHolder : public Behaviour<ProjectileHolder> {
public:
  glm::vec2 direction{0, 0};
  float speed = 0;
  float ttl = 6;
  Ref<Object> playerMove;  // the member that fired
  Ref<WeaponBase> weaponBase;
  Ref<TriggerRange> triggerRange;
  std::vector<std::function<void()>> endDurationEvent;

  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
};

/// Hides an effect a set time after it is shown, with events at showing and hiding.
class AutoHideEffect : public Behaviour<AutoHideEffect> {
public:
  std::vector<std::function<void()>> enableEvent;
  std::vector<std::function<void()>> disableEvent;
  float currentTime = 0;
  float limitTime = 1;

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
};

}  // namespace ember
