#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "platform/Rect.h"
#include "ui/tutorial/TutorialMask.h"

namespace ember {
namespace {

bool Overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

RectTransform& Place(Object& object, platform::Rect rect) {
  RectTransform& r = RectTransform::Of(object);
  r.anchorMin = r.anchorMax = r.pivot = {0, 0};
  r.position = rect.Position();
  r.size = rect.Size();
  return r;
}

// The sentence never covers the pop-up whose button it points at (a confirmation's title and terms are what the
// player reads before pressing), nor the button itself; a button on a whole page keeps the sentence by its arrow.
TEST(TutorialMask, TheSentenceStandsClearOfThePopUpThatHoldsTheControl) {
  struct Case {
    const char* name;
    platform::Rect panel;   // on the screen
    platform::Rect button;  // in the panel
  };
  const Case cases[] = {
      {"a confirmation below the middle, its button at the foot", {90, 690, 900, 540}, {470, 390, 400, 150}},
      {"a confirmation above the middle", {90, 300, 900, 540}, {250, 20, 400, 150}},
      {"a button on a whole page", {0, 0, 1080, 1920}, {340, 1300, 400, 150}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    Object& screen = world.Create("Screen");
    screen.Add<Canvas>();
    RectTransform::Of(screen).Stretch();
    Object& panel = screen.Child("Panel");
    Place(panel, c.panel);
    Place(ui::PrimaryButton(panel, "Activate", "Activate", [] {}).Owner(), c.button);
    Object& overlay = world.Create("Overlay");
    overlay.Add<Canvas>().sortOrder = 50;
    RectTransform::Of(overlay).Stretch();
    Object& maskObject = overlay.Child("Mask");
    RectTransform::Of(maskObject).Stretch();
    auto& mask = maskObject.Add<TutorialMask>();
    mask.target = {"Activate"};
    mask.content = maskObject.Child("Content");
    Object& bubble = mask.content->Child("Bubble");
    RectTransform::Of(bubble).size = {900, 150};
    mask.bubble = RectTransform::Of(bubble);
    world.Tick();
    ASSERT_TRUE(mask.Showing());
    const platform::Rect sentence = mask.bubble->ScreenRect();
    const platform::Rect button = RectTransform::Of(*mask.Target()).ScreenRect();
    EXPECT_FALSE(Overlap(sentence, button));
    if (c.panel.height < 1920) {
      EXPECT_FALSE(Overlap(sentence, c.panel));
    }
    EXPECT_GE(sentence.y, 0);
    EXPECT_LE(sentence.y + sentence.height, 1920);
  }
}

}  // namespace
}  // namespace ember
