/*
 * Builds a boss kind's attacks as children of its look and wires the parts of each one together.
 * AddBossSkills is the way in: it finds the names in the Builders table, adds one shared wind-up
 * if a boss needs it, then runs the builders in two passes so that the skills carrying the boss's
 * harm come last. The builders only set up objects, colliders, pictures and clips; the skill
 * components they fill in do the attacking later. The name queries near the end must agree with
 * the table's keys.
 */
#include "content/stages/BossSkills.h"

#include "content/stages/BossSkillKit.h"
#include "content/stages/SkillBuilders.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "enemies/skills/Boss6Laser.h"
#include "enemies/skills/BossAttackAni.h"
#include "enemies/skills/BossMeteor.h"
#include "enemies/skills/BossSkill10.h"
#include "enemies/skills/BossSkill11.h"
#include "enemies/skills/BossSkill2.h"
#include "enemies/skills/BossSkill3.h"
#include "enemies/skills/BossSkill4.h"
#include "enemies/skills/BossSkill7.h"
#include "enemies/skills/BossSkill8.h"
#include "enemies/skills/BossSkill9.h"
#include "enemies/skills/Bullet.h"
#include "enemies/skills/EarthQuake.h"
#include "enemies/skills/EnemyShooting.h"
#include "enemies/skills/IceDrop.h"
#include "enemies/skills/Laser.h"
#include "enemies/skills/MeteorDamage.h"
#include "enemies/skills/Resurrection.h"
#include "enemies/skills/SectorLine.h"
#include "enemies/skills/SectorRange.h"
#include "enemies/skills/SkillRange.h"
#include "enemies/skills/Snare.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace ember::content {
namespace {

using namespace skill_kit;
using namespace skill_builders;

// The 9 unit trigger is the skill's range, apart from the stone's own of 0.35. The stone stays
// switched off as a pattern, and the empty Stones child is its pool.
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
  // `Get<Bullet>` can be dereferenced unchecked because `Projectile` has just added a Bullet;
  // another shot type would need another lookup.
  ring.fireBallTemplate->Get<Bullet>()->isBossBullet = true;
  ring.fireBallCount = 12;
  ring.fireBallSpeed = 4;
}

// All sizes follow the figure: at size 2 the skill's range is 2.2 and the hurting area 1.9, so the
// marks are drawn 3.8 across.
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
  // The last key switches the crack itself off, so it must be switched on again before it can show
  // another time.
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
  skill.Add<BossSkill11>().meteorRange = MeteorRange(skill, 18, 5);
}

void ThirdHp(Object& look, const SkillLook&) { look.Add<BossSkill4>(); }

void Shooter(Object& look, const SkillLook& kind) {
  Object& skill = look.Child("Shooting");
  // Bosses reach further and shoot faster: 8 units and speed 5 against 6.5 and 4. Only they get a
  // cooldown here; others keep the component's default.
  Trigger(skill, kind.boss ? 8 : 6.5f);
  auto& shooting = skill.Add<EnemyShooting>();
  // The shot's art points along -x; turned a quarter, it points down, and the shooter turns it at its target.
  Object& shot = Projectile(skill, "Shot", kind.bullet, 0.3f, 90);
  shot.Get<Bullet>()->isRotate = true;
  shooting.bulletTemplate = shot;
  shooting.bulletSpeed = kind.boss ? 5 : 4;
  if (kind.boss) shooting.cool = 1.5f;
}

