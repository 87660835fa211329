/*
 * Builds the ground and the stage bookkeeping of a map, and registers the scenes that do so.
 * BuildStageMap finds the stage's look, grows a scrolling tile from it with spots where props, a
 * coin or a meal may appear, then ties progress, clock, events and ten stage records together. The
 * pasture goes through the same path with its own look. Patterns stay under a switched-off object.
 */
#include "content/stages/StageMaps.h"

#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleLayers.h"
#include "battle/StageData.h"
#include "battle/StageEventManager.h"
#include "battle/StageTime.h"
#include "battle/TerrainTile.h"
#include "battle/Type.h"
#include "battle/WorldScrolling.h"
#include "content/battle/BattleParts.h"
#include "content/battle/BattleScene.h"
#include "content/quests/StageQuests.h"
#include "content/stages/CowMap.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace ember::content {
namespace {

constexpr float kTileSize = 20;
constexpr int kInfiniteMap = 17;

struct Prop {
  const char* sprite;
  glm::vec2 size;
  float chance;
  bool blocks;  // what stands in the way; the rest lies flat and is walked over
};

/// One stage's ground: its key names the ground art, and its props grow on the tiles.
struct StageLook {
  int stage;  // 0 the endless fields
  const char* key;
  // Must hold at least one entry: BuildGround takes a remainder by its size.
  std::vector<Prop> props;
};

// Static, so the references LookOf hands out stay valid. The first entry doubles as the fallback;
// putting another look before the meadow changes what unknown stages look like.
const std::vector<StageLook>& Looks() {
  static const std::vector<StageLook> looks{
      {1,
       "meadow",
       {{"prop_flowers", {1, 1}, 0.5f, false},
        {"prop_bush", {1.4f, 1.4f}, 0.45f, false},
        {"prop_rock", {1.3f, 1.3f}, 0.3f, true},
        {"prop_tree", {2.4f, 3.6f}, 0.3f, true},
        {"prop_log", {1.8f, 1.8f}, 0.2f, false}}},
      {2,
       "mire",
       {{"prop_lilypads", {1.6f, 1.6f}, 0.5f, false},
        {"prop_reeds", {1.4f, 1.8f}, 0.45f, false},
        {"prop_deadtree", {2.4f, 3.4f}, 0.3f, true},
        {"prop_toadstools", {1.2f, 1.2f}, 0.35f, false}}},
      {3,
       "dunes",
       {{"prop_sunbones", {1.6f, 1.2f}, 0.35f, false},
        {"prop_cactus", {1.6f, 2.4f}, 0.4f, true},
        {"prop_sandstone", {1.6f, 1.6f}, 0.3f, true},
        {"prop_obelisk", {1.4f, 3.2f}, 0.15f, true}}},
      {4,
       "frost",
       {{"prop_icespike", {1.4f, 1.8f}, 0.35f, true},
        {"prop_snowpine", {2.2f, 3.4f}, 0.35f, true},
        {"prop_frozenstone", {1.5f, 1.5f}, 0.3f, true}}},
      {5,
       "cinder",
       {{"prop_charstump", {1.6f, 1.6f}, 0.35f, false},
        {"prop_basalt", {1.6f, 2.4f}, 0.3f, true},
        {"prop_obsidian", {1.4f, 1.4f}, 0.3f, true},
        {"prop_brazier", {1.2f, 1.8f}, 0.2f, true}}},
      {6,
       "glimmer",
       {{"prop_glowcaps", {1.3f, 1.3f}, 0.45f, false},
        {"prop_crystals", {1.8f, 2.2f}, 0.35f, true},
        {"prop_stalagmite", {1.4f, 2.6f}, 0.3f, true}}},
      {7,
       "quay",
       {{"prop_coral", {1.4f, 1.4f}, 0.4f, false},
        {"prop_barrel", {1.2f, 1.4f}, 0.35f, true},
        {"prop_anchor", {1.8f, 2.2f}, 0.2f, true},
        {"prop_mooring", {1, 1.6f}, 0.3f, true}}},
      {8,
       "keep",
       {{"prop_rubble", {1.5f, 1.2f}, 0.45f, false},
        {"prop_tombstone", {1.2f, 1.5f}, 0.35f, true},
        {"prop_brokenpillar", {1.5f, 2.8f}, 0.3f, true},
        {"prop_torch", {0.9f, 2}, 0.2f, true}}},
      {9,
       "grove",
       {{"prop_lanternmoss", {1.4f, 1.4f}, 0.45f, false},
        {"prop_mossroot", {1.8f, 1.4f}, 0.35f, false},
        {"prop_bigcaps", {2.2f, 2.8f}, 0.3f, true}}},
      {10,
       "rim",
       {{"prop_starstone", {1.3f, 1.3f}, 0.4f, false},
        {"prop_meteorite", {1.8f, 1.6f}, 0.3f, true},
        {"prop_skyobelisk", {1.5f, 3.4f}, 0.2f, true}}},
      {kPastureLook,
       "pasture",
       {{"prop_flowers", {1, 1}, 0.55f, false},
        {"prop_bush", {1.4f, 1.4f}, 0.4f, false},
        {"prop_log", {1.8f, 1.8f}, 0.2f, false}}},
      {0,
       "endless",
       {{"prop_flowers", {1, 1}, 0.5f, false},
        {"prop_bush", {1.4f, 1.4f}, 0.4f, false},
        {"prop_rock", {1.3f, 1.3f}, 0.3f, true},
        {"prop_tree", {2.4f, 3.6f}, 0.25f, true}}},
  };
  return looks;
}

const StageLook& LookOf(int stage) {
  for (const StageLook& look : Looks())
    if (look.stage == stage) return look;
  // A stage without a look, such as 11, gets the meadow.
  return Looks().front();
}

Object& PropTemplate(Object& templates, const Prop& prop) {
  Object& object = templates.Child(prop.sprite);
  auto& picture = object.Add<SpriteRenderer>();
  picture.sprite = prop.sprite;
  picture.size = prop.size;
  // The origin sits near the foot of the picture. A blocking prop's collider is centred there with
  // a quarter of the width as its radius, 0.6 for the 2.4 wide tree, so the crown blocks nothing.
  picture.pivot = {0.5f, 0.9f};
  if (prop.blocks) {
    object.SetLayer(BattleLayers::prop);
    object.Add<Body>(BodyType::Static);
    object.Add<CircleCollider>(prop.size.x * 0.25f);
    object.Add<Type>();
  } else {
    // Above the ground at -100 and below anything with a higher order, such as the boss skills'
    // marks at -6.
    picture.sortingOrder = -20;
  }
  return object;
}

void AddSpot(TerrainTile& terrain, Object& tile, std::string name, glm::vec2 at, const Ref<Object>& what,
             float chance) {
  Object& point = tile.Child(std::move(name));
  point.SetLocalPosition(at);
  auto& entry = point.Add<SpawnObject>();
  entry.toSpawn = what;
  entry.probability = chance;
  terrain.spawnObjects.push_back(entry);
}

/// The stage's tile: its art spans 0..20 from its origin, with spots on a loose grid clear of the corners
/// (where the team starts), each with one kind of prop; a coin and a meal may lie about.
void BuildGround(World& world, Object& templates, const StageLook& look) {
  std::vector<Ref<Object>> props;
  for (const Prop& prop : look.props) props.push_back(PropTemplate(templates, prop));
  Object& coin = BuildLoosePickUp(templates, "GroundCoin", LooseKind::Coin, 5, {0, 0});
  Object& meat = BuildLoosePickUp(templates, "GroundMeat", LooseKind::Heal, 150, {0, 0});

  const std::string ground = std::string("ground_") + look.key;
  Object& root = world.Create("Ground");
  Object& tile = root.Child("Tile");
  auto& picture = tile.Add<SpriteRenderer>();
  picture.sprite = ground + "_a";
  // A hair larger than the cell, so that the soft edge of the art never lets the background through.
  picture.size = {kTileSize + 0.08f, kTileSize + 0.08f};
  picture.pivot = {0, 1};
  picture.sortingOrder = -100;
  auto& terrain = tile.Add<TerrainTile>();
  const int kinds = int(look.props.size());
  for (int spot = 0; spot < 16; ++spot) {
    const int row = spot / 4, column = spot % 4;
    // The jitter comes from the spot number, not from chance, so the layout is the same on each
    // build. It runs from -2 to 2, which is 1.2 units at most: spot 5 is row 1, column 1 with -2
    // both ways and lands at (6.6, 6.6). All sixteen spots stay between 2.3 and 17.6 on the 20
    // unit tile.
    const float jitterX = float((spot * 7) % 5) - 2, jitterY = float((spot * 3) % 5) - 2;
    const size_t kind = size_t(spot * 3 % kinds);
    AddSpot(terrain, tile, fmt::format("Spot{}", spot),
            {3.5f + 4.3f * float(column) + jitterX * 0.6f, 3.5f + 4.3f * float(row) + jitterY * 0.6f}, props[kind],
            look.props[kind].chance);
  }
  AddSpot(terrain, tile, "CoinSpot", {10, 7}, coin, 0.25f);
  AddSpot(terrain, tile, "MealSpot", {7, 13}, meat, 0.08f);

  auto& scrolling = root.Add<WorldScrolling>();
  // The same constant that sizes the art; another step here would no longer fit the tiles edge to
  // edge.
  scrolling.tileSize = kTileSize;
  scrolling.tileVariants = {ground + "_a", ground + "_b"};
  world.Create("SpawnManager").Add<SpawnManager>();
}

}  // namespace

