/*
 * Assembles the whole battle scene in code and wires its parts together. BuildBattleScene creates
 * the shared registry, the team, the formation and the screen first, then hands their references
 * to the LevelMainGame controller, which the later builders for enemies, screens, quests and
 * tutorial receive in turn. That makes the order of the steps matter: a builder may read
 * controller fields that an earlier step filled. Things to be copied later are kept under one
 * inactive Templates object. The game mode of the current run decides whether a rival or the intro
 * is added.
 */
#include "content/battle/BattleScene.h"
#include "content/battle/Opponent.h"
#include "content/weapons/WeaponTemplates.h"

#include <fmt/format.h>
#include <array>
#include <functional>

#include "battle/BattleLayers.h"
#include "battle/BattleRun.h"
#include "battle/Character.h"
#include "battle/DataInfoPlayer.h"
#include "battle/DebugTools.h"
#include "battle/EnableEventObject.h"
#include "battle/Follow.h"
#include "battle/Formation.h"
#include "battle/GameManager.h"
#include "battle/HandleDirection.h"
#include "battle/Level.h"
#include "battle/LevelMainGame.h"
#include "battle/MessageSystem.h"
#include "battle/PauseManager.h"
#include "battle/PickUpItemType.h"
#include "battle/PlayerMove.h"
#include "battle/ScriptableDataEvent.h"
#include "content/battle/BattleParts.h"
#include "content/battle/ExperienceTable.h"
#include "content/enemies/EnemySide.h"
#include "content/intro/IntroScenes.h"
#include "content/quests/QuestContent.h"
#include "content/screens/ingame/BattleScreens.h"
#include "content/screens/tutorial/TutorialLayout.h"
#include "data/ContentFiles.h"
#include "engine/Services.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "platform/Files.h"
#include "ui/ingame/UI_Ingame.h"
#include "weapons/WeaponsPassive.h"