void Beam(Object& look, const SkillLook& kind) {
  Object& skill = look.Child("Beam");
  Trigger(skill, 9);
  auto& beam = skill.Add<Boss6Laser>();
  const float length = 11, width = 1.1f;
  // The beam and its warning line are the same strip, from the boss out along +x.
  Object& pivot = skill.Child("Laser");
  Object& ray = pivot.Child("Ray");
  // The centre is shifted by half the length, so the near end stays a fifth of the figure's size
  // away: at size 3 the centre is at 6.1 and the strip runs from 0.6 to 11.6. Turning the pivot
  // swings it about the boss.
  ray.SetLocalPosition({length / 2 + kind.size * 0.2f, 0});
  ray.Add<Body>(BodyType::Kinematic);
  ray.Add<BoxCollider>(glm::vec2{length, width}).SetTrigger(true);
  ray.Add<Laser>();
  Picture(ray, "fx_boss_beam", {length, width * 1.5f}, 6);
  Object& warning = skill.Child("BeamWarning");
  Object& line = warning.Child("Line");
  line.SetLocalPosition(ray.LocalPosition());
  Picture(line, "warn_line", {length, width * 1.2f}, -6);
  beam.laser = pivot;
  beam.warning = warning;
}

void IceFall(Object& look, const SkillLook&) {
  Object& skill = look.Child("IceFall");
  auto& ice = skill.Add<BossSkill3>();
  ice.iceCount = 14;
  Object& pool = skill.Child("IcePool");
  Object& drop = skill.Child("IceDrop");
  // One radius feeds the trigger, the fall mark and the frost ring, so a change here keeps all
  // three matched.
  const float radius = 0.8f;
  Trigger(drop, radius);
  auto& hit = drop.Add<IceDrop>();
  Picture(drop, "warn_fall", {radius * 2, radius * 2}, -6).tint = {0.75f, 0.9f, 1, 1};
  Object& shard = drop.Child("Shard");
  Picture(shard, "fx_ice_pick", {1.2f, 1.6f}, 8);
  Object& ring = drop.Child("Frost");
  Picture(ring, "fx_ring", {radius * 2, radius * 2}, -5).tint = {0.7f, 0.9f, 1, 1};
  ring.SetActive(false);
  hit.iceRing = ring;
  // Marked for 0.8 s while the shard drops; it lands within a second and a half of the wind-up.
  auto clip = std::make_shared<AnimationClip>("drop");
  // Only the Shard child moves; the trigger stays on the marked ground. Damage fires at 0.8 s,
  // when the shard reaches its last key, and the shard is hidden 0.15 s later.
  clip->Position("Shard", {{0, {0, 5}}, {0.8f, {0, 0.3f}}}, Ease::Smooth);
  clip->Active("Shard", {{0, true}, {0.95f, false}});
  clip->Event(0.8f, "Damage");
  auto& animator = drop.Add<Animator>();
  animator.AddState(clip);
  animator.defaultState = "drop";
  drop.SetActive(false);
  ice.iceTemplate = drop;
  ice.icePool = pool;
}

/// A swing `angle` degrees wide: its cone is a fan trigger, its warning the fan's art (60 degrees a piece) with
/// the fan's outline round it, both exactly the cone.
template <class Fan>
void SwingOf(Object& look, const SkillLook& kind, const char* name, float angle) {
  Object& skill = look.Child(name);
  const float radius = kind.size * 1.1f;
  Trigger(skill, radius * 1.1f);
  auto& swing = skill.Add<BossSkill9>();
  Object& attack = skill.Child("SwingArea");
  Object& sweep = attack.Child("Sweep");
  Picture(sweep, "fx_slash", {radius, radius}, 7).tint = {1, 0.6f, 0.4f, 1};
  sweep.SetLocalPosition({radius * 0.55f, 0});
  sweep.SetLocalRotation(-90);
  // The slash art counts as 60 degrees wide, so a 120 degree swing stretches it to twice its
  // width.
  sweep.SetLocalScale({angle / 60, 1, 1});
  Object& cone = attack.Child("Cone");
  cone.SetLocalRotation(-90);  // the fan opens about +y; the swing aims along +x
  cone.Add<Body>(BodyType::Kinematic);
  auto& collider = cone.Add<PolygonCollider>(SectorRange::FanPoints(radius, angle));
  collider.SetTrigger(true);
  auto& fan = cone.Add<Fan>();
  // Must repeat the values given to FanPoints, since a cone that is rebuilt in play takes its
  // shape from these fields.
  fan.radius = radius;
  fan.angle = angle;
  fan.polygonCollider = collider;
  cone.Add<BossSkill9_Damage>();
  Object& warning = skill.Child("SwingWarning");
  // Keep `angle` a multiple of 60: 120 gives 2 pieces, but 90 would also round to 2 and mark 120
  // degrees.
  const int pieces = std::max(1, int(std::lround(angle / 60)));
  for (int i = 0; i < pieces; ++i) {
    Object& piece = warning.Child("Cone");
    // The factor 256 / 248 enlarges the picture so that 248 of its 256 parts span the radius, and
    // the pivot skips the 4 parts before the tip. Multiplying `radius` first keeps the division in
    // floats; 256 / 248 alone would be 1.
    auto& mark = Picture(piece, "warn_cone", {radius * 256 / 248, radius * 256 / 248}, -6);
    mark.pivot = {4.0f / 256, 0.5f};
    // Spreads the pieces evenly about +x: a single piece sits at 0 degrees, the two of a 120
    // degree swing at -30 and 30.
    piece.SetLocalRotation(-angle / 2 + 30 + 60.0f * float(i));
  }
  Object& rim = warning.Child("Rim");
  auto& outline = rim.Add<SectorLine>();
  outline.angle = angle;
  outline.radius = radius;
  outline.fan = rim;
  swing.attack = attack;
  swing.warning = warning;
}

