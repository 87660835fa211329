/*
 * Covers small scene components, mostly by running a number of frames and looking at the object
 * afterwards. A tick is a sixtieth of a second, so frame counts stand for times. The last test
 * taps through a laid-out canvas instead.
 */
#include "core/Background.h"
#include "core/ComeandgoBehaviour.h"
#include "core/DisableAuto.h"
#include "core/ObjectSlotList.h"
#include "core/TransparentClick.h"

#include "engine/UiFixture.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"

namespace ember {
namespace {

TEST(ObjectSlotList, TheFirstSlotOfANumberAnswers) {
  World world;
  Object& a = world.Create("a");
  Object& b = world.Create("b");
  ObjectSlotList& list = world.Create("list").Add<ObjectSlotList>();
  // Two slots share number 3 and only the first may answer; number 9 has none, so switching it
  // does nothing and looking it up gives null.
  list.objectSlots = {{3, &a}, {3, &b}};
  list.Init_ObjectSlotList();
  list.Active_ObjectSlot(3, true);
  list.Active_ObjectSlot(9, true);
  EXPECT_TRUE(a.ActiveSelf());
  // Objects start out active, so it is the list that has hidden this one.
  EXPECT_FALSE(b.ActiveSelf());
  EXPECT_EQ(list.Return_ObjectSlot(9), nullptr);
}

TEST(ComeandgoBehaviour, CrossesItsRangeInTenSeconds) {
  World world;
  Object& decoration = world.Create("bird");
  decoration.SetLocalPosition({-150, 0});
  decoration.Add<ComeandgoBehaviour>();
  // 600 frames are ten seconds. From -150 to 150 is 300 units, on average half a unit a frame, so
  // the tolerance allows for about one frame.
  for (int frame = 0; frame < 600; ++frame) world.Tick();
  EXPECT_NEAR(decoration.Position().x, 150, 0.6f);
}

TEST(DisableAuto, HidesItsObjectThreeSecondsAfterItShows) {
  World world;
  Object& flash = world.Create("flash");
  flash.Add<DisableAuto>();
  // Three seconds are 180 frames; the checks at 170 and 190 leave ten frames on either side.
  for (int frame = 0; frame < 170; ++frame) world.Tick();
  EXPECT_TRUE(flash.ActiveSelf());
  for (int frame = 0; frame < 20; ++frame) world.Tick();
  EXPECT_FALSE(flash.ActiveSelf());
}

TEST(Background, SlidesUpLeftAndStartsOverPastTheMirrorOfItsStart) {
  World world;
  Object& wallpaper = world.Create("wallpaper");
  RectTransform& rect = RectTransform::Of(wallpaper);
  rect.position = {100, 40};
  Background& background = wallpaper.Add<Background>();
  background.rect = rect;
  background.speed = 60;  // one unit a frame
  // After 79 frames x is 100 - 79 = 21 and y is 40 - 79 = -39, one frame short of the mirror at
  // -40.
  for (int frame = 0; frame < 79; ++frame) world.Tick();
  EXPECT_NEAR(rect.position.x, 21, 0.01f);
  EXPECT_NEAR(rect.position.y, -39, 0.01f);
  world.Tick();  // y reaches -40 and starts over, x goes on
  EXPECT_NEAR(rect.position.x, 20, 0.01f);
  EXPECT_NEAR(rect.position.y, 40, 0.01f);
}

TEST(TransparentClick, AFaintPictureLetsThePressThroughToTheButtonBehind) {
  struct Case {
    const char* what;
    float coverOpacity;
    bool withComponent;
    int expectedClicks;
  };
  // An opacity of exactly 0.5 already blocks the press, and the third case shows that faintness
  // alone does not let it through.
  const Case cases[] = {
      {"faint picture", 0.3f, true, 1},
      {"half opaque picture", 0.5f, true, 0},
      {"faint picture without the component", 0.3f, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::UiFixture ui;
    int clicks = 0;
    Object& behind = test::UiFixture::Box(ui.canvas, "Behind", {0, 0, 400, 400});
    behind.Add<Button>().onClick.Add([&clicks] { ++clicks; });
    // Created later with the same rectangle, the cover lies over the button and meets the tap
    // first.
    Object& cover = test::UiFixture::Box(ui.canvas, "Cover", {0, 0, 400, 400});
    cover.Get<Image>()->color.a = c.coverOpacity;
    if (c.withComponent) cover.Add<TransparentClick>();
    ui.world.Tick();
    ui.Tap({100, 100});
    EXPECT_EQ(clicks, c.expectedClicks);
  }
}

}  // namespace
}  // namespace ember
