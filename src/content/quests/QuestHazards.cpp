/*
 * Hangs the harm on quest targets: trigger ranges, the attack components that use them, and the
 * pictures that show them. The target builders at the end take a switched-off target from
 * QuestTarget and then add the hazard as children, so the layer pass in QuestTarget has already
 * run when those children are made. Sizes of triggers and pictures are kept in step by hand or by
 * shared constants.
 */
#include "content/quests/QuestHazards.h"

#include "content/quests/QuestTemplates.h"
#include "content/stages/BossSkills.h"
#include "enemies/skills/Bullet.h"
#include "enemies/skills/Laser.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "quests/actors/DevilStatueAttack.h"
#include "quests/actors/DevilStatueMeteor.h"
#include "quests/actors/GargoyleLaser.h"
#include "quests/actors/GoblinMove.h"
#include "quests/actors/StatueAttack.h"
#include "quests/actors/TowerAttack.h"

namespace ember::content {
namespace {

const platform::Color kHazard{1, 0.42f, 0.3f, 1};

/// A hazard's range: a trigger on a kinematic body of its own, so that what enters it is the hazard's
/// business and never the target's.
Object& Range(Object& parent, const char* name, float radius) {
  Object& range = parent.Child(name);
  range.Add<Body>(BodyType::Kinematic);
  range.Add<CircleCollider>(radius).SetTrigger(true);
  return range;
}

SpriteRenderer& Mark(Object& object, const char* art, glm::vec2 size, float opacity) {
  auto& mark = object.Add<SpriteRenderer>();
  mark.sprite = art;
  mark.size = size;
  mark.opacity = opacity;
  // Under the target's figure, which QuestTarget sorts at 1, and over the chess plates at -50.
  mark.sortingOrder = -6;
  return mark;
}

}  // namespace

void AddTowerArea(Object& tower) {
  // Drawn as large as it burns; while it is out there is nothing to see and nothing to fear.
  const float radius = 3.2f;
  Object& area = Range(tower, "TowerArea", radius);
  area.Add<TowerAttack>();
  // A radius of 3.2 gives a picture 6.4 on a side, which just encloses the trigger's circle.
  Mark(area, "danger_circle", {radius * 2, radius * 2}, 0.7f);
}

void AddStatueTurret(Object& statue) {
  Object& turret = Range(statue, "Turret", 7);
  auto& attack = turret.Add<StatueAttack>();
  Object& shot = Projectile(turret, "Bullet", "fx_enemy_bullet", 0.3f, 0);
  shot.SetLocalPosition({0, 0.9f});
  attack.bulletPrefab = shot;
}

// Two separate attacks: the beam works on a range of radius 9, the meteor call on a second child
// with a component of its own.
void AddDevilStatueAttacks(Object& devilStatue) {
  Object& range = Range(devilStatue, "Beam", 9);
  auto& beam = range.Add<DevilStatueAttack>();
  const float length = 9, width = 0.9f;
  // The ray hangs from a pivot at the range's centre, so turning the pivot sweeps the whole beam
  // round, and switching it off hides picture and trigger together.
  Object& pivot = range.Child("Laser");
  Object& ray = pivot.Child("Ray");
  // The box is centred on its object, so the offset is half the length plus a gap: 9 / 2 + 0.6 =
  // 5.1, which makes the beam run from 0.6 to 9.6. Without the half length it would reach out on
  // both sides of the pivot.
  ray.SetLocalPosition({length / 2 + 0.6f, 0});
  // A collider without a body belongs to its parent's, so the ray has one of its own; its contacts
  // then go to Laser and are not mixed with those of the range.
  ray.Add<Body>(BodyType::Kinematic);
  ray.Add<BoxCollider>(glm::vec2{length, width}).SetTrigger(true);
  ray.Add<Laser>();
  auto& light = ray.Add<SpriteRenderer>();
  light.sprite = "fx_boss_beam";
  // Drawn 1.35 wide over a trigger of 0.9, so 0.225 of the picture on each side lies outside the
  // part that touches.
  light.size = {length, width * 1.5f};
  light.sortingOrder = 6;
  pivot.SetActive(false);
  beam.laser = pivot;

  Object& call = devilStatue.Child("MeteorCall");
  call.Add<DevilStatueMeteor>().meteorRange = MeteorRange(call, 8, 3.5f);
}

void AddGargoyleBeam(Object& gargoyle) {
  Object& beam = Range(gargoyle, "GargoyleBeam", 8);
  beam.SetLocalPosition({0, 1});
  auto& line = beam.Add<LineRenderer>();
  line.width = 0.22f;
  line.color = kHazard;
  line.sortingOrder = 6;
  beam.Add<GargoyleLaser>();
  // The reach is marked faintly, so that a player learns to stop inside it.
  Object& reach = beam.Child("Reach");
  // 16 is twice the range's radius of 8 and must change with it. As a child of the beam, the mark
  // shares its offset of 1 and stays centred on the trigger.
  Mark(reach, "warn_circle", {16, 16}, 0.25f);
}

void AddBomberKit(Object& bomber) { (void)bomber; }

void AddGoblinWander(Object& goblin) { goblin.Add<GoblinMove>(); }

// The braces fill art, drawn size and solid radius; `walks` stays false, so the tower stands on a
// kinematic body.
Object& TowerTarget(Object& root, const char* name, bool withArrow) {
  Object& tower = QuestTarget(root, name, {"quest_tower", {1.6f, 2.6f}, 0.8f}, withArrow);
  AddTowerArea(tower);
  return tower;
}

Object& StatueTarget(Object& root, const char* name, bool withArrow) {
  Object& statue = QuestTarget(root, name, {"quest_statue", {1.2f, 1.8f}, 0.6f}, withArrow);
  AddStatueTurret(statue);
  return statue;
}

// The solid radius of 1.0 is larger than the beam's gap of 0.6, so the beam starts inside the
// statue's body and leaves no free ring between them.
Object& DevilStatueTarget(Object& root, const char* name, bool withArrow) {
  Object& statue = QuestTarget(root, name, {"quest_devil_statue", {2.2f, 2.8f}, 1.0f}, withArrow);
  AddDevilStatueAttacks(statue);
  return statue;
}

}  // namespace ember::content