void Swing(Object& look, const SkillLook& kind) { SwingOf<SectorRange>(look, kind, "Swing", 60); }
/// The wide sweep's cone is rebuilt each frame, so a designer may widen it while it plays.
void WideSwing(Object& look, const SkillLook& kind) { SwingOf<FanCollider>(look, kind, "WideSwing", 120); }

/// A second life: the boss falls, lies still for 3 s with a glow where it lies, and stands up again.
void Revive(Object& look, const SkillLook& kind) {
  Object& part = look.Child("Revive");
  auto& revive = part.Add<Resurrection>();
  Object& glow = part.Child("Glow");
  Picture(glow, "fx_resurrection", {kind.size, kind.size}, 6);
  auto pulse = std::make_shared<AnimationClip>("pulse", true);
  // Ends at the opacity it starts from, so the pulse can repeat without a jump.
  pulse->Opacity("", {{0, 0.4f}, {0.5f, 1}, {1, 0.4f}});
  auto& animator = glow.Add<Animator>();
  animator.AddState(pulse);
  animator.defaultState = "pulse";
  glow.SetActive(false);
  revive.fallenMark = glow;
}

void Root(Object& look, const SkillLook&) {
  Object& skill = look.Child("Root");
  Trigger(skill, 8);
  auto& root = skill.Add<BossSkill10>();
  Object& circle = skill.Child("MagicCircle");
  const float radius = 2.2f;
  Trigger(circle, radius);
  auto& snare = circle.Add<Snare>();
  Picture(circle, "summon_circle", {radius * 2, radius * 2}, -6).tint = {1, 0.6f, 0.45f, 1};
  // The circle tightens its glow over its 3 s, so that the moment it closes can be seen.
  auto clip = std::make_shared<AnimationClip>("close");
  clip->Opacity("", {{0, 0.35f}, {2.6f, 0.8f}, {3, 1}});
  clip->Scale("", {{0, {1.08f, 1.08f}}, {3, {1, 1}}});
  auto& animator = circle.Add<Animator>();
  animator.AddState(clip);
  animator.defaultState = "close";
  Object& vine = circle.Child("RootEffect");
  Picture(vine, "fx_poison_area", {1.4f, 1.4f}, 5).tint = {0.8f, 0.55f, 0.35f, 1};
  snare.snareEffectTemplate = vine;
  root.magicCircle = circle;
}

