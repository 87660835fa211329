#pragma once
#include <memory>
#include <string>

#include "content/weapons/TemplateParts.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "weapons/zones/TriggerRange.h"

namespace ember::content {

/// A damage zone of a weapon on its own kinematic body: the collider is the caller's.
inline TriggerRange& DamageZone(Object& object, WeaponBase& weapon, SpecialWeapon kind) {
  object.Add<Body>(BodyType::Kinematic);
  auto& zone = object.Add<TriggerRange>();
  zone.weapon = weapon;
  zone.specialWeapon = kind;
  return zone;
}

/// A turn of the object once round every `seconds`, for ever, the way `sign` says.
inline std::shared_ptr<const AnimationClip> TurnClip(float seconds, float sign, std::string path = {}) {
  auto clip = std::make_shared<AnimationClip>("turn", true);
  clip->Rotation(std::move(path), {{0, 0}, {seconds, sign * 360}});
  return clip;
}

/// An animator that plays its one clip whenever it is first switched on.
inline Animator& Playing(Object& object, std::shared_ptr<const AnimationClip> clip) {
  auto& animator = object.Add<Animator>();
  animator.defaultState = clip->Name();
  animator.AddState(std::move(clip));
  return animator;
}

}  // namespace ember::content
