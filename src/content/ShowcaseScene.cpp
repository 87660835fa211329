/*
 * Builds a demo scene in code: a camera, a tiled ground, a hero that circles on it and a canvas
 * with text and a button. Two small behaviours bring it to life: one moves the hero every frame,
 * the other turns clicks into a new label text and a sound. The builders create the objects and
 * join them through Ref handles, and BuildShowcaseScene runs them in turn.
 */
#include "content/ShowcaseScene.h"

#include <cmath>

#include "engine/animation/Bob.h"
#include "engine/audio/SoundBank.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace ember::content {
namespace {

/// Walks its object round a circle, so that the hop and the mirroring can be seen.
class Stroll : public Behaviour<Stroll> {
public:
  float radius = 2.5f;
  float speed = 0.6f;  // radians per second
  Ref<SpriteRenderer> figure;

  void OnFrame() override {
    // Scaled by the frame time, so the pace does not depend on the frame rate: at 0.6 radians per
    // second a full round takes about 10.5 seconds.
    angle_ += speed * GetWorld().GetTime().delta;
    // The circle's centre lies at (0, -1), so with a radius of 2.5 the hero's height runs from
    // -3.5 to 1.5, well inside the camera's half height of 8.
    SetPosition({radius * std::cos(angle_), radius * std::sin(angle_) - 1});
    if (figure) figure->flipX = std::sin(angle_) > 0;  // art faces left; mirror when heading right
  }

private:
  float angle_ = 0;
};

/// Counts the clicks of the showcase's button.
class ClickCounter : public Behaviour<ClickCounter> {
public:
  Ref<Label> label;
  int clicks = 0;

  // The label and the sound bank may each be absent; the click is counted all the same.
  void Count() {
    ++clicks;
    if (label) label->SetText(fmt::format("Clicks: {}  ·  누른 횟수: {}", clicks, clicks));
    if (SoundBank* bank = SoundBank::Current()) bank->PlayEffect("ui_click");
  }
};

void BuildGround(World& world) {
  Object& ground = world.Create("Ground");
  auto& tiles = ground.Add<Tilemap>();
  tiles.sortingOrder = -100;  // under everything that stands on it
  tiles.palette = {"ground_meadow_a", "ground_meadow_b"};
  tiles.cellSize = 20;
  tiles.Resize(2, 2);
  // The parity of column plus row picks the palette entry, which gives a chequerboard: (0, 0) and
  // (1, 1) take entry 0, the other two cells entry 1.
  for (int column = 0; column < 2; ++column)
    for (int row = 0; row < 2; ++row) tiles.Set(column, row, (column + row) % 2);
  ground.SetPosition({-20, -20});
}

void BuildHero(World& world) {
  Object& hero = world.Create("Hero");
  // The picture sits on a child because two behaviours move the hero: Stroll places the parent on
  // the circle while Bob works on the figure alone. On a single object they would write over each
  // other.
  Object& figure = hero.Child("Figure");
  auto& sprite = figure.Add<SpriteRenderer>();
  sprite.sprite = "hero_00";
  sprite.size = {1.6f, 1.6f};
  auto& bob = hero.Add<Bob>();
  bob.figure = figure;
  auto& stroll = hero.Add<Stroll>();
  stroll.figure = sprite;
}

Label& Text(Object& parent, const char* name, std::string text, float size, glm::vec2 at) {
  Object& object = parent.Child(name);
  auto& label = object.Add<Label>(std::move(text));
  label.fontSize = size;
  label.outline = 4;
  // The box grows with the font, so size 64 gets a height of 102.4; the offset is counted from the
  // middle of the parent's top edge.
  RectTransform::Of(object).Anchor({0.5f, 0}, {1000, size * 1.6f}, at);
  return label;
}

void BuildCanvas(World& world) {
  Object& root = world.Create("Canvas");
  root.Add<Canvas>();
  RectTransform::Of(root).Stretch();
  Object& logo = root.Child("Logo");
  logo.Add<Image>("logo_emberguard");
  RectTransform::Of(logo).Anchor({0.5f, 0}, {860, 300}, {0, 120});
  Text(root, "Welcome", "Hold the line, heroes!", 64, {0, 470});
  Text(root, "WelcomeKorean", "영웅들이여, 전선을 지켜라!", 64, {0, 560});
  // Matches what ClickCounter::Count writes, with zero filled in; change both texts together.
  Label& count = Text(root, "Count", "Clicks: 0  ·  누른 횟수: 0", 44, {0, 1500});

  Object& button = root.Child("Button_Tap");
  auto& image = button.Add<Image>("button_gold");
  auto& press = button.Add<Button>();
  press.image = image;
  press.pressedSprite = "button_gold_pressed";
  RectTransform::Of(button).Anchor({0.5f, 0}, {600, 150}, {0, 1620});
  Text(button, "Caption", "Tap me · 눌러 보세요", 46, {0, 40});
  auto& counter = root.Add<ClickCounter>();
  counter.label = count;
  // The handler outlives this function, so it captures a Ref by value and not the local reference.
  Ref<ClickCounter> target = counter;
  press.onClick.Add([target] { target->Count(); });
}

}  // namespace

void BuildShowcaseScene(World& world) {
  Object& camera = world.Create("Camera");
  camera.Add<Camera>().halfHeight = 8;
  BuildGround(world);
  BuildHero(world);
  BuildCanvas(world);
}

}  // namespace ember::content