using Builder = std::function<void(Object&, const SkillLook&)>;
// Built on the first call and kept for the program's life. Its keys are the only names
// AddBossSkills accepts; a new skill needs an entry here and, if it carries harm or needs minions,
// a place in the matching query below.
const std::map<std::string, std::pair<Builder, bool>>& Builders() {
  // Each skill, and whether it winds up first.
  static const std::map<std::string, std::pair<Builder, bool>> builders{
      {"stoneFan", {StoneFan, true}},
      {"fireRing", {FireRing, true}},
      {"quake", {Quake, true}},
      {"meteorShower", {MeteorShower, true}},
      {"thirdHp", {ThirdHp, false}},
      {"shooter", {Shooter, true}},
      {"beam", {Beam, true}},
      {"iceFall", {IceFall, true}},
      {"swing", {Swing, true}},
      {"wideSwing", {WideSwing, true}},
      {"root", {Root, true}},
      {"minions", {Minions, false}},
      {"boomers", {Boomers, true}},
      {"bats", {Bats, true}},
      {"shieldMinions", {ShieldMinions, true}},
      {"pack", {Pack, false}},
      {"mothBurst", {MothBurst, true}},
      {"revive", {Revive, false}},
      {"introFan", {IntroFan, false}},
  };
  return builders;
}

}  // namespace

// The explicit template argument matters: a plain `Projectile(...)` call would pick this very
// function over the template and never end.
Object& Projectile(Object& parent, const char* name, const std::string& art, float radius, float turn) {
  return skill_kit::Projectile<Bullet>(parent, name, art, radius, turn);
}

Object& MeteorRange(Object& parent, int count, float distance) {
  Object& range = parent.Child("MeteorRange");
  auto& shower = range.Add<BossMeteor>();
  shower.meteorCount = count;
  shower.meteorDistance = distance;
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
  // Attack shares its time with the rock's last position key, 0.7 s; move one alone and the hit no
  // longer meets the rock. Disappear waits until the mark has faded to 0.2.
  clip->Event(0.7f, "Attack").Event(1.0f, "Disappear");
  auto& animator = rock.Add<Animator>();
  animator.AddState(clip);
  animator.defaultState = "fall";
  rock.SetActive(false);
  shower.meteorTemplate = rock;
  shower.meteorPool = range;
  return range;
}

bool IsBossSkill(const std::string& name) { return Builders().count(name) > 0; }

bool CarriesBossHarm(const std::string& name) {
  for (const char* carrier : {"stoneFan", "shooter", "swing", "wideSwing", "mothBurst", "introFan"})
    if (name == carrier) return true;
  return false;
}

// Neither name is a carrier, so AddBossSkills builds both in its first pass, before a carrier can
// take the attack away.
bool ReadsBossHarmLater(const std::string& name) { return name == "bats" || name == "shieldMinions"; }

int MinionKindsNeeded(const std::string& name) {
  if (name == "minions" || name == "boomers") return 1;
  if (name == "shieldMinions") return 2;
  return 0;
}

void AddBossSkills(Object& look, const SkillLook& kind, const std::vector<std::string>& skills) {
  bool windUp = false, answersAtOnce = false;
  for (const std::string& name : skills) {
    // `at` throws std::out_of_range on an unknown name. This loop meets every name before anything
    // is built, so a bad list leaves the look untouched; ask IsBossSkill first.
    windUp = windUp || Builders().at(name).second;
    // A shield boss is hit every step while its guardian is called; its strike must come before the next hit
    // starts the wind-up over.
    answersAtOnce = answersAtOnce || name == "shieldMinions";
  }
  // One wind-up serves all the skills. Enemies that are not bosses get none, even with a skill
  // that asks for it.
  if (windUp && kind.boss) WindUp(look, kind.art, kind.size, answersAtOnce ? 0.01f : 0.6f);
  // The pass for `false` comes first: {"swing", "bats"} builds bats, then swing. Within a pass the
  // listed order holds, and a name listed twice is built twice.
  for (bool carriers : {false, true})
    for (const std::string& name : skills)
      if (CarriesBossHarm(name) == carriers) Builders().at(name).first(look, kind);
}

}  // namespace ember::content