namespace ember::content {
namespace {

// Sets both the number of team objects and the points in each formation shape, so every team
// object has a point of its own in every shape.
constexpr int kMembers = 5;
constexpr platform::Color kInk{0x22 / 255.0f, 0x1a / 255.0f, 0x33 / 255.0f, 1};
constexpr platform::Color kGold{1, 0xc9 / 255.0f, 0x3c / 255.0f, 1};
constexpr int kVictoryText = 26, kDefeatText = 27;  // rows of ingame.json

/// The four formation shapes, five points each, point 0 on the leader; a team has three members, so the first
/// three points tell the shapes apart.
using Shape = std::array<glm::vec2, kMembers>;
const std::array<std::pair<const char*, Shape>, 4> kShapes{{
    {"Type1", {{{0, 0}, {-1.2f, -0.9f}, {1.2f, -0.9f}, {-2.4f, -1.8f}, {2.4f, -1.8f}}}},  // wedge
    {"Type2", {{{0, 0}, {-1.3f, 0}, {1.3f, 0}, {-2.6f, 0}, {2.6f, 0}}}},                  // line abreast
    {"Type3", {{{0, 0}, {0, -1.4f}, {0, -2.8f}, {0, -4.2f}, {0, -5.6f}}}},                // column
    {"Type4", {{{0, 0}, {-1.2f, 1.0f}, {1.2f, 1.0f}, {-2.4f, 2.0f}, {2.4f, 2.0f}}}},      // vanguard: the others ahead
}};

Formation& BuildFormation(World& world, const std::vector<Ref<Object>>& members) {
  Object& root = world.Create("Formation");
  auto& formation = root.Add<Formation>();
  formation.playerCharacterList = members;
  for (const auto& [name, points] : kShapes) {
    Object& type = root.Child(name);
    Formation::FormationType entry{name, type, {}};
    for (int k = 0; k < kMembers; ++k) {
      Object& point = type.Child(fmt::format("Point{}", k));
      // The offsets are local, so moving the Formation object carries all the shapes along. With
      // the root at (10, 5), Point1 of the wedge lies at (8.8, 4.1).
      point.SetLocalPosition(points[size_t(k)]);
      entry.pointGroupList.push_back({point.Name(), point});
    }
    // The entry is copied into the list, so its points have to be complete before this line.
    formation.formationType.push_back(entry);
  }
  root.Child("Follow").Add<Follow>();  // the team skills hang their followers here
  return formation;
}

Label& Banner(Object& parent, const char* name, const std::string& text, float size, platform::Color colour) {
  Object& object = parent.Child(name);
  auto& label = object.Add<Label>(text);
  label.fontSize = size;
  label.outline = 8;
  label.color = colour;
  label.outlineColor = kInk;
  // Centred across the parent and 38 % down its height; a banner of size 150 gets a box 210 high.
  RectTransform::Of(object).Anchor({0.5f, 0.38f}, {1000, size * 1.4f});
  return label;
}

/// A presentation timed by its EnableEventObject: a shade and a banner over the battle.
Object& BuildPresentation(Object& canvas, const char* name, const std::string& text, platform::Color colour,
                          float seconds) {
  Object& root = canvas.Child(name);
  RectTransform::Of(root).Stretch();
  Object& shade = root.Child("Shade");
  shade.Add<Image>().color = {kInk.r, kInk.g, kInk.b, 0.45f};
  RectTransform::Of(shade).Stretch();
  Banner(root, "Banner", text, 150, colour);
  root.Add<EnableEventObject>().limitTime = seconds;
  // Starts hidden. The caller keeps the returned object and passes it to the controller as the win
  // or the loss presentation.
  root.SetActive(false);
  return root;
}

// What BuildScreen hands back for wiring: `joystick` is the whole touch area, `stick` the
// component on it, so switching the object off takes the stick with it.
struct Screen {
  Ref<Object> joystick;
  Ref<Joystick> stick;
  Ref<Object> winObject, endObject, blocker;
};

Screen BuildScreen(World& world) {
  Object& canvasObject = world.Create("Canvas_Ingame");
  canvasObject.Add<Canvas>();
  RectTransform::Of(canvasObject).Stretch();

  // The stick takes a finger anywhere in the lower part of the screen and rests low in its middle.
  Object& area = canvasObject.Child("Joystick");
  auto& areaRect = RectTransform::Of(area);
  // Anchors at 40 % and 100 % of the height with a size of zero stretch the area over the lower 60
  // % of the canvas, whatever its resolution.
  areaRect.anchorMin = {0, 0.4f};
  areaRect.anchorMax = {1, 1};
  areaRect.size = {0, 0};
  // Alpha 0 keeps the area itself unseen; only the ring and the knob inside it are drawn.
  area.Add<Image>().color = {0, 0, 0, 0};
  Object& ring = area.Child("Base");
  ring.Add<Image>("joystick_base").color = {1, 1, 1, 0.75f};
  // The anchor is relative to the touch area, not the canvas: 0.4 + 0.78 × 0.6 puts the ring's
  // centre about 87 % down the screen.
  auto& ringRect = RectTransform::Of(ring).Anchor({0.5f, 0.78f}, {260, 260});
  Object& knob = ring.Child("Handle");
  knob.Add<Image>("joystick_handle");
  auto& knobRect = RectTransform::Of(knob).Anchor({0.5f, 0.5f}, {120, 120});
  auto& stick = area.Add<Joystick>();
  stick.base = ringRect;
  stick.handle = knobRect;
  stick.radius = 110;

  Screen screen;
  screen.joystick = area;
  screen.stick = stick;
  // The banners' words come from the text file by row number, so moving rows in ingame.json
  // changes what the win and the loss say.
  const LanguageData texts = ContentFiles(Services::Get().files->Assets()).Texts("ingame.json");
  screen.winObject = BuildPresentation(canvasObject, "Win", texts.GetText(kVictoryText), kGold, 2);
  screen.endObject =
      BuildPresentation(canvasObject, "GameOver", texts.GetText(kDefeatText), {0.85f, 0.27f, 0.24f, 1}, 3);
  Object& blocker = canvasObject.Child("InputBlocker");
  blocker.Add<Image>().color = {0, 0, 0, 0};
  RectTransform::Of(blocker).Stretch();
  // Covers the full canvas without being seen and starts switched off; the controller receives it
  // as its inputBlocker.
  blocker.SetActive(false);
  screen.blocker = blocker;
  return screen;
}

// The number is only a template under the inactive parent, while the MessageSystem that refers to
// it is a live object of its own in the world.
Object& BuildDamageNumbers(World& world, Object& templates) {
  Object& number = templates.Child("DamageNumber");
  auto& life = number.Add<DamageMessage>();
  Object& text = number.Child("Text");
  auto& words = text.Add<WorldText>();
  words.size = 0.55f;
  words.outline = 0.07f;
  words.sortingOrder = 50;  // over every actor
  life.text = words;
  Object& system = world.Create("MessageSystem");
  auto& messages = system.Add<MessageSystem>();
  messages.damageMessage = number;
  messages.objectCount = 20;
  return system;
}

/// Five gems around the start, together worth the first level.
/// The opening gems round the start. Any four of the five bring the first level (700), so that a new player's
/// first battle, whose waves wait for the first card, never hangs on one gem that was walked past.
Object& BuildBonusGems(World& world) {
  Object& group = world.Create("BouseDiamond");
  const std::array<glm::vec2, 5> spots{{{4.0f, 2.5f}, {-4.5f, 1.5f}, {0.5f, 5.0f}, {-2.0f, -4.8f}, {4.5f, -3.5f}}};
  // Four gems give 720 and pass the 700, three give only 540. Check this sum again whenever the
  // first step of the experience table changes. At 180 BuildLoosePickUp also chooses the medium
  // gem picture.
  constexpr int kGemExperience = 180;
  for (size_t i = 0; i < spots.size(); ++i)
    BuildLoosePickUp(group, fmt::format("Gem{}", i + 1), LooseKind::Gem, kGemExperience, spots[i]);
  return group;
}

void CheatButton(Object& panel, const char* name, const char* caption, float y, std::function<void()> click) {
  Object& object = panel.Child(name);
  object.Add<Image>("button_grey");
  object.Add<Button>().onClick.Add(std::move(click));
  // `y` is the distance from the parent's top edge. With a height of 110, the buttons at 240 and
  // 370 leave a gap of 20.
  RectTransform::Of(object).Anchor({0, 0}, {320, 110}, {20, y});
  Object& text = object.Child("Caption");
  text.Add<Label>(caption).fontSize = 36;
  RectTransform::Of(text).Stretch();
}

void BuildDebugTools(World& world, Level& level) {
  Object& tools = world.Create("DebugTools");
  tools.Add<Canvas>().sortOrder = 100;
  RectTransform::Of(tools).Stretch();
  auto& fps = tools.Add<ShowFPS>();
  fps.gameManager_Lvl = level;
  Object& rate = tools.Child("Fps");
  auto& label = rate.Add<Label>();
  label.fontSize = 38;  // 2 % of the screen's height
  label.horizontal = Label::Align::Start;
  label.color = {0, 0, 0.5f, 1};
  RectTransform::Of(rate).Anchor({0, 0}, {880, 38}, {200, 0});
  fps.fpsLabel = label;
  Object& panel = tools.Child("DevTools");
  RectTransform::Of(panel).Stretch();
  // The click handlers live on after this function, so they hold a Ref to the component and not
  // the local reference.
  Ref<ShowFPS> owner = fps;
  CheatButton(panel, "Button_Mission", "Clear stage", 240, [owner] { owner->OnClick_Mission(); });
  CheatButton(panel, "Button_LevelUp", "Level up", 370, [owner] { owner->OnClick_LevelUp(); });
  fps.devToolCanvas = panel;
  tools.Add<ScriptableDataEvent>();
  // Switched off last, once the whole tree stands; the canvas, the frame rate label and both
  // buttons go with it.
  tools.SetActive(false);  // for testers only: nothing in the game switches it on
}

}  // namespace

// Call it for a fresh world with the current BattleRun already set, since the mode is read while
// the scene is built. The physics layers are installed first, before any object with a collider
// exists.
void BuildBattleScene(World& world) {
  BattleLayers::Install(PhysicsWorld::Of(world).Layers());

  Object& cameraObject = world.Create("Camera");
  auto& camera = cameraObject.Add<Camera>();
  camera.halfHeight = 10;
  camera.background = {0.36f, 0.62f, 0.32f, 1};

  Object& templates = world.Create("Templates");
  // Switched off before it has children, so that the pick-up, the puff and the damage number built
  // beneath it never appear on the field themselves.
  templates.SetActive(false);

  Object& registry = world.Create("GameManager");
  auto& battle = registry.Add<GameManager>();
  auto& level = registry.Add<Level>();
  // A missing or faulty table throws DataFileError out of this function, before the team and the
  // controller are built; no default curve stands in for it.
  level.toNextLevel = ExperienceTable::Load(Services::Get().files->Asset("data/experience.json")).toNextLevel;
  auto& weaponsPassive = registry.Add<WeaponsPassive>();
  auto& pool = registry.Add<PickUpHolder>();
  pool.pickUp = BuildPooledPickUp(templates);
  pool.objectCount = 30;
  Object& poolParent = registry.Child("PickUpPool");
  pool.pickUpObjectPool = poolParent;
  battle.pickUpHolder = pool;
  registry.Add<DataInfoPlayer>();
  BuildDamageNumbers(world, templates);

  Object& team = world.Create("Player");
  std::vector<Ref<Object>> members;
  Object& puff = BuildDeathPuff(templates);
  // Slots count from 1 but the list from 0, so members[0] is slot 1, the one the controller
  // follows as its leader below. All members share the same puff template.
  for (int slot = 1; slot <= kMembers; ++slot) members.push_back(BuildTeamMember(team, slot, puff));
  battle.teamMembers = members;
  Formation& formation = BuildFormation(world, members);
  battle.formation = formation;

  Screen screen = BuildScreen(world);
  Object& aim = world.Create("HandleDirection");
  auto& handle = aim.Add<HandleDirection>();
  handle.joystick = screen.stick;

  Object& controllerObject = world.Create("LevelMainGame");
  auto& controller = controllerObject.Add<LevelMainGame>();
  battle.levelMainGame = controller;
  // The level asks through a Ref that is tested first, so once the controller is gone the answer
  // is false and no dead object is read.
  level.battleEnded = [ended = Ref<LevelMainGame>(controller)] { return ended && ended->endBGM; };
  auto& music = controllerObject.Add<AudioSource>();
  music.music = true;
  music.loop = true;
  music.volume = 0.6f;
  controller.music = music;
  auto& pause = controllerObject.Add<PauseManager>();
  auto& win = controllerObject.Add<PlayerWinManager>();
  win.pauseManager = pause;
  controller.pauseManager = pause;
  controller.formation = formation;
  controller.handleDirection = handle;
  controller.joystick = screen.joystick;
  controller.joystickControl = screen.stick;
  controller.weaponsPassive = weaponsPassive;
  controller.cameraObject = cameraObject;
  controller.followCamera = camera;
  controller.winObject = screen.winObject;
  controller.endObject = screen.endObject;
  controller.inputBlocker = screen.blocker;
  controller.bouseDiamond = BuildBonusGems(world);
  // Each member gets the same stick and the same aim, so one finger steers them all. The mover is
  // used without a test: BuildTeamMember has to give every member a PlayerMove.
  for (const Ref<Object>& member : members) {
    auto* mover = member->Get<PlayerMove>();
    mover->joystick = screen.stick;
    mover->handleDirection = handle;
    controller.playerMoveList.push_back(mover);
  }
  // Has to be set before the opponent is built, because BuildOpponent copies controller.playerMove
  // into the rival's steering.
  controller.playerMove = members[0]->Get<PlayerMove>();
  controller.character = members[0]->Get<Character>();
  BuildEnemySide(world, controller, level, members);
  // The rival is dealt weapons from the catalogue, which is looked up in the world at this point.
  // It must exist by now; without one the battle is built with no rival.
  if (BattleRun::Current().gameMode == game_mode::kPvp)
    if (auto* catalogue = world.FindObjectOfType<WeaponCatalogue>(true))
      BuildOpponent(world, controller, templates, *catalogue, puff);

  BuildDebugTools(world, level);
  // Comes before the quests, which need the HUD that these screens return.
  const IngameScreens screens = BuildBattleScreens(world, controller, level);
  BuildQuests(world, controller, screens.hud.Get());
  BuildBattleTutorial(world, controller, level);
  // The run has a single mode, so the intro and the rival are never built together.
  if (BattleRun::Current().gameMode == game_mode::kIntro) BuildIntroRun(world, controller);
}

// `stage` counts from 1: stage 1 loads index 6, stage 3 index 8. The battle goes first because its
// load replaces what is there, while the map is added beside it; the other way round the map would
// be lost.
void LoadBattle(World& world, int stage) {
  world.LoadScene(kBattleScene);
  world.LoadScene(kFirstStageMap + stage - 1, World::LoadMode::Added);
}

}  // namespace ember::content
