/*
 * Builds the summoning skills of bosses as trees of child objects under the look they are given.
 * Each builder adds behaviour components, fills their fields from the SkillLook and links them to
 * one another; the waves themselves are run by those components. Pieces such as marks, bubbles and
 * the carrier are assembled here, switched off and handed over by reference. Distances follow the
 * boss's size, so a larger boss calls its helpers farther out.
 */
#include <memory>

#include "content/stages/BossSkillKit.h"
#include "content/stages/SkillBuilders.h"
#include "enemies/Enemy.h"
#include "enemies/skills/BatSpawner.h"
#include "enemies/skills/Boomer.h"
#include "enemies/skills/Boss13Minion.h"
#include "enemies/skills/BossSkill1.h"
#include "enemies/skills/BossSkill12.h"
#include "enemies/skills/BossSkill13.h"
#include "enemies/skills/BossSkill5.h"
#include "enemies/skills/CreatureShooter.h"
#include "enemies/skills/Invincible.h"
#include "enemies/skills/JustOnOff.h"
#include "enemies/skills/JustSpin.h"
#include "enemies/skills/MultiSpawn.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "weapons/volleys/ProjectileHolder.h"

namespace ember::content::skill_builders {
namespace {

using namespace skill_kit;

/// The rune mark a summon rises from: it turns, fades in a second and goes out.
Object& RuneMark(Object& parent, float size) {
  Object& mark = parent.Child("RuneMark");
  Picture(mark, "summon_circle", {size, size}, -6);
  mark.Add<JustSpin>().rotationSpeed = 90;
  auto fade = std::make_shared<AnimationClip>("fade");
  fade->Opacity("", {{0, 1}, {0.6f, 0.8f}, {1, 0}});
  auto& animator = mark.Add<Animator>();
  animator.AddState(fade);
  animator.defaultState = "fade";
  // The limit equals the fade's last key at 1 s: a shorter one would cut the fade off, a longer
  // one would keep an invisible mark active. Change the two together.
  mark.Add<AutoHideEffect>().limitTime = 1;
  mark.SetActive(false);
  return mark;
}

/// Under a boss that summons, from its arrival until its first wave 3 s later: a wide turning rune ring
/// that shows where its helpers will rise.
void ArrivalMark(Object& look, float radius) {
  // Hangs on the look itself rather than on the skill's object. The radius is doubled because a
  // picture is sized by its full width, and order -7 is one below the rune marks' -6.
  Object& mark = look.Child("ArrivalMark");
  auto& picture = Picture(mark, "summon_circle", {radius * 2, radius * 2}, -7);
  picture.opacity = 0.55f;
  mark.Add<JustSpin>().rotationSpeed = 40;
  mark.Add<JustOnOff>().isOn = true;
}

// Gives the skill object two children side by side, the pool and the switched-off mark, so the
// pool does not hold the template.
SummonEffects Effects(Object& skill, float size) {
  SummonEffects effects;
  effects.effectPool = skill.Child("SummonMarks");
  effects.effectTemplate = RuneMark(skill, size);
  return effects;
}

}  // namespace

void Minions(Object& look, const SkillLook& kind) {
  Object& skill = look.Child("Minions");
  auto& summon = skill.Add<BossSkill1>();
  // Takes the first kind alone; the test comes first because front() on an empty list is
  // undefined, and no kinds gives null.
  summon.minionData = kind.minions.empty() ? nullptr : kind.minions.front();
  summon.minionCount = 10;
  summon.spawnDistance = kind.size * 1.6f;
  summon.coolTime = 10;
  summon.effects = Effects(skill, 1.4f);
  // Reads the distance just set, so ring and spawn distance agree: size 2 gives 3.2, a ring 6.4
  // wide.
  ArrivalMark(look, summon.spawnDistance);
}

void Boomers(Object& look, const SkillLook& kind) {
  Object& skill = look.Child("Boomers");
  auto& summon = skill.Add<BossSkill12>();
  summon.minionData = kind.minions;
  summon.minionCount = 9;
  summon.spawnDistance = kind.size * 1.6f;
  summon.coolTime = 10;
  summon.effects = Effects(skill, 1.4f);
  ArrivalMark(look, summon.spawnDistance);
  Object& shooterObject = skill.Child("CreatureShooter");
  auto& shooter = shooterObject.Add<CreatureShooter>();
  // The carrier: a lit bomb on the minion's back and the ring of its blast, which is all that it hurts.
  Object& carrier = shooterObject.Child("Boomer");
  // One number drives the explosion picture (3.3 wide), the warning ring (3 wide) and the trigger,
  // so what is shown keeps matching what is hurt.
  const float blast = 1.5f;
  Object& boom = carrier.Child("Boom");
  Picture(boom, "fx_explosion", {blast * 2.2f, blast * 2.2f}, 9);
  boom.Add<AutoHideEffect>().limitTime = 0.5f;
  boom.SetActive(false);
  Object& bomb = carrier.Child("Bomb");
  Picture(bomb, "fx_boom_carrier", {0.8f, 0.8f}, 6);
  bomb.SetLocalPosition({0, 0.55f});
  Object& ring = carrier.Child("BlastRing");
  Picture(ring, "warn_circle", {blast * 2, blast * 2}, -6).opacity = 0.5f;
  Trigger(carrier, blast);
  auto& boomer = carrier.Add<Boomer>();
  boomer.boomEffect = boom;
  // The link runs both ways: the carrier knows its shooter, and the shooter gets the carrier
  // below.
  boomer.creatureShooter = shooter;
  carrier.SetActive(false);
  shooter.boomer = carrier;
  shooter.boomerPool = shooterObject.Child("BoomerPool");
  summon.creatureShooter = shooter;
}

void Bats(Object& look, const SkillLook& kind) {
  Object& skill = look.Child("Bats");
  auto& swarm = skill.Add<BossSkill5>();
  Object& group = skill.Child("BatGroup");
  group.Add<Body>(BodyType::Kinematic);
  auto& spawner = group.Add<BatSpawner>();
  spawner.batCount = 16;
  spawner.spawnDistance = kind.size * 0.8f;
  spawner.speed = 7;
  spawner.wait = 0.03f;
  // A bat: an enemy without a body of its own, carried by the group, its look its only child.
  Object& bat = group.Child("Bat");
  bat.Add<Enemy>();
  bat.Add<CapsuleCollider>(glm::vec2{0.6f, 0.5f}).SetTrigger(true);
  Object& batLook = bat.Child("Look");
  Picture(batLook, "enemy_bat", {0.9f, 0.9f}, 2);
  auto flap = std::make_shared<AnimationClip>("flap", true);
  // The last key repeats the first picture, so the step lasts from 0.1 to 0.2 s and the loop
  // closes without a jump.
  flap->Frames("", {{0, "enemy_bat"}, {0.1f, "enemy_bat_step"}, {0.2f, "enemy_bat"}});
  auto& animator = batLook.Add<Animator>();
  animator.AddState(flap);
  animator.defaultState = "flap";
  spawner.batTemplate = bat;
  // Where the swarm will fly: shown from the call until it leaves.
  Object& warning = group.Child("FlightLine");
  Object& line = warning.Child("Line");
  const float length = 12;
  // Shifted by half its length, 6, so the picture runs from the group's centre out to 12 along its
  // x axis.
  line.SetLocalPosition({length / 2, 0});
  Picture(line, "warn_line", {length, 1.4f}, -6);
  warning.SetActive(false);
  spawner.flightWarning = warning;
  spawner.effects = Effects(group, 0.9f);
  swarm.group = group;
}

void ShieldMinions(Object& look, const SkillLook& kind) {
  Object& skill = look.Child("ShieldMinions");
  auto& guard = skill.Add<BossSkill13>();
  guard.minion1Data = !kind.minions.empty() ? kind.minions[0] : nullptr;
  // Reads minion1Data, so it must follow the line above. No kinds leaves both null, one kind
  // serves for both, and a third or later is ignored.
  guard.minion2Data = kind.minions.size() > 1 ? kind.minions[1] : guard.minion1Data;
  guard.spawnDistance = kind.size * 1.4f;
  auto& notice = skill.Add<Boss13Minion>();
  notice.bossSkill = guard;
  guard.bossMinion = notice;
  Object& shieldObject = look.Child("Shield");
  auto& shield = shieldObject.Add<Invincible>();
  // A child of its own, so hiding the bubble leaves the object with Invincible active.
  Object& bubble = shieldObject.Child("Bubble");
  Picture(bubble, "fx_boss_shield", {kind.size * 1.25f, kind.size * 1.25f}, 5);
  bubble.Add<JustSpin>().rotationSpeed = 30;
  bubble.SetActive(false);
  shield.shield = bubble;
  guard.invincible = shield;
  // Each guardian wears a small copy of the shield it holds up.
  Object& mark = skill.Child("GuardianMark");
  // A fixed width, whereas the boss's bubble grows with its size.
  Picture(mark, "fx_boss_shield", {1.7f, 1.7f}, 3).opacity = 0.85f;
  mark.Add<JustSpin>().rotationSpeed = -60;
  mark.SetActive(false);
  guard.guardianMark = mark;
}

void Pack(Object& look, const SkillLook& kind) { look.Add<MultiSpawn>().spawnCount = kind.packSize; }

}  // namespace ember::content::skill_builders
