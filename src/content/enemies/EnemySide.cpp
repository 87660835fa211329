/*
 * Connects the enemies and weapons to the running battle. BuildEnemySide loads the tables, picks
 * the stage's cast, builds the enemies, the safe zone and the weapons, and hands the results to
 * the controller. CharacterTarget and BattleSide translate between the enemy side's interfaces and
 * the battle's own objects, which they look up or check at the time of each call. StageCastBinder
 * waits for the first frame, because it fills in a stage record that the manager holds by then.
 */
#include "content/enemies/EnemySide.h"

#include <fmt/format.h>

#include "battle/BattleLayers.h"
#include "battle/BattleRun.h"
#include "battle/Character.h"
#include "battle/FirstFrameOrder.h"
#include "battle/GameManager.h"
#include "battle/Level.h"
#include "battle/LevelMainGame.h"
#include "battle/MessageSystem.h"
#include "battle/PickUpItemType.h"
#include "battle/PlayerMove.h"
#include "battle/StageTime.h"
#include "content/enemies/EnemyField.h"
#include "content/weapons/WeaponTemplates.h"
#include "data/ContentFiles.h"
#include "enemies/BattleLinks.h"
#include "enemies/EnemiesManager.h"
#include "enemies/LimitedArea.h"
#include "engine/Services.h"
#include "platform/Files.h"
#include "weapons/WeaponLayers.h"
#include "weapons/WeaponManager.h"

namespace ember::content {
namespace {

/// A member as the enemies see it: the battle's Character behind the enemy side's target.
class CharacterTarget : public Behaviour<CharacterTarget>, public EnemyTarget {
public:
  // May become empty during the battle, so each method asks first: damage is then dropped and the
  // greatest health reads 0.
  Ref<Character> character;

  void TakeDamage(int damage) override {
    if (character) character->TakeDamage(damage);
  }
  int MaxHp() const override { return character ? character->maxHp : 0; }
  bool IsHero() const override { return character && character->isHero; }
  void ShowRestrictedArea(bool shown) override {
    if (character && character->vfx_RestrictedArea) character->vfx_RestrictedArea->SetActive(shown);
  }
};

/// The controller, the damage numbers and the pick-up pool behind the enemy side's interfaces.
class BattleSide : public Behaviour<BattleSide>, public EnemyBattleState, public DamageNumbers, public DropPlacer {
public:
  // The controller is looked up anew on each call, so this object can be made before there is one;
  // until then the answer is no rush.
  bool IsNowRush() const override {
    const LevelMainGame* controller = LevelMainGame::Current();
    return controller && controller->isNowRush;
  }
  bool IsPlayerMoveEnabled() const override {
    const LevelMainGame* controller = LevelMainGame::Current();
    // Without a controller or a mover the answer is yes; only a mover that is switched off makes
    // it no.
    return !controller || !controller->playerMove || controller->playerMove->Enabled();
  }
  glm::vec2 AttackWeaponDir() const override {
    const LevelMainGame* controller = LevelMainGame::Current();
    return controller ? controller->AttackWeaponDir() : glm::vec2{0, 0};
  }
  StageMoment Moment() const override {
    // Asked for every enemy made: search the scene once, then keep the clock (the map is added later).
    if (!clock_) clock_ = GetWorld().FindObjectOfType<StageTime>(true);
    if (clock_) return clock_->Moment();
    // With no clock in the scene, the moment carries the game mode and leaves the rest at its
    // defaults.
    return {BattleRun::Current().gameMode};
  }
  glm::vec2 QuestCentre() const override {
    const LevelMainGame* controller = LevelMainGame::Current();
    // The cast goes from the quest manager's own type to the component behind it, which has the
    // position. If there is no controller, no quest manager or no component, the centre is the
    // origin.
    auto* quests = controller ? dynamic_cast<Component*>(controller->questManager.Get()) : nullptr;
    return quests ? quests->Position() : glm::vec2{0, 0};
  }
  void PostMessage(glm::vec2 position, int damage, bool isMonsterDamage, bool isCritical,
                   platform::Color color) override {
    // Numbers posted while there is no message system are simply not shown.
    if (MessageSystem* numbers = MessageSystem::instance.Get())
      numbers->PostMessage(fmt::format("{}", damage), position, color, isMonsterDamage, isCritical);
  }
  void UsePickUpObject(glm::vec2 position, DropKind kind) override {
    GameManager* battle = GameManager::instance.Get();
    if (battle && battle->pickUpHolder)
      battle->pickUpHolder->UsePickUpObject(position, PickUpItemType::ItemContentsType(int(kind)));
  }

private:
  // Mutable because Moment is const yet stores the clock it has found.
  mutable Ref<StageTime> clock_;
};

/// Gives the stage record the map handed over its walkers and bosses, before the controller reads them.
class StageCastBinder : public Behaviour<StageCastBinder> {
public:
  EnemyField field;

