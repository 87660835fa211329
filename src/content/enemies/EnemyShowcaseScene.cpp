#include "content/enemies/EnemyShowcaseScene.h"

#include <fmt/format.h>

#include "battle/FieldMember.h"
#include "battle/GameManager.h"
#include "battle/HolderDPS.h"
#include "content/enemies/EnemyField.h"
#include "content/weapons/WeaponTemplates.h"
#include "enemies/BattleLinks.h"
#include "enemies/EnemiesManager.h"
#include "enemies/LimitedArea.h"
#include "engine/Services.h"
#include "engine/animation/Bob.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/render/WorldText.h"
#include "engine/scene/World.h"
#include "platform/Files.h"
#include "weapons/WeaponManager.h"

namespace ember::content {
namespace {

/// The one hero of the showcase: it takes hits without falling.
class ShowcaseHero : public Behaviour<ShowcaseHero>, public EnemyTarget, public FieldMember {
public:
  // Drops the damage, so the hero lasts however long the show runs.
  void TakeDamage(int) override {}
  // A fixed figure for callers that ask; SetMaxHp below does not change it.
  int MaxHp() const override { return 1000; }
  float HpFactor() const override { return 1; }
  void SetMaxHp(int) override {}
  void SwitchOnRegeneration() override {}
  void SetPickUpRange(float) override {}
  bool IsEnemyPlayer() const override { return false; }
};

/// A damage number that rises and fades.
class FloatingNumber : public Behaviour<FloatingNumber> {
public:
  float age = 0;
  void OnFrame() override {
    age += GetWorld().GetTime().delta;
    // Moves by the time passed, not by the frame: 1.2 units a second, or about 0.84 over the
    // number's life.
    SetPosition(Position() + glm::vec2{0, 1.2f * GetWorld().GetTime().delta});
    // Fades evenly over 0.7 seconds, so at an age of 0.35 it is half gone. The lower bound matters
    // on the last frame, when the age has passed 0.7 and the value would turn negative.
    if (auto* text = Get<WorldText>()) text->opacity = std::max(0.0f, 1 - age / 0.7f);
    // The number removes its own object, so whoever posted it has nothing to clean up.
    if (age > 0.7f) GetWorld().Destroy(Owner());
  }
};

/// The battle around the showcase: the aim, the clock, and damage numbers.
class ShowcaseBattle : public Behaviour<ShowcaseBattle>, public EnemyBattleState, public DamageNumbers {
public:
  bool IsNowRush() const override { return false; }
  bool IsPlayerMoveEnabled() const override { return true; }
  // A fixed aim down and to the right, already of length 1: 0.36 + 0.64 = 1.
  glm::vec2 AttackWeaponDir() const override { return {0.6f, -0.8f}; }
  StageMoment Moment() const override { return {}; }
  // The unnamed flag is ignored here; only the critical one changes the look, by a larger text.
  void PostMessage(glm::vec2 position, int damage, bool, bool critical, platform::Color color) override {
    Object& number = GetWorld().Create("Damage");
    // The random shift sideways keeps several hits on one spot from covering each other exactly.
    number.SetPosition(position + glm::vec2{GetWorld().GetRandom().Range(-0.3f, 0.3f), 0.6f});
    auto& text = number.Add<WorldText>();
    text.text = fmt::format("{}", damage);
    text.size = critical ? 0.75f : 0.55f;
    // Pure white is swapped for a warmer tone; any other colour is shown as given.
    text.color = color == platform::Color::White() ? platform::Color{1, 0.97f, 0.9f, 1} : color;
    text.sortingOrder = 20;
    number.Add<FloatingNumber>();
  }
};

/// Starts the show: waves in formations, the boss, and a flock.
class ShowcaseDirector : public Behaviour<ShowcaseDirector> {
public:
  EnemyField field;
  // Waiting for the first frame gives the builder time to set the field, which it does only after
  // adding this component.
  void OnFirstFrame() override { Start(Run()); }

private:
  // Needs a field with a manager, a middle boss and at least three walkers, since it uses them
  // without asking.
  Routine Run() {
    EnemiesManager& manager = *field.manager;
    StageEvent ring;
    ring.shapeType = 1;
    StageEvent lines;
    lines.shapeType = 4;
    const NormalMonsStat walker{5, 0, 400, 1};
    // The first wave waits one more frame after the director's own first one.
    co_await NextFrame();
    manager.SpawnShapeEnemy(*field.walkers[0], false, walker, ring);
    manager.SpawnShapeEnemy(*field.walkers[1], false, walker, lines);
    co_await Seconds(0.5f);
    manager.SpawnShapeEnemy(*field.walkers[2], false, walker, ring);
    // SpawnEnemy can come back with nothing, in which case the show goes on without a boss.
    if (Enemy* boss = manager.SpawnEnemy(*field.middleBoss, true, {20, 0, 30000, 1}))
      boss->Owner().SetPosition({-4, -6});
    manager.SpawnDragon(-1);
  }
};

}  // namespace

void BuildEnemyShowcaseScene(World& world) {
  const auto& files = *Services::Get().files;
  Object& camera = world.Create("Camera");
  auto& view = camera.Add<Camera>();
  view.halfHeight = 8;

  Object& ground = world.Create("Ground");
  auto& tiles = ground.Add<Tilemap>();
  tiles.sortingOrder = -100;
  tiles.palette = {"ground_meadow_a", "ground_meadow_b"};
  tiles.cellSize = 20;
  tiles.Resize(3, 3);
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row) tiles.Set(column, row, (column + row) % 2);
  // Three cells of 20 make a ground 60 wide, so a shift of -30 centres it on the origin.
  ground.SetPosition({-30, -30});

  world.Create("ChildMainManager").Add<HolderDPS>().SheetAt(0).allAttackPower = 60;
  auto& registry = world.Create("GameManager").Add<GameManager>();
  world.Create("Battle").Add<ShowcaseBattle>();

  Object& hero = world.Create("PlayerCharacter_1");
  hero.Add<Body>(BodyType::Kinematic);
  hero.Add<CircleCollider>(0.45f);
  hero.Add<ShowcaseHero>();
  Object& figure = hero.Child("Figure");
  auto& sprite = figure.Add<SpriteRenderer>();
  sprite.sprite = "hero_00";
  sprite.size = {1.6f, 1.6f};
  hero.Add<Bob>().figure = figure;
  auto& arsenal = hero.Add<WeaponManager>();
  // The registry has to know the hero both as a member and as the centre character; the camera
  // follows the same object.
  registry.teamMembers.push_back(hero);
  registry.currentCenterCharacter = hero;
  view.follow = hero;

  const EnemyTable table = EnemyTable::Load(files.Asset("data/enemies.json"));
  // The field points into the catalogue in the world, not into the local table, so it can be
  // handed to the director after this function ends.
  EnemyField field = BuildEnemyField(world, table, 1);
  BuildSafeZone(world).ResizeSafeZone(16, 26);
  auto& weapons = BuildWeapons(world, WeaponLevelTable::Load(files.Asset("data/weapon_levels.json")));
  for (const char* name : {"basic_shot", "rocket_fire", "rocket_launcher"}) {
    // The three names must exist in the weapon table, each with at least five upgrades, because
    // neither is checked here. A weapon is added with its first upgrade and then given its fifth,
    // so it shows a later level at once.
    WeaponData& data = *weapons.Find(name);
    WeaponBase* weapon = arsenal.AddWeapon(data, data.upgrades[0].get());
    if (weapon) weapon->Upgrade(*data.upgrades[4]);
  }
  world.Create("Director").Add<ShowcaseDirector>().field = field;
}

}  // namespace ember::content
