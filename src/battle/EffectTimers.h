#pragma once

#include "engine/scene/World.h"

namespace ember {

class ParticleSystem;

/// Switches its object off a short time after it was switched on: sparks, flashes, short marks.
class DisableAfterTime : public Behaviour<DisableAfterTime> {
public:
  float timeToDisable = 0.2f;
  float timer = 0;

  int Priority() const override { return 100; }  // after the frame's other work
  void OnEnable() override { timer = timeToDisable; }
  void OnFrame() override;
};

/// Keeps its object on exactly while its particles play.
class DisableEffect : public Behaviour<DisableEffect> {
public:
  Ref<ParticleSystem> effect;
  void OnFrame() override;
};

/// Destroys a one-off effect object after `limitTime`; these are not pooled.
class DeleteParticleObeject : public Behaviour<DeleteParticleObeject> {
public:
  float limitTime = 3;
  float currentTime = 0;
  Ref<ParticleSystem> fx;
  void OnFrame() override;
};

}  // namespace ember
