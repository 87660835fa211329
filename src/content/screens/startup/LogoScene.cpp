#include "content/screens/startup/StartupScreens.h"
#include "core/LevelLogo.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupSpring.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiTheme.h"

namespace ember::content {

void BuildLogoScene(World& world) {
  Object& canvas = world.Create("Canvas_Logo");
  canvas.Add<Canvas>();
  RectTransform::Of(canvas).Stretch();
  Object& ground = canvas.Child("Ground");
  RectTransform::Of(ground).Stretch();
  ground.Add<Image>().color = UiTheme::Colors::kInk;
  // A warm glow behind the mark lifts its dark disc off the ink.
  Image& glow = ui::Picture(canvas, "Glow", "burst_rays", {1000, 1000});
  RectTransform::Of(glow.Owner()).Anchor({0.5f, 0.45f}, {1000, 1000});
  glow.color = UiTheme::Colors::kGold.WithAlpha(0.22f);
  Image& mark = ui::Picture(canvas, "StudioMark", "studio_mark", {480, 480});
  RectTransform::Of(mark.Owner()).Anchor({0.5f, 0.45f}, {480, 480});
  // The mark springs up as the screen appears, so the short wait reads as an opening, not a stall.
  auto& spring = mark.Owner().Add<PopupSpring>();
  spring.from = 0.85f;
  spring.duration = 0.4f;

  world.Create("LevelLogo").Add<LevelLogo>();
}

}  // namespace ember::content
