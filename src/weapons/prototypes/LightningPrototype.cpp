/*
 * Strikes the nearest object in the thrower's area and lets the bolt leap on from there.
 * Shoot_Lightning gathers objects through its trigger, places a copy of the template on the
 * nearest and reopens itself after coolTime. The bolt takes its first target from the thrower's
 * nearestChar, then alternates Later and GoNear, moving itself onto each new target until it finds
 * none or reaches the thrower's count.
 */
#include "weapons/prototypes/LightningPrototype.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"

namespace ember {

void Shoot_Lightning::OnFirstFrame() {
  if (Object* made = lightningTemplate.Get()) made->SetActive(false);
  isCanShoot = true;
}

void Shoot_Lightning::OnTriggerEnter(Collider& other) {
  Object& comer = other.Owner();
  if (comer.Get<Lightning>() || player == &comer) return;
  charList.push_back(comer);
  Shoot();
}

void Shoot_Lightning::OnTriggerExit(Collider& other) {
  std::erase_if(charList, [&](const Ref<Object>& c) { return c == &other.Owner(); });
}

void Shoot_Lightning::Shoot() {
  if (!isCanShoot || charList.empty() || !lightningTemplate) return;
  characters = charList;
  Object* nearest = nullptr;
  float best = 0;
  for (const Ref<Object>& listed : characters)
    if (Object* candidate = listed.Get()) {
      const float distance = glm::length(candidate->Position() - Position());
      if (!nearest || distance < best) nearest = candidate, best = distance;
    }
  characters.clear();
  if (!nearest) return;
  // Set before the bolt is activated, since the bolt reads it on its first frame.
  nearestChar = nearest;
  Object& bolt = GetWorld().Instantiate(*lightningTemplate, lightningTemplate->Position());
  bolt.SetPosition(nearest->Position());
  bolt.SetActive(true);
  isCanShoot = false;
  Ref<Shoot_Lightning> self = *this;
  Invoke("CanShoot", coolTime, [self] {
    if (self) self->CanShoot();
  });
}

void Shoot_Lightning::CanShoot() {
  isCanShoot = true;
  // Keeps the strikes repeating while the area is occupied. With an empty list Shoot does nothing
  // and the flag stays true, so the next arrival is struck at once.
  Shoot();
}

void Lightning::OnFirstFrame() {
  lineRenderer = Get<LineRenderer>();
  Shoot_Lightning* thrower = shoot_Lightning.Get();
  if (!thrower || thrower->lightningTemplate == &Owner()) return;
  chainCount = 0;
  nearestChar = thrower->nearestChar;
  // The first target counts as struck but not as a leap: with a maximum of 5, one bolt reaches up
  // to six objects.
  damagedEnemyList.push_back(thrower->nearestChar);
  if (LineRenderer* line = lineRenderer.Get(); line && thrower->player)
    line->SetLine(thrower->player->Position(), Position());
  Later();
}

void Lightning::Later() {
  Ref<Lightning> self = *this;
  // Reads the thrower unchecked, so callers must have tested shoot_Lightning first.
  Invoke("GoNear", shoot_Lightning->chainTime, [self] {
    if (self) self->GoNear();
  });
}

void Lightning::GoNear() {
  Shoot_Lightning* thrower = shoot_Lightning.Get();
  if (!thrower) return;
  Object* nearest = nullptr;
  float best = 0;
  // Searches the colliders of the whole world, not the thrower's list, so a chain can leave the
  // thrower's area. Reach is measured from the bolt, which sits where its last target was struck.
  for (Collider* collider : GetWorld().FindObjectsOfType<Collider>()) {
    Object& candidate = collider->Owner();
    if (thrower->player == &candidate || candidate.Get<Lightning>() || &candidate == &thrower->Owner()) continue;
    if (std::any_of(damagedEnemyList.begin(), damagedEnemyList.end(),
                    [&](const Ref<Object>& d) { return d == &candidate; }))
      continue;
    const float distance = glm::length(candidate.Position() - Position());
    if (distance > chainRange) continue;
    if (!nearest || distance < best) nearest = &candidate, best = distance;
  }
  if (!nearest) {
    GetWorld().Destroy(Owner());
    return;
  }
  // Taken before the new target is appended, or back() would be that target. If the previous one
  // is gone, the link shrinks to a point.
  const Object* previous = damagedEnemyList.empty() ? nullptr : damagedEnemyList.back().Get();
  SetPosition(nearest->Position());
  damagedEnemyList.push_back(*nearest);
  if (LineRenderer* line = lineRenderer.Get()) line->SetLine(previous ? previous->Position() : Position(), Position());
  ++chainCount;
  if (chainCount < thrower->maxChainCount)
    Later();
  else
    GetWorld().Destroy(Owner());
}

}  // namespace ember