  int Priority() const override { return first_frame::kEnemies; }
  // Fills only what is still empty, so a cast the map has set itself is kept. Without a manager or
  // a stage record it does nothing.
  void OnFirstFrame() override {
    StageData* stage = field.manager ? field.manager->stageData : nullptr;
    if (!stage) return;
    if (stage->enemyDatasList.empty()) stage->enemyDatasList = field.walkers;
    if (!stage->middleBoss) stage->middleBoss = field.middleBoss;
    if (!stage->finalBoss) stage->finalBoss = field.finalBoss;
    // The endless map draws on all middle and final bosses of the table; any other mode gets lists
    // holding just the stage's own boss.
    const bool endless = BattleRun::Current().gameMode == game_mode::kInfinite;
    if (stage->enemyDataMiddleBoss.empty())
      stage->enemyDataMiddleBoss = endless ? field.middleBosses : std::vector{field.middleBoss};
    if (stage->enemyDataFinalBoss.empty())
      stage->enemyDataFinalBoss = endless ? field.finalBosses : std::vector{field.finalBoss};
  }
};

/// Puts an object and everything below it on a layer, once the battle has named its layers.
void OnLayer(Object& object, int layer) {
  // A negative number means the layer has not been named, and the whole tree keeps the layers it
  // has.
  if (layer < 0) return;
  object.SetLayer(layer);
  for (size_t i = 0; i < object.ChildCount(); ++i) OnLayer(object.ChildAt(i), layer);
}

}  // namespace

// A member without a Character is left as it is and gets no target.
void MakeEnemyTarget(Object& member) {
  if (Character* character = member.Get<Character>()) member.Add<CharacterTarget>().character = character;
}

// Expects the controller's safe zone sizes to be set already, since they are copied to the zone
// here. A missing or faulty data file ends the call with an exception.
void BuildEnemySide(World& world, LevelMainGame& controller, const std::vector<Ref<Object>>& members) {
  const platform::Files& files = *Services::Get().files;
  const EnemyTable table = EnemyTable::Load(files.Asset("data/enemies.json"));
  // The endless map has a cast of its own, stage 0 of the table.
  const BattleRun& run = BattleRun::Current();
  const int wanted = run.gameMode == game_mode::kInfinite || run.gameMode == game_mode::kPvp ? 0 : run.selectedStage;
  // A stage without a cast of its own borrows that of stage 1: if stage 7 is selected and the
  // table has no row for it, stage 1's enemies appear. The same holds for stage 0 in the endless
  // and pvp modes.
  const int stage = table.Stage(wanted) ? wanted : 1;
  EnemyField field = BuildEnemyField(world, table, stage);
  // The template gets its layer here, before the manager has spawned any enemy from it.
  if (Object* enemy = field.manager->enemy.Get()) OnLayer(*enemy, BattleLayers::enemy);
  // The binder sits on the manager's own object, so it lives as long as the manager its field
  // points to.
  field.manager->Owner().Add<StageCastBinder>().field = field;
  controller.enemiesManager = *field.manager;

  LimitedArea& zone = BuildSafeZone(world);
  zone.safeZoneX = controller.safeZoneX;
  zone.safeZoneY = controller.safeZoneY;
  controller.safeZone = zone.Owner();
  controller.safeZoneControl = zone;
  // Stops at the shorter of the two lists, so a controller with fewer places than towers takes
  // only the first ones.
  for (size_t i = 0; i < zone.towers.size() && i < controller.safeZoneTowers.size(); ++i)
    controller.safeZoneTowers[i] = zone.towers[i];

  world.Create("EnemySide").Add<BattleSide>();
  for (const Ref<Object>& member : members)
    if (member) MakeEnemyTarget(*member);

  const WeaponLevelTable levels = WeaponLevelTable::Load(files.Asset("data/weapon_levels.json"));
  // The catalogue has to exist before the next steps, which add numbers and card texts to its
  // weapons.
  WeaponCatalogue& weapons = BuildWeapons(world, levels);
  NumberWeapons(weapons, files.Asset("data/weapons.json"));
  const ContentFiles texts(files.Assets());
  NameWeaponCards(weapons, levels, texts.Texts("weapons.json"), texts.Texts("weapon_tips.json"));
  if (Object* templates = weapons.Owner().Find("Templates")) OnLayer(*templates, WeaponLayers::weapon);
  const char* starting[] = {"basic_shot", "rocket_fire", "basic_shot"};
  // Weapons go by slot, not by who is present: if the second member is missing, the third still
  // starts with "basic_shot". Members past the third get no starting weapon here.
  for (size_t slot = 0; slot < members.size() && slot < std::size(starting); ++slot)
    if (members[slot])
      if (auto* arms = members[slot]->Get<WeaponManager>()) arms->startingWeapon = weapons.Find(starting[slot]);
  // The level's card list is taken last, once the weapons have their numbers and names. Without a
  // game manager or a Level on its object, this step is skipped.
  if (GameManager* battle = GameManager::instance.Get())
    if (Level* level = battle->Owner().Get<Level>()) level->BaseWeaponList = weapons.Cards();
}

}  // namespace ember::content
