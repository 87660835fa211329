#include "content/stages/BossSkills.h"

#include <functional>
#include <map>
#include <memory>

#include "enemies/skills/BossAttackAni.h"
#include "enemies/skills/BossMeteor.h"
#include "enemies/skills/BossSkill11.h"
#include "enemies/skills/BossSkill2.h"
#include "enemies/skills/BossSkill4.h"
#include "enemies/skills/BossSkill7.h"
#include "enemies/skills/BossSkill8.h"
#include "enemies/skills/Bullet.h"
#include "enemies/skills/EarthQuake.h"
#include "enemies/skills/EnemyShooting.h"
#include "enemies/skills/MeteorDamage.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace ember::content {
namespace {

const platform::Color kWarm{1, 0.45f, 0.3f, 1};

SpriteRenderer& Picture(Object& object, std::string art, glm::vec2 size, int order) {
  auto& sprite = object.Add<SpriteRenderer>();
  sprite.sprite = std::move(art);
  sprite.size = size;
  sprite.sortingOrder = order;
  return sprite;
}

/// A trigger with a body of its own, so that what enters it is the skill's business and never the boss's
/// contact attack.
CircleCollider& Trigger(Object& object, float radius) {
  object.Add<Body>(BodyType::Kinematic);
  auto& circle = object.Add<CircleCollider>(radius);
  circle.SetTrigger(true);
  return circle;
}

/// The wind-up: the boss swells into its attack pose with a warm flush and a ring at its feet, strikes at
/// 0.6 s and is itself again at 0.9 s.
void WindUp(Object& look, const std::string& art, float size) {
  Object& windUp = look.Child("WindUp");
  auto& pose = Picture(windUp, art + "_step", {size, size}, 1);
  Object& ring = windUp.Child("Ring");
  auto& ringPicture = Picture(ring, "warn_circle", {size * 0.9f, size * 0.45f}, -5);
  ring.SetLocalPosition({0, -size * 0.4f});
  ring.SetActive(false);
  (void)ringPicture;
  auto clip = std::make_shared<AnimationClip>("attack");
  clip->Scale("", {{0, {1, 1}}, {0.5f, {1.12f, 0.9f}}, {0.6f, {0.92f, 1.1f}}, {0.9f, {1, 1}}}, Ease::Smooth);
  clip->Tint("", {{0, platform::Color::White()}, {0.5f, kWarm}, {0.9f, platform::Color::White()}});
  clip->Active("Ring", {{0, true}, {0.6f, false}});
  clip->Event(0.6f, "Attack").Event(0.9f, "EndAni");
  auto& animator = windUp.Add<Animator>();
  animator.AddState(clip);
  animator.defaultState = "attack";
  auto& telegraph = windUp.Add<BossAttackAni>();
  telegraph.sprite = pose;
  telegraph.animator = animator;
}

Object& Projectile(Object& parent, const char* name, const std::string& art, float radius, float turn) {
  Object& shot = parent.Child(name);
  shot.Add<Body>(BodyType::Kinematic);
  Trigger(shot, radius);
  shot.Add<Bullet>();
  Object& figure = shot.Child("Figure");
  Picture(figure, art, {radius * 2.6f, radius * 2.6f}, 4);
  figure.SetLocalRotation(turn);  // the art's own forward onto the bullet's
  shot.SetActive(false);
  return shot;
}

void StoneFan(Object& look, const SkillLook& kind) {
  Object& skill = look.Child("StoneFan");
  Trigger(skill, 9);
  auto& fan = skill.Add<BossSkill2>();
  fan.bulletTemplate = Projectile(skill, "Stone", kind.bullet, 0.35f, 0);
  fan.stonePool = skill.Child("Stones");
}

void FireRing(Object& look, const SkillLook&) {
  Object& skill = look.Child("FireRing");
  auto& ring = skill.Add<BossSkill7>();
  ring.fireBallTemplate = Projectile(skill, "FireBall", "fx_fireball", 0.32f, 0);
  ring.fireBallTemplate->Get<Bullet>()->isBossBullet = true;
  ring.fireBallCount = 12;
  ring.fireBallSpeed = 4;
}

void Quake(Object& look, const SkillLook& kind) {
  const float size = kind.size;
  Object& skill = look.Child("Quake");
  Trigger(skill, size * 1.1f);
  auto& quake = skill.Add<BossSkill8>();
  Object& area = skill.Child("QuakeArea");
  const float radius = size * 0.95f;
  Trigger(area, radius);
  auto& hit = area.Add<EarthQuake>();
  // The quiet ring is the whole of the area that a stamp hurts.
  auto& mark = Picture(area, "warn_circle", {radius * 2, radius * 2}, -6);
  mark.opacity = 0.45f;
  Object& crack = area.Child("Crack");
  Picture(crack, "fx_ring", {radius * 2, radius * 2}, -4).tint = kWarm;
  auto fade = std::make_shared<AnimationClip>("crack");
  fade->Opacity("", {{0, 1}, {0.5f, 0}}).Active("", {{0, true}, {0.5f, false}});
  auto& crackClip = crack.Add<Animator>();
  crackClip.AddState(fade);
  crackClip.defaultState = "crack";
  hit.earthQuake = crack;
  area.SetActive(false);
  quake.attackRange = area;
}

void MeteorShower(Object& look, const SkillLook&) {
  Object& skill = look.Child("MeteorShower");
  Object& range = skill.Child("MeteorRange");
  auto& shower = range.Add<BossMeteor>();
  shower.meteorCount = 18;
  shower.meteorDistance = 5;
  Object& rock = range.Child("Meteor");
  const float radius = 0.9f;
  Trigger(rock, radius);
  rock.Add<MeteorDamage>();
  Picture(rock, "warn_fall", {radius * 2, radius * 2}, -6);
  Object& falling = rock.Child("Rock");
  Picture(falling, "fx_meteor", {1.6f, 1.6f}, 8);
  // Marked for 0.7 s while the rock comes down, then the hit, then a moment of dust.
  auto clip = std::make_shared<AnimationClip>("fall");
  clip->Position("Rock", {{0, {1.2f, 5}}, {0.7f, {0, 0.2f}}}, Ease::Smooth);
  clip->Opacity("", {{0, 0.5f}, {0.7f, 1}, {1, 0.2f}});
  clip->Event(0.7f, "Attack").Event(1.0f, "Disappear");
  auto& animator = rock.Add<Animator>();
  animator.AddState(clip);
  animator.defaultState = "fall";
  rock.SetActive(false);
  shower.meteorTemplate = rock;
  shower.meteorPool = range;
  skill.Add<BossSkill11>().meteorRange = range;
}

void ThirdHp(Object& look, const SkillLook&) { look.Add<BossSkill4>(); }

void Shooter(Object& look, const SkillLook& kind) {
  Object& skill = look.Child("Shooting");
  Trigger(skill, kind.boss ? 8 : 6.5f);
  auto& shooting = skill.Add<EnemyShooting>();
  // The shot's art points along -x; turned a quarter, it points down, and the shooter turns it at its target.
  Object& shot = Projectile(skill, "Shot", kind.bullet, 0.3f, 90);
  shot.Get<Bullet>()->isRotate = true;
  shooting.bulletTemplate = shot;
  shooting.bulletSpeed = kind.boss ? 5 : 4;
  if (kind.boss) shooting.cool = 1.5f;
}

using Builder = std::function<void(Object&, const SkillLook&)>;
const std::map<std::string, std::pair<Builder, bool>>& Builders() {
  // Each skill, and whether it winds up first.
  static const std::map<std::string, std::pair<Builder, bool>> builders{
      {"stoneFan", {StoneFan, true}},         {"fireRing", {FireRing, true}}, {"quake", {Quake, true}},
      {"meteorShower", {MeteorShower, true}}, {"thirdHp", {ThirdHp, false}},  {"shooter", {Shooter, true}},
  };
  return builders;
}

}  // namespace

bool IsBossSkill(const std::string& name) { return Builders().count(name) > 0; }

void AddBossSkills(Object& look, const SkillLook& kind, const std::vector<std::string>& skills) {
  bool windUp = false;
  for (const std::string& name : skills) windUp = windUp || Builders().at(name).second;
  if (windUp && kind.boss) WindUp(look, kind.art, kind.size);
  for (const std::string& name : skills) Builders().at(name).first(look, kind);
}

}  // namespace ember::content
