/*
 * Draws the intro over the battle scene: three timed cut-scenes on one canvas, and an overlay with
 * a pause sheet on a higher one. Each cut-scene is made in two steps: Scene lays down the
 * backdrop, caption band and timeline, then a Build function adds figures and puts clips on that
 * timeline under the figures' names. The three timelines go to IntroAnimationEvent in story order.
 * BuildIntroRun looks the weapons and the boss up in catalogues, which must be in the world by
 * then, or those fields stay unset.
 */
#include "content/intro/IntroScenes.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/IntroAnimationEvent.h"
#include "battle/IntroGameSystem.h"
#include "battle/LevelMainGame.h"
#include "content/enemies/EnemyKinds.h"
#include "content/screens/lobby/LobbyScreens.h"
#include "content/stages/StageMaps.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Timeline.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiTheme.h"
#include "ui/tutorial/UI_IntroGame.h"

namespace ember::content {
namespace {

using Space = UiTheme::Space;
using Type = UiTheme::Type;

// Rows of the intro's text table.
enum Words { kHearth, kGuardians, kBrood, kGloamWakes, kHoldOn, kOneEmber, kRoadOut, kPaused, kContinue, kSkip, kQuit };

/// A picture placed by its centre on the 1080 × 1920 stage.
Object& Figure(Object& scene, std::string name, std::string sprite, glm::vec2 center, glm::vec2 size) {
  Object& object = scene.Child(std::move(name));
  auto& rect = RectTransform::Of(object);
  // With both anchors on one corner, position is a plain stage coordinate and size is the
  // picture's own size, not an inset. Move and Grow write these two fields directly and rely on
  // that.
  rect.anchorMin = rect.anchorMax = {0, 0};
  rect.pivot = {0.5f, 0.5f};
  rect.position = center;
  rect.size = size;
  object.Add<Image>(std::move(sprite)).raycastTarget = false;
  return object;
}

// Tracks on the stage's pictures: where their centre stands, how large they are, and how opaque.
std::shared_ptr<AnimationClip> Move(std::vector<Key<glm::vec2>> keys) {
  // Key times count from the clip's place on the timeline, not from the scene's start: a key at
  // 2.5 in a clip placed at 0.8 is reached at 3.3. The empty path means the object that the clip
  // is played on.
  auto clip = std::make_shared<AnimationClip>("move");
  clip->Track<glm::vec2>(
      "", std::move(keys), [](Object& o, const glm::vec2& at) { RectTransform::Of(o).position = at; }, Ease::Smooth);
  return clip;
}

std::shared_ptr<AnimationClip> Grow(std::vector<Key<glm::vec2>> keys) {
  auto clip = std::make_shared<AnimationClip>("grow");
  clip->Track<glm::vec2>(
      "", std::move(keys), [](Object& o, const glm::vec2& size) { RectTransform::Of(o).size = size; }, Ease::Smooth);
  return clip;
}

std::shared_ptr<AnimationClip> Fade(std::vector<Key<float>> keys) {
  auto clip = std::make_shared<AnimationClip>("fade");
  clip->Track<float>("", std::move(keys), [](Object& o, const float& alpha) {
    // Only alpha is written, so each graphic keeps its tint.
    for (Graphic* graphic : o.GetAll<Graphic>()) graphic->color.a = alpha;
  });
  return clip;
}

/// One cut-scene: its backdrop, a caption band over the calm lower third, and a timeline to stage them on.
struct Cutscene {
  // Plain pointers to objects that the scene owns. The struct is passed by value, and every copy
  // still reaches the same root, timeline, caption and band.
  Object* root;
  Timeline* timeline;
  Label* caption;
  Object* band;
};

Cutscene Scene(Object& stage, std::string name, std::string backdrop) {
  Object& root = stage.Child(std::move(name));
  RectTransform::Of(root).Stretch();
  Object& back = root.Child("Backdrop");
  RectTransform::Of(back).Stretch();
  back.Add<Image>(std::move(backdrop)).raycastTarget = false;
  Object& band = root.Child("CaptionBand");
  RectTransform::Of(band).Anchor({0.5f, 1}, {1000, 280}, {0, -90});
  auto& shade = band.Add<Image>(UiTheme::Art::kPanel);
  shade.color = {1, 1, 1, 0.85f};
  shade.raycastTarget = false;
  Label& caption = ui::Caption(band, "Caption", "", Type::kTitle * 0.8f);
  RectTransform::Of(caption.Owner()).Stretch(Space::kLarge);
  caption.color = UiTheme::Colors::kPaper;
  caption.outline = Type::kOutline;
  caption.minFontSize = 30;
  auto& timeline = root.Add<Timeline>();
  timeline.AddClip("Backdrop", Fade({{0, 0}, {0.8f, 1}}), 0);
  return {&root, &timeline, &caption, &band};
}

void Say(Cutscene& scene, float time, const LanguageData& words, int row) {
  // The call runs long after the builder's Cutscene is gone, so it holds a Ref to the label and
  // checks it first. The text is looked up now, while the scene is being built, and stays on the
  // band until the next Say replaces it.
  Ref<Label> caption(*scene.caption);
  scene.timeline->AddCall(time, [caption, text = words.GetText(row)] {
    if (caption) caption->SetText(text);
  });
}

// Every figure that a timeline event names in these scenes gets one of these, so a new event's
// target should be passed through here too.
IntroSpeech& Speaker(Object& figure, bool king = false) {
  auto& speech = figure.Add<IntroSpeech>();
  speech.isBoss = king;
  return speech;
}

// The Emberwell burns on its hill; its two guardians walk up to it; the Gloam's brood crawls in.
void BuildHearth(Cutscene scene, const LanguageData& words) {
  Object& root = *scene.root;
  Object& left = Figure(root, "GuardianA", "story_guardian_a", {-200, 1200}, {420, 420});
  Figure(root, "GuardianB", "story_guardian_b", {1280, 1200}, {420, 420});
  Speaker(left);
  Timeline& t = *scene.timeline;
  t.AddClip("GuardianA", Move({{0, {-200, 1200}}, {2.5f, {310, 1200}}}), 0.8f);
  t.AddClip("GuardianB", Move({{0, {1280, 1200}}, {2.5f, {770, 1200}}}), 1.2f);
  // GuardianA sets off at 0.8 and walks for 2.5, so it stands still from 3.3 and speaks only after
  // that. GuardianB arrives at 3.7.
  t.AddEvent(3.6f, "PlayConversationStart", "GuardianA");
  const char* brood[] = {"enemy_sporeling", "enemy_duskwing", "enemy_bogblob", "enemy_sporeling", "enemy_bogblob"};
  for (int i = 0; i < 5; ++i) {
    const std::string name = "Brood" + std::to_string(i + 1);
    const float x = 140 + float(i) * 200;
    Figure(root, name, brood[i], {x, 2050}, {180, 180});
    // The five stand 200 apart, from x = 140 to 940, and stop at 1370 or 1420 in turn, which
    // breaks up the row. Each sets off 0.15 after the one before: the last starts at 6.8 and
    // arrives at 8.4, inside the scene's 10.
    t.AddClip(name, Move({{0, {x, 2050}}, {1.6f, {x, 1370 + float(i % 2) * 50}}}), 6.2f + float(i) * 0.15f);
    // All five are switched on at 6.2, and those still waiting to move are below the 1920 edge.
    // The span outlasts the scene, so none disappears before its end.
    t.AddActive(name, 6.2f, 11);
  }
  Say(scene, 0.3f, words, kHearth);
  Say(scene, 3.4f, words, kGuardians);
  Say(scene, 6.4f, words, kBrood);
  t.SetDuration(10);
}

// The Gloam rises behind the hills and drinks the fire; the guardians brace before it.
void BuildGloam(Cutscene scene, const LanguageData& words) {
  Object& root = *scene.root;
  // Added before the guardians, so it is drawn behind them.
  Object& gloam = Figure(root, "Gloam", "story_gloam", {540, 2300}, {820, 820});
  Speaker(gloam, true);
  Figure(root, "GuardianA", "story_guardian_a", {330, 1440}, {300, 300});
  Figure(root, "GuardianB", "story_guardian_b", {750, 1440}, {300, 300});
  Timeline& t = *scene.timeline;
  t.AddClip("Gloam", Move({{0, {540, 2300}}, {3.2f, {540, 980}}}), 0.4f);
  // Starts at 3.6, just as the rise ends (0.4 + 3.2), and runs until 8.6. The three footsteps
  // below all fall within the rise, and the speech at 3.8 follows it.
  t.AddClip("Gloam", Grow({{0, {820, 820}}, {5.0f, {980, 980}}}), 3.6f);
  for (float step : {0.6f, 1.6f, 2.6f}) t.AddEvent(step, "PlayKingFootStart", "Gloam");
  t.AddEvent(3.8f, "PlayConversationStart", "Gloam");
  Say(scene, 0.3f, words, kGloamWakes);
  Say(scene, 5.0f, words, kHoldOn);
  t.SetDuration(9.5f);
}

// Dawn on the road out: one ember lives in its lantern, and the guardians carry it away.
void BuildRoadOut(Cutscene scene, const LanguageData& words) {
  Object& root = *scene.root;
  Figure(root, "Ember", "story_ember", {540, 1000}, {0, 0});
  Object& left = Figure(root, "GuardianA", "story_guardian_a", {470, 1330}, {160, 160});
  Figure(root, "GuardianB", "story_guardian_b", {610, 1330}, {160, 160});
  Speaker(left);
  Timeline& t = *scene.timeline;
  // The ember starts at size zero, so it can't be seen until this clip begins at 0.6. It swells to
  // 300 by 2.2, then settles at 260 by 3.0, before it starts to climb at 4.0.
  t.AddClip("Ember", Grow({{0, {0, 0}}, {1.6f, {300, 300}}, {2.4f, {260, 260}}}), 0.6f);
  t.AddClip("Ember", Move({{0, {540, 1000}}, {4.0f, {540, 760}}}), 4.0f);
  // Moving apart and down while growing from 160 to 340 makes the pair seem to come closer. Each
  // guardian's Move and Grow share a start and a length; change one without the other and the
  // steps no longer match the size.
  t.AddClip("GuardianA", Move({{0, {470, 1330}}, {4.5f, {330, 1420}}}), 3.8f);
  t.AddClip("GuardianA", Grow({{0, {160, 160}}, {4.5f, {340, 340}}}), 3.8f);
  t.AddClip("GuardianB", Move({{0, {610, 1330}}, {4.5f, {750, 1420}}}), 3.8f);
  t.AddClip("GuardianB", Grow({{0, {160, 160}}, {4.5f, {340, 340}}}), 3.8f);
  t.AddEvent(4.2f, "PlayConversationStart", "GuardianA");
  Say(scene, 0.3f, words, kOneEmber);
  Say(scene, 4.2f, words, kRoadOut);
  t.SetDuration(10);
}

}  // namespace

void BuildIntroCutscenes(World& world) {
  const LanguageData words = LobbyTexts("intro.json");
  Object& canvas = world.Create("Canvas_Story");
  canvas.Add<Canvas>().sortOrder = 40;  // over the battle's screens, under the intro's own controls
  RectTransform::Of(canvas).Stretch();
  Object& stage = canvas.Child("Stage");
  RectTransform::Of(stage).Stretch();
  // Unlike the backdrops and figures, this image keeps its default raycastTarget, as it is the one
  // meant to catch touches.
  auto& night = stage.Add<Image>();
  night.color = UiTheme::Colors::kInk;  // the cut-scenes also hold every touch away from the field
  auto& events = world.Create("IntroAnimationEvent").Add<IntroAnimationEvent>();
  events.camera = stage;
  Cutscene first = Scene(stage, "Cutscene1", "story_hearth");
  Cutscene second = Scene(stage, "Cutscene2", "story_gloam_rises");
  Cutscene third = Scene(stage, "Cutscene3", "story_road_out");
  BuildHearth(first, words);
  BuildGloam(second, words);
  BuildRoadOut(third, words);
  // Scene makes the band before the figures are added, so without this step they would cover the
  // caption. It must come after all three Build calls.
  for (const Cutscene& scene : {first, second, third}) scene.band->SetAsLastSibling();  // words over the figures
  events.timelines = {Ref<Timeline>(*first.timeline), Ref<Timeline>(*second.timeline), Ref<Timeline>(*third.timeline)};
  Speaker(stage).isCamera = true;
}

void BuildIntroMap(World& world) { BuildStageMap(world, 1); }

void BuildIntroRun(World& world, LevelMainGame& controller) {
  const LanguageData words = LobbyTexts("intro.json");
  auto& intro = controller.Owner().Add<IntroGameSystem>();
  intro.levelMainGame = controller;
  // Read once, here, so the controller needs its camera before this function is called.
  intro.followCamera = controller.followCamera;
  controller.introGameSystem = intro;
  if (const WeaponCatalogue* weapons = world.FindObjectOfType<WeaponCatalogue>(true)) {
    // The first guardian carries the sun lance. The second flies homing missiles: the eagles, a hero's perk, do
    // not clear the first fight in time when they are its only weapon.
    intro.chr1weaponData = weapons->Find("laser");
    intro.chr2weaponData = weapons->Find("guided_missile");
  }
  if (const auto* kinds = world.FindObjectOfType<EnemyCatalogue>(true))
    intro.enemyBossData = kinds->Find("Ember Gatekeeper");

  Object& canvas = world.Create("Canvas_IntroGame");
  canvas.Add<Canvas>().sortOrder = 60;  // over the cut-scenes
  RectTransform::Of(canvas).Stretch();
  auto& display = canvas.Add<UI_IntroGame>();
  display.levelMainGame = controller;
  // The button handlers outlive this function, so they capture this Ref by value instead of the
  // local reference.
  Ref<UI_IntroGame> self(display);
  Button& pause = ui::IconButton(canvas, "IntroPause", "icon_pause", [self] { self->ClickButton_Pause(); });
  RectTransform::Of(pause.Owner())
      .Anchor({1, 0}, {Space::kIconButton, Space::kIconButton}, {-Space::kScreenMargin, Space::kScreenMargin + 40});
  display.button_Pause = pause.Owner();
  // Created after the pause button, so the stretched panel lies over it whenever it is shown. It
  // is filled first and hidden last, and the display gets it as IgnorePausePanel.
  Object& panel = canvas.Child("IgnorePausePanel");
  RectTransform::Of(panel).Stretch();
  ui::Shade(panel);
  Object& sheet = ui::Sheet(panel, "Sheet", words.GetText(kPaused));
  Object& choices = ui::Column(sheet, "Choices", Space::kSmall);
  ui::PrimaryButton(choices, "IntroContinue", words.GetText(kContinue), [self] { self->ClickButton_Continue(); });
  ui::SecondaryButton(choices, "IntroSkip", words.GetText(kSkip), [self] { self->ClickButton_Skip(); });
  ui::DangerButton(choices, "IntroExit", words.GetText(kQuit), [self] { self->ClickButton_Exit(); });
  panel.SetActive(false);
  display.IgnorePausePanel = panel;
}

}  // namespace ember::content