void BuildStageMap(World& world, int stage) {
  const StageLook& look = LookOf(stage);
  Object& templates = world.Create("MapTemplates");
  templates.SetActive(false);
  BuildGround(world, templates, look);

  // Stage 3 gives Map_Stage3. kPastureLook has to be negative: a positive value would take the
  // stage name, and 0 belongs to the endless fields.
  const std::string name =
      stage > 0 ? fmt::format("Map_Stage{}", stage) : std::string(stage == kPastureLook ? "Map_Cow" : "Map_Infinite");
  Object& map = world.Create(name);
  auto& progress = map.Add<StageProgress>();
  Object& events = world.Create("StageEventManager");
  // StageProgress and StageEventManager are both given this one clock, so they cannot drift apart.
  auto& clock = events.Add<StageTime>();
  progress.stageTime = clock;
  auto& stageEvents = events.Add<StageEventManager>();
  stageEvents.stageTime = clock;
  auto& manager = map.Add<MapManager>();
  manager.mapList = {map};
  manager.stageEventManager = stageEvents;
  // One record per sub-level, and "0" for the modes without levels; the enemy side fills in the enemies.
  const int number = stage > 0 ? stage : 1;
  for (const char* key : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}) {
    // A fresh record on each turn; sharing one would give all ten keys the same data.
    auto record = std::make_shared<StageData>();
    record->name = fmt::format("Stage{}_{} Data", number, key);
    // Only numbered stages have quests applied. `atoi` turns the key into a number, so "0" is
    // passed on as 0.
    if (stage > 0) StageQuests::Shipped().Apply(*record, stage, std::atoi(key));
    manager.stageSpawnDataList.push_back({key, record});
  }
}

void RegisterStageMaps(World& world) {
  // Stage 1 is not registered here, and stage 2 takes index kFirstStageMap + 1. The lambda
  // captures `stage` by value, so each builder keeps its own number once the loop has moved on.
  for (int stage = 2; stage <= 10; ++stage)
    world.RegisterScene(kFirstStageMap + stage - 1, fmt::format("Stage{}", stage),
                        [stage](World& into) { BuildStageMap(into, stage); });
  world.RegisterScene(kInfiniteMap, "Infinite", [](World& into) { BuildStageMap(into, 0); });
  // Passed as it is, because BuildCowMap takes just the world and calls BuildStageMap itself for
  // its ground.
  world.RegisterScene(kCowMap, "CowMode", BuildCowMap);
}

}  // namespace ember::content
