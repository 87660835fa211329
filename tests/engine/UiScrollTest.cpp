#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalList.h"

namespace ember {
namespace {
using test::UiFixture;

// A 1080 x 800 window at y 200 onto a list of 20 rows of 150.
struct ScrollFixture : UiFixture {
  Object& view = Box(canvas, "Scroll", {0, 200, 1080, 800});
  ScrollView& scroll = view.Add<ScrollView>();
  Object& content = Box(view, "Content", {0, 0, 1080, 0}, false);

  ScrollFixture() {
    view.Add<Mask>();
    content.Add<VerticalList>().fitContent = true;
    scroll.content = RectTransform::Of(content);
    for (int i = 0; i < 20; ++i) Box(content, "Row" + std::to_string(i), {0, 0, 1080, 150});
    world.Tick();
  }
  float Top() const { return RectTransform::Of(content).ScreenRect().y; }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Tick();
  }
};

TEST(UiScroll, AFlingCoastsAndSlowsToAStop) {
  ScrollFixture ui;
  ui.world.GetTime().scale = 0;  // the pause screen's lists scroll too
  ui.Drag({500, 900}, {500, 600}, 3);
  const float released = ui.Top();
  const float speed = std::abs(ui.scroll.Velocity().y);
  EXPECT_GT(speed, 1000);
  ui.Frames(10);
  const float coasted = ui.Top();
  EXPECT_LT(coasted, released - 50);
  EXPECT_LT(std::abs(ui.scroll.Velocity().y), speed * 0.9f);
  ui.Frames(600);
  EXPECT_EQ(ui.scroll.Velocity().y, 0);
  // The fling ends inside the list, the bottom row no higher than the window's bottom.
  EXPECT_GE(ui.Top(), 1000 - 3000 - 0.5f);
}

TEST(UiScroll, PulledPastTheEndItSpringsBackOrStopsHard) {
  for (auto movement : {ScrollView::Movement::Elastic, ScrollView::Movement::Clamped}) {
    ScrollFixture ui;
    ui.scroll.movement = movement;
    ui.Down({500, 300});
    ui.Move({500, 700});
    ui.world.Tick();
    if (movement == ScrollView::Movement::Elastic) {
      EXPECT_GT(ui.Top(), 200);  // trails the finger past the end
      EXPECT_LT(ui.Top(), 200 + 400);
    } else {
      EXPECT_FLOAT_EQ(ui.Top(), 200);
    }
    ui.Up({500, 700});
    ui.Frames(120);
    EXPECT_NEAR(ui.Top(), 200, 0.5f);
  }
}

TEST(UiScroll, WheelAndNormalisedPositionMoveWithinTheEnds) {
  ScrollFixture ui;
  EXPECT_FLOAT_EQ(ui.scroll.VerticalPosition(), 1);
  ui.events.Handle(platform::WheelEvent{-2, {500, 500}});
  EXPECT_FLOAT_EQ(ui.Top(), 200 - 2 * ui.scroll.wheelStep);
  ui.events.Handle(platform::WheelEvent{10, {500, 500}});
  EXPECT_FLOAT_EQ(ui.Top(), 200);
  ui.scroll.SetVerticalPosition(0);
  EXPECT_FLOAT_EQ(ui.Top(), 1000 - 3000);
  ui.scroll.ScrollToTop();
  EXPECT_FLOAT_EQ(ui.Top(), 200);
  // A wheel over the world, outside the window, scrolls nothing.
  ui.events.Handle(platform::WheelEvent{-2, {500, 1500}});
  EXPECT_FLOAT_EQ(ui.Top(), 200);
}

struct PageFixture : UiFixture {
  Object& view = Box(canvas, "Stages", {0, 400, 1080, 1200});
  PageView& pages = view.Add<PageView>();
  Object& content = Box(view, "Content", {0, 0, 0, 0}, false);
  std::vector<int> changes;

  PageFixture() {
    view.Add<Mask>();
    pages.content = RectTransform::Of(content);
    pages.onPageChanged.Add([this](int page) { changes.push_back(page); });
    for (int i = 0; i < 10; ++i) Box(content, "Page" + std::to_string(i), {0, 0, 10, 10});
    world.Tick();
  }
  float Left() const { return RectTransform::Of(content).ScreenRect().x; }
  void Settle() {
    for (int i = 0; i < 120; ++i) world.Tick();
  }
};

TEST(UiScroll, PagesSnapToTheNearestOrTheNextPage) {
  PageFixture ui;
  EXPECT_EQ(ui.pages.PageCount(), 10);
  ui.Drag({800, 800}, {650, 800}, 10);  // a slow, short swipe: springs back
  ui.Settle();
  EXPECT_EQ(ui.pages.CurrentPage(), 0);
  EXPECT_FLOAT_EQ(ui.Left(), 0);
  ui.Drag({800, 800}, {400, 800}, 10);  // past a fifth of the width: the next page
  ui.Settle();
  EXPECT_EQ(ui.pages.CurrentPage(), 1);
  EXPECT_FLOAT_EQ(ui.Left(), -1080);
  ui.Drag({300, 800}, {200, 800}, 1);  // short but quick: a flick turns the page
  ui.Settle();
  EXPECT_EQ(ui.pages.CurrentPage(), 2);
  ui.Drag({300, 800}, {900, 800}, 10);  // back, by a drag to the right
  ui.Settle();
  EXPECT_EQ(ui.pages.CurrentPage(), 1);
  ui.pages.GoToPage(99, false);
  EXPECT_EQ(ui.pages.CurrentPage(), 9);
  EXPECT_FLOAT_EQ(ui.Left(), -9 * 1080);
  EXPECT_EQ(ui.changes, (std::vector<int>{1, 2, 1, 9}));
}

}  // namespace
}  // namespace ember
