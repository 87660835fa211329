/*
 * Adds the ready-made pieces of a skill to an object: a picture, a trigger with its own body, and
 * a timed wind-up whose clip fires the strike and the end.
 */
#include "content/stages/BossSkillKit.h"

#include <memory>

#include "enemies/skills/BossAttackAni.h"
#include "engine/animation/Animator.h"

namespace ember::content::skill_kit {

SpriteRenderer& Picture(Object& object, std::string art, glm::vec2 size, int order) {
  auto& sprite = object.Add<SpriteRenderer>();
  sprite.sprite = std::move(art);
  sprite.size = size;
  sprite.sortingOrder = order;
  return sprite;
}

CircleCollider& Trigger(Object& object, float radius) {
  object.Add<Body>(BodyType::Kinematic);
  auto& circle = object.Add<CircleCollider>(radius);
  circle.SetTrigger(true);
  return circle;
}

// One clip drives the pose, the tint, the ring and both events. An early `strikeAt` of 0.01 moves
// only the Attack event: the ring still goes out at 0.6 s and EndAni still fires at 0.9 s.
void WindUp(Object& look, const std::string& art, float size, float strikeAt) {
  Object& windUp = look.Child("WindUp");
  auto& pose = Picture(windUp, art + "_step", {size, size}, 1);
  Object& ring = windUp.Child("Ring");
  Picture(ring, "warn_circle", {size * 0.9f, size * 0.45f}, -5);
  ring.SetLocalPosition({0, -size * 0.4f});
  // Off until the clip's first key shows it.
  ring.SetActive(false);
  auto clip = std::make_shared<AnimationClip>("attack");
  clip->Scale("", {{0, {1, 1}}, {0.5f, {1.12f, 0.9f}}, {0.6f, {0.92f, 1.1f}}, {0.9f, {1, 1}}}, Ease::Smooth);
  clip->Tint("", {{0, platform::Color::White()}, {0.5f, kWarm}, {0.9f, platform::Color::White()}});
  clip->Active("Ring", {{0, true}, {0.6f, false}});
  clip->Event(strikeAt, "Attack").Event(0.9f, "EndAni");
  auto& animator = windUp.Add<Animator>();
  animator.AddState(clip);
  animator.defaultState = "attack";
  auto& telegraph = windUp.Add<BossAttackAni>();
  telegraph.sprite = pose;
  telegraph.animator = animator;
}

}  // namespace ember::content::skill_kit
