/*
 * Builds the cow pasture in one call. BuildCowMap sets up the physics layers and the ground, then
 * a switched-off object that holds the patterns for bales, herd members and looks. From these come
 * the hay walls, four herds, three possible places for the king, and the goblin. A single
 * CowModeManager is handed to the spawners and receives the goblin's enemy and path, so it has to
 * exist before them.
 */
#include "content/stages/CowMap.h"

#include <fmt/format.h>

#include <array>

#include "battle/BattleLayers.h"
#include "battle/Type.h"
#include "content/enemies/EnemyField.h"
#include "content/stages/StageMaps.h"
#include "enemies/Enemy.h"
#include "engine/Services.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "platform/Files.h"
#include "quests/maptools/TileLayout.h"
#include "quests/minigames/CowKingDropItem.h"
#include "quests/minigames/CowModeManager.h"
#include "quests/minigames/EscapeGoblin.h"
#include "quests/minigames/MonsterSpawner.h"
#include "quests/minigames/MonsterToPlayerTrigger.h"
#include "quests/minigames/Pathfinder.h"
#include "quests/minigames/PortalTrigger.h"
#include "quests/minigames/RandomSpawnerPoint.h"
#include "quests/minigames/SpriteDirection.h"

namespace ember::content {
namespace {

constexpr int kRingBales = 26;  // a side of the pasture, in bales of 2 units
constexpr float kBale = 2;
constexpr float kReleaseReach = 7;  // a herd's triggers lie this far towards the middle
constexpr float kHerdSpeed = 2.2f;  // cows lumber; the king is slower still
constexpr float kKingSpeed = 1.6f;

SpriteRenderer& Picture(Object& object, const char* art, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) {
  auto& sprite = object.Add<SpriteRenderer>();
  sprite.sprite = art;
  sprite.size = size;
  sprite.pivot = pivot;
  return sprite;
}

/// A hay bale that blocks the team, the herds and the goblin's path.
Object& Bale(Object& templates) {
  // The prop layer is what the goblin's Pathfinder is told to avoid. This bale is only a pattern
  // under the switched-off templates; MapMake lays the real ones.
  Object& bale = templates.Child("HayBale");
  bale.SetLayer(BattleLayers::prop);
  Picture(bale, "prop_haybale", {kBale * 1.1f, kBale * 1.1f}, {0.5f, 0.4f});
  bale.Add<Body>(BodyType::Static);
  bale.Add<BoxCollider>(glm::vec2{kBale * 0.95f, kBale * 0.7f});
  bale.Add<Type>();
  return bale;
}

// `Make` works from the fields as they stand, so every setting has to come before it. Bales lie 2
// units apart with pictures 2.2 wide, so neighbours overlap by 0.2.
MapMake& Row(Object& parent, Object& bale, glm::vec2 at, glm::ivec2 size) {
  Object& row = parent.Child("Bales");
  row.SetPosition(at);
  auto& make = row.Add<MapMake>();
  make.borderSprite = bale;
  make.center = row;
  make.borderSize = size;
  make.tileWidth = make.tileHeight = kBale;
  make.spacing = 0;
  make.Make();
  return make;
}

/// The pasture's hay-bale wall, and the runs inside it that the goblin has to go round.
void LayBales(World& world, Object& templates) {
  Object& bale = Bale(templates);
  Object& walls = world.Create("HayBales");
  // A grid's first bale lies at the span's edge, half a bale off centre: shift the ring to centre it.
  Row(walls, bale, {kBale / 2, kBale / 2}, {kRingBales, kRingBales});
  Row(walls, bale, {-12, 9}, {6, 1});
  Row(walls, bale, {10, -9}, {6, 1});
  // A column of bales half overlapping, stacked like a rick.
  Object& rick = walls.Child("Rick");
  rick.SetPosition({-7, -17});
  auto& line = rick.Add<MapMake_Line>();
  line.borderSprite = bale;
  line.timeCount = 7;
  line.tileDirection = MapMake_Line::TileDirection::Up;
  line.Make();
}

/// A herd member: the battle's enemy object as a cow.
Object& HerdTemplate(Object& templates, const EnemyTable& table, const char* name) {
  // A holder of its own for each call keeps the cow's and the king's templates apart, though
  // EnemyTemplate builds both.
  Object& holder = templates.Child(name);
  Object& cow = EnemyTemplate(holder, table);
  cow.SetLayer(BattleLayers::enemy);
  cow.Get<Enemy>()->enemyTypeState = Enemy::EnemyType::Cow;
  return cow;
}

Object& HerdLook(Object& templates, const char* name, const char* art, float size) {
  // Fills a table row by hand instead of reading one; fields left out keep the defaults of
  // EnemyKindRow. The goblin's look is made this way too.
  EnemyKindRow row;
  row.name = name;
  row.art = art;
  row.size = size;
  row.role = "walker";
  return EnemyLook(templates, row);
}

MonsterSpawner& Herd(World& world, Object& cows, glm::vec2 at, const Ref<Object>& member, const Ref<Object>& look,
                     CowModeManager& numbers, bool boss) {
  Object& spot = cows.Child(boss ? "KingSpot" : "Herd");
  spot.SetPosition(at);
  auto& spawner = spot.Add<MonsterSpawner>();
  spawner.enemy = member;
  spawner.look = look;
  spawner.monsterCenter = spot;
  spawner.cowModeManager = numbers;
  spawner.isBoss = boss;
  // A king's spot holds a single enemy; the four herds have pools of 40 each, 160 cows in all.
  spawner.poolSize = boss ? 1 : 40;
  spawner.moveSpeed = boss ? kKingSpeed : kHerdSpeed;
  // Two triggers on the herd's side facing the middle, each well within the herd's wake-up distance.
  const glm::vec2 inward = glm::length(at) > 0 ? -at / glm::length(at) : glm::vec2{0, -1};
  const glm::vec2 across{-inward.y, inward.x};
  for (float side : {-1.f, 1.f}) {
    Object& trigger = world.Create("ReleaseTrigger");
    // For a spot at (0, 21) `inward` is (0, -1) and `across` is (1, 0), which puts the triggers at
    // (-3, 14) and (3, 14). With a radius of 3 they touch in the middle and form a band 12 units
    // wide.
    trigger.SetPosition(at + inward * kReleaseReach + across * side * 3.f);
    trigger.Add<Body>(BodyType::Kinematic);
    trigger.Add<CircleCollider>(3.f).SetTrigger(true);
    spawner.monsterToPlayerTriggersList.push_back(trigger.Add<MonsterToPlayerTrigger>());
  }
  return spawner;
}

void PlaceGoblin(World& world, Object& templates, const EnemyTable& table, CowModeManager& numbers) {
  Object& goblin = world.Create("CowGoblin");
  goblin.SetLayer(BattleLayers::enemy);
  auto& enemy = goblin.Add<Enemy>();
  enemy.hitColor = table.hitColor;
  goblin.Add<Body>(BodyType::Kinematic);
  goblin.Add<CircleCollider>(0.5f);
  // The animator and the facing belong to the look that WearLook returns, not to the template
  // passed in, so they act on what the goblin wears.
  Object& look = enemy.WearLook(HerdLook(templates, "Goblin", "enemy_goblin", 1.3f));
  auto& path = goblin.Add<Pathfinder>();
  // A bit mask with one bit per layer, not the layer's number.
  path.obstacles = 1u << BattleLayers::prop;
  path.gridSize = 1;
  path.searchShortcut = true;
  path.animator = look.Get<Animator>();
  auto& facing = look.Add<SpriteDirection>();
  facing.target = goblin;
  auto& escape = goblin.Add<EscapeGoblin>();
  escape.pathfinder = path;
  escape.spriteDirection = facing;
  for (glm::vec2 point : {glm::vec2{-18, 18}, glm::vec2{18, -20}, glm::vec2{20, 14}, glm::vec2{-20, -18}}) {
    Object& mark = world.Create("EscapePoint");
    mark.SetPosition(point);
    escape.escapeGoblinTrList.push_back(mark);
  }
  enemy.escapeGoblin = escape;
  numbers.cowGoblinEnemy = enemy;
  numbers.cowGoblinPath = path;
}

CowKingDropItem& KingChest(World& world) {
  Object& chest = world.Create("CowKingChest");
  Picture(chest, "cow_chest", {1.8f, 1.8f});
  // The chest pops to full size by 0.4 s, opens at 0.8 s, fires EndCowKing at 1.2 s and hides at
  // 2.4 s. Keep the event before that last key, which switches off the very object that plays the
  // clip.
  auto clip = std::make_shared<AnimationClip>(CowKingDropItem::kClip);
  clip->Scale("", {{0, {0.2f, 0.2f}}, {0.25f, {1.2f, 1.2f}}, {0.4f, {1, 1}}}, Ease::Smooth)
      .Frames("", {{0, std::string("cow_chest")}, {0.8f, std::string("cow_chest_open")}})
      .Event(1.2f, "EndCowKing")
      .Active("", {{0, true}, {2.4f, false}});
  auto& animator = chest.Add<Animator>();
  animator.AddState(clip);
  auto& drop = chest.Add<CowKingDropItem>();
  chest.SetActive(false);
  return drop;
}

void PlacePortal(World& world) {
  Object& portal = world.Create("Portal");
  portal.SetPosition({0, -22});
  Picture(portal, "cow_portal", {2.6f, 2.6f});
  portal.Add<Body>(BodyType::Kinematic);
  portal.Add<CircleCollider>(1.1f).SetTrigger(true);
  portal.Add<PortalTrigger>();
}

}  // namespace

void BuildCowMap(World& world) {
  BattleLayers::Install(PhysicsWorld::Of(world).Layers());
  BuildStageMap(world, kPastureLook);
  // Local to this call: the builders may read it while they run but must not keep a reference to
  // it.
  const EnemyTable table = EnemyTable::Load(Services::Get().files->Asset("data/enemies.json"));
  Object& templates = world.Create("CowTemplates");
  templates.SetActive(false);
  LayBales(world, templates);

  auto& numbers = world.Create("CowModeManager").Add<CowModeManager>();
  numbers.cowGoblinDefensive = 2;
  numbers.cowGoblinSpeed = 1.2f;
  Object& cows = world.Create("Herds");
  Object& cow = HerdTemplate(templates, table, "CowTemplate");
  Object& cowLook = HerdLook(templates, "Cow", "enemy_cow", 1.4f);
  for (glm::vec2 at : {glm::vec2{-16, 14}, glm::vec2{16, 16}, glm::vec2{-17, -12}, glm::vec2{17, -14}})
    Herd(world, cows, at, cow, cowLook, numbers, false);

  Object& king = HerdTemplate(templates, table, "CowKingTemplate");
  Object& kingLook = HerdLook(templates, "CowKing", "enemy_cow_king", 2.6f);
  // All three king spots share this look, so one chest serves whichever of them is used. It is set
  // before the spots receive the look.
  kingLook.Add<CowKingFall>().drop = KingChest(world);
  auto& spots = world.Create("CowKingSpots").Add<RandomSpawnerPoint>();
  // Each place gets a full spawner of its own; RandomSpawnerPoint holds them as its list.
  for (glm::vec2 at : {glm::vec2{0, 21}, glm::vec2{-21, 2}, glm::vec2{21, 2}})
    spots.bossSpawnPointList.push_back(Herd(world, cows, at, king, kingLook, numbers, true));

  PlaceGoblin(world, templates, table, numbers);
  PlacePortal(world);
}

}  // namespace ember::content
