#include <fmt/format.h>
#include <array>
#include <memory>

#include "battle/BattleLayers.h"
#include "battle/StageData.h"
#include "battle/StageEventManager.h"
#include "battle/StageTime.h"
#include "battle/TerrainTile.h"
#include "battle/Type.h"
#include "battle/WorldScrolling.h"
#include "content/battle/BattleParts.h"
#include "content/battle/BattleScene.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace ember::content {
namespace {

constexpr float kTileSize = 20;

struct Prop {
  const char* sprite;
  glm::vec2 size;
  float chance;
  bool blocks;  // trees and rocks stand in the way
};
const std::array<Prop, 5> kProps{{
    {"prop_flowers", {1.0f, 1.0f}, 0.5f, false},
    {"prop_bush", {1.4f, 1.4f}, 0.45f, false},
    {"prop_rock", {1.3f, 1.3f}, 0.3f, true},
    {"prop_tree", {2.4f, 3.6f}, 0.3f, true},
    {"prop_log", {1.8f, 1.8f}, 0.2f, false},
}};

Object& PropTemplate(Object& templates, const Prop& prop) {
  Object& object = templates.Child(prop.sprite);
  auto& picture = object.Add<SpriteRenderer>();
  picture.sprite = prop.sprite;
  picture.size = prop.size;
  picture.pivot = {0.5f, 0.9f};
  if (prop.blocks) {
    object.SetLayer(BattleLayers::prop);
    object.Add<Body>(BodyType::Static);
    object.Add<CircleCollider>(prop.size.x * 0.25f);
    object.Add<Type>();
  } else {
    picture.sortingOrder = -20;  // lies flat: actors walk over it
  }
  return object;
}

/// The meadow tile: its art spans 0..20 from its origin, with spots where props may grow.
void BuildGround(World& world, Object& templates) {
  std::vector<Ref<Object>> props;
  for (const Prop& prop : kProps) props.push_back(PropTemplate(templates, prop));
  Object& coin = BuildLoosePickUp(templates, "GroundCoin", LooseKind::Coin, 5, {0, 0});
  Object& meat = BuildLoosePickUp(templates, "GroundMeat", LooseKind::Heal, 150, {0, 0});

  Object& ground = world.Create("Ground");
  Object& tile = ground.Child("Tile");
  auto& picture = tile.Add<SpriteRenderer>();
  picture.sprite = "ground_meadow_a";
  // A hair larger than the cell, so that the soft edge of the art never lets the background through.
  picture.size = {kTileSize + 0.08f, kTileSize + 0.08f};
  picture.pivot = {0, 1};  // the lower-left corner at the origin
  picture.sortingOrder = -100;
  auto& terrain = tile.Add<TerrainTile>();
  // Spots on a loose grid clear of the tile's corners (where the team starts), each with one kind of prop;
  // a few may leave a coin or a meal.
  int spot = 0;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column, ++spot) {
      Object& point = tile.Child(fmt::format("Spot{}", spot));
      const float jitterX = float((spot * 7) % 5) - 2;
      const float jitterY = float((spot * 3) % 5) - 2;
      point.SetLocalPosition({3.5f + 4.3f * float(column) + jitterX * 0.6f, 3.5f + 4.3f * float(row) + jitterY * 0.6f});
      auto& entry = point.Add<SpawnObject>();
      const Prop& prop = kProps[size_t(spot * 3 % int(kProps.size()))];
      entry.toSpawn = props[size_t(spot * 3 % int(kProps.size()))];
      entry.probability = prop.chance;
      terrain.spawnObjects.push_back(entry);
    }
  Object& coinSpot = tile.Child("CoinSpot");
  coinSpot.SetLocalPosition({10, 7});
  auto& coinEntry = coinSpot.Add<SpawnObject>();
  coinEntry.toSpawn = coin;
  coinEntry.probability = 0.25f;
  terrain.spawnObjects.push_back(coinEntry);
  Object& mealSpot = tile.Child("MealSpot");
  mealSpot.SetLocalPosition({7, 13});
  auto& mealEntry = mealSpot.Add<SpawnObject>();
  mealEntry.toSpawn = meat;
  mealEntry.probability = 0.08f;
  terrain.spawnObjects.push_back(mealEntry);

  auto& scrolling = ground.Add<WorldScrolling>();
  scrolling.tileSize = kTileSize;
  scrolling.tileVariants = {"ground_meadow_a", "ground_meadow_b"};
  world.Create("SpawnManager").Add<SpawnManager>();
}

}  // namespace

void BuildStage1Map(World& world) {
  Object& templates = world.Create("MapTemplates");
  templates.SetActive(false);
  BuildGround(world, templates);

  Object& map = world.Create("Map_Stage1");
  auto& progress = map.Add<StageProgress>();
  Object& events = world.Create("StageEventManager");
  auto& clock = events.Add<StageTime>();
  progress.stageTime = clock;
  auto& stageEvents = events.Add<StageEventManager>();
  stageEvents.stageTime = clock;
  auto& manager = map.Add<MapManager>();
  manager.mapList = {map};
  manager.stageEventManager = stageEvents;
  // One record per level, and "0" for the modes without levels; the enemy side fills in the enemies.
  for (const char* key : {"1", "2", "3", "0"}) {
    auto record = std::make_shared<StageData>();
    record->name = fmt::format("Stage1_{}", key);
    manager.stageSpawnDataList.push_back({key, record});
  }
}

}  // namespace ember::content
