/*
 * Turns the enemy table into the live objects of a battle's enemy side. BuildEnemyField fills the
 * catalogue with kinds, builds a look for each of them, then gives the manager its templates,
 * pools, formations and the stage's dragons. Templates hang under an inactive parent and are
 * switched off themselves, so they do not act in the scene. The returned EnemyField holds pointers
 * to the manager and into the catalogue, both of which live on the "EnemiesManager" object, so it
 * must not outlive that object. BuildSafeZone stands apart and makes the zone with its towers.
 */
#include "content/enemies/EnemyField.h"

#include <stdexcept>

#include "battle/EventContent.h"
#include "content/stages/BossSkills.h"
#include "enemies/DeathPuff.h"
#include "enemies/Dragon_LeftRight.h"
#include "enemies/EnemiesManager.h"
#include "enemies/EnemyMarkers.h"
#include "enemies/Enemy_LeftRight.h"
#include "enemies/LimitedArea.h"
#include "enemies/SpawmShapeHoder.h"
#include "enemies/SpawnPatternLevel4.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Bob.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/volleys/ProjectileHolder.h"

namespace ember::content {
namespace {

// Returns the new renderer so that a caller can go on changing it, as the enemy's marker does when
// it switches its sprite off.
SpriteRenderer& Sprite(Object& object, std::string art, glm::vec2 size, int order = 0) {
  auto& sprite = object.Add<SpriteRenderer>();
  sprite.sprite = std::move(art);
  sprite.size = size;
  sprite.sortingOrder = order;
  return sprite;
}

/// Two walk frames, a beat apart; dragons beat their wings faster.
std::shared_ptr<AnimationClip> WalkClip(const std::string& art, float beat) {
  // The clip finds its target by the child name "Figure", which EnemyLook must keep. With a beat
  // of 0.3 the "_step" art shows from 0.3 and the first art returns at 0.6, so the end of the walk
  // matches its start.
  auto clip = std::make_shared<AnimationClip>("walk", true);
  clip->Frames("Figure", {{0, art}, {beat, art + "_step"}, {2 * beat, art}});
  return clip;
}

}  // namespace

/// The enemy object every life is spawned on: the enemy, its body and capsule, the drop table, and one child,
/// a marker for a map that draws nothing on the field.
Object& EnemyTemplate(Object& templates, const EnemyTable& table) {
  Object& root = templates.Child("Enemy");
  // Switched off before the components go on, so the template itself does not take part in the
  // battle.
  root.SetActive(false);
  auto& enemy = root.Add<Enemy>();
  enemy.hitColor = table.hitColor;
  auto& body = root.Add<Body>(BodyType::Dynamic);
  // Enemies shove each other all the time; without this a push off centre would turn the whole
  // enemy.
  body.SetFixedRotation(true);
  body.SetLinearDamping(2);
  root.Add<CapsuleCollider>(glm::vec2{0.7f, 0.8f});
  auto& drops = root.Add<DropOnDestroy>();
  drops.dropItems = table.drops;
  drops.basicDropItems = table.fallbackDrop;
  Object& marker = root.Child("Marker");
  Sprite(marker, "icon_skull", {0.1f, 0.1f}).SetEnabled(false);
  return root;
}

/// A kind's look: a hit spark as its first child (the attack effect), the figure with its walk, a hop, and
/// the facing: walkers face what they chase, dragons their flight.
Object& EnemyLook(Object& templates, const EnemyKindRow& row, const EnemyCatalogue* catalogue) {
  Object& look = templates.Child("Look_" + row.name);
  look.SetActive(false);
  // Has to be created before the figure to stay the first child.
  Object& spark = look.Child("AttackEffect");
  spark.Add<EnemyAttack>();
  Sprite(spark, "fx_hit_spark", {0.7f, 0.7f}, 3);
  spark.SetLocalPosition({0, 0.2f});
  spark.Add<AutoHideEffect>().limitTime = 0.2f;
  // The spark waits switched off, and its AutoHideEffect carries a limit of 0.2 for each showing.
  spark.SetActive(false);
  Object& figure = look.Child("Figure");
  Sprite(figure, row.art, {row.size, row.size});
  // The role decides three things here: the beat of the walk, the component that turns the figure,
  // and whether there is a hop. Every role except "dragon", bosses included, takes the walker's
  // side.
  const bool dragon = row.role == "dragon";
  auto& animator = look.Add<Animator>();
  animator.AddState(WalkClip(row.art, dragon ? 0.15f : 0.3f));
  animator.defaultState = "walk";
  if (dragon) {
    look.Add<Dragon_LeftRight>().sprite = figure;
  } else {
    look.Add<Enemy_LeftRight>();
    auto& bob = look.Add<Bob>();
    bob.figure = figure;
    // The hop grows with the figure: a kind of size 2 bobs by 0.1.
    bob.height = 0.05f * row.size;
  }
  SkillLook kind{row.art, row.size, row.bullet, EnemyTable::IsBossRole(row.role)};
  // Without a catalogue the minion list stays empty. With one, the catalogue must already hold all
  // kinds, because Find gives null for a name it does not know.
  if (catalogue)
    for (const std::string& minion : row.minions) kind.minions.push_back(catalogue->Find(minion));
  kind.packSize = row.packSize;
  AddBossSkills(look, kind, row.skills);
  // A boss ends its phase of the timeline when it falls.
  if (row.role == "middleBoss") look.Add<EventContent>().eventAction = EventContent::Hook::MiddleBoss;
  if (row.role == "finalBoss") look.Add<EventContent>().eventAction = EventContent::Hook::FinalBoss;
  return look;
}

namespace {

// The sprite sits on a child while the DeathPuff on the root refers to it.
Object& DeathPuffTemplate(Object& templates) {
  Object& root = templates.Child("DeathPuff");
  root.SetActive(false);
  Object& puff = root.Child("Puff");
  auto& puffSprite = Sprite(puff, "fx_death_puff", {1.3f, 1.3f}, 2);
  root.Add<DeathPuff>().sprite = puffSprite;
  return root;
}

// Makes one formation template and a pool of two for it. The layout callback adds the pattern and
// sets its numbers first, then the centre is attached, and only then does NewPatten run, so it
// works with the finished settings. A name serves twice: "Circle" gives the template "Circle" and
// the pool object "Pool_Circle".
template <class Pattern>
ShapeObjectPool& FormationPool(Object& holder, Object& templates, const char* name, Pattern&& layout) {
  Object& shape = templates.Child(name);
  shape.SetActive(false);
  auto& pattern = layout(shape);
  pattern.center = shape.Child("Center");
  pattern.NewPatten();
  Object& poolObject = holder.Child(std::string("Pool_") + name);
  auto& pool = poolObject.Add<ShapeObjectPool>();
  pool.objectTemplate = shape;
  pool.poolSize = 2;
  return pool;
}

// Each callback spells out its return type as SpawnPatternBase&; without that the lambda would
// return a copy of the pattern, and the settings made afterwards would miss the component on the
// object.
SpawmShapeHoder& Formations(Object& root, Object& templates) {
  Object& holderObject = root.Child("SpawmShapeHoder");
  auto& holder = holderObject.Add<SpawmShapeHoder>();
  holder.shapeObjectPool_Circle = FormationPool(holderObject, templates, "Circle", [](Object& o) -> SpawnPatternBase& {
    auto& ring = o.Add<SpawnPatternLevel1>();
    ring.basicDistance = 11;
    return ring;
  });
  holder.shapeObjectPool_Circle_Move =
      FormationPool(holderObject, templates, "CircleMove", [](Object& o) -> SpawnPatternBase& {
        auto& ring = o.Add<SpawnPatternLevel1>();
        ring.spawnAreaCound = 18;
        ring.basicDistance = 12;
        return ring;
      });
  holder.shapeObjectPool_Circle_GapDistance =
      FormationPool(holderObject, templates, "CircleGap", [](Object& o) -> SpawnPatternBase& {
        auto& ring = o.Add<SpawnPatternLevel1>();
        ring.spawnAreaCound = 16;
        ring.UseDistance = true;
        ring.distance1 = 10;
        ring.distance2 = 13;
        return ring;
      });
  holder.shapeObjectPool_TopDownLine =
      FormationPool(holderObject, templates, "TopDownLine", [](Object& o) -> SpawnPatternBase& {
        auto& lines = o.Add<SpawnPatternLevel2>();
        lines.topHeight = 13;
        lines.downHeight = -13;
        lines.topAdd2xCount = lines.downAdd2xCount = 3;
        return lines;
      });
  holder.shapeObjectPool_TopDownLine_Move =
      FormationPool(holderObject, templates, "FourLines", [](Object& o) -> SpawnPatternBase& {
        auto& lines = o.Add<SpawnPatternLevel3>();
        lines.topHeight = 13;
        lines.downHeight = -13;
        lines.leftHeight = -9;
        lines.rightHeight = 9;
        lines.topAdd2xCount = lines.downAdd2xCount = lines.leftAdd2xCount = lines.rightAdd2xCount = 2;
        return lines;
      });
  // The swirl goes to the holder as a plain template, without a pool or a centre of its own.
  Object& swirl = templates.Child("Swirl");
  swirl.SetActive(false);
  swirl.Add<SpawnPatternLevel4>().basicDistance = 11;
  holder.shapeSwirl = swirl;
  return holder;
}

}  // namespace

// Throws if the table has no cast for the stage, before anything is created in the world, so a
// failed call leaves no half-built manager behind.
EnemyField BuildEnemyField(World& world, const EnemyTable& table, int stage) {
  const StageCast* cast = table.Stage(stage);
  if (!cast) throw std::runtime_error("enemies.json: no stage " + std::to_string(stage));
  Object& root = world.Create("EnemiesManager");
  Object& templates = root.Child("Templates");
  templates.SetActive(false);
  EnemyField field;
  field.catalogue = &root.Add<EnemyCatalogue>();
  // Every kind first, then the looks, so that a boss's look can name the kinds it summons.
  for (const EnemyKindRow& row : table.kinds) {
    // This pass copies the name and speed; the look follows in the second pass.
    EnemyData data;
    data.Name = row.name;
    data.stats.moveSpeed = row.moveSpeed;
    field.catalogue->kinds->push_back(data);
    // Taking the address of the last element is sound because the kinds sit in a deque, where
    // push_back leaves earlier elements in place. In a vector these pointers would dangle after a
    // regrowth.
    if (row.role == "middleBoss") field.middleBosses.push_back(&field.catalogue->kinds->back());
    if (row.role == "finalBoss") field.finalBosses.push_back(&field.catalogue->kinds->back());
  }
  // Both lists share one order, since the first loop appended the kinds row by row; index i
  // therefore means the same kind in each.
  for (size_t i = 0; i < table.kinds.size(); ++i)
    (*field.catalogue->kinds)[i].animatedTemplate = EnemyLook(templates, table.kinds[i], field.catalogue);
  auto& manager = root.Add<EnemiesManager>();
  manager.enemy = EnemyTemplate(templates, table);
  manager.enemyObjectPool = root.Child("Pool");
  manager.objectCount = 40;
  manager.dieEffectPool = root.Child("DeathPuffs");
  manager.dieEffectTemplate = DeathPuffTemplate(templates);
  manager.spawmShapeHoder = Formations(root, templates);
  // For a table that came through EnemyTable::Parse these lookups succeed, because it refuses a
  // cast that names an unknown kind.
  manager.dragonData = field.catalogue->Find(cast->dragon);
  manager.dragonCount = cast->dragonCount;
  manager.dragonSummonCount = cast->dragonSummonCount;
  for (const std::string& name : cast->walkers) field.walkers.push_back(field.catalogue->Find(name));
  field.middleBoss = field.catalogue->Find(cast->middleBoss);
  field.finalBoss = field.catalogue->Find(cast->finalBoss);
  field.manager = &manager;
  return field;
}

LimitedArea& BuildSafeZone(World& world) {
  Object& zone = world.Create("SafeZone");
  auto& area = zone.Add<LimitedArea>();
  // The box is one unit square and takes its extent from the object's scale, set at the end from
  // the area's own width and height.
  zone.Add<BoxCollider>(glm::vec2{1, 1}).SetTrigger(true);
  auto& outline = zone.Add<LineRenderer>();
  outline.worldSpace = true;
  outline.width = 0.14f;
  outline.color = {0.85f, 0.27f, 0.24f, 0.8f};
  outline.sortingOrder = -50;
  area.outLine = outline;
  // The order of the towers matters to callers: BuildEnemySide copies them to the controller by
  // index.
  for (int i = 0; i < 4; ++i) {
    Object& tower = world.Create("SafeZoneTower" + std::to_string(i + 1));
    Sprite(tower, "prop_rock", {1.2f, 1.2f});
    area.towers.push_back(tower);
  }
  zone.SetLocalScale(glm::vec3(area.safeZoneX, area.safeZoneY, 0));
  return area;
}

}  // namespace ember::content
