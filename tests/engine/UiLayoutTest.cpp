/*
 * Builds small object trees on the fixture's canvas and compares the resulting screen rectangles
 * with numbers worked out by hand. Coordinates run from the top left, with y growing downwards.
 * The anchor, scale and reparenting tests set their values and read ScreenRect() straight away.
 * The list and grid tests call LayoutNow() in between, after the children and settings are in
 * place, because that pass gives the children their places and the container its fitted size.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Grid.h"
#include "engine/ui/HorizontalList.h"
#include "engine/ui/VerticalList.h"

namespace ember {
namespace {
using test::UiFixture;

// Compares field by field, so a failure names the coordinate that is off. EXPECT_FLOAT_EQ forgives
// only rounding of a few units in the last place.
void ExpectRect(const platform::Rect& rect, platform::Rect expected) {
  EXPECT_FLOAT_EQ(rect.x, expected.x);
  EXPECT_FLOAT_EQ(rect.y, expected.y);
  EXPECT_FLOAT_EQ(rect.width, expected.width);
  EXPECT_FLOAT_EQ(rect.height, expected.height);
}

TEST(UiLayout, AnchorsPivotAndOffsetsPlaceTheRectangle) {
  // The anchors pick a part of the parent, size is added to that part's extent, and position moves
  // the pivot from its matching point there. For "stretched, inset 20" the part is the full 1000 x
  // 800, so a size of -40 gives 960 x 760, and the centred pivot splits the lost 40 evenly: 40 +
  // 20 = 60 and 100 + 20 = 120.
  struct Case {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    platform::Rect expected;
  };
  // The parent is 1000 x 800 at (40, 100).
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 450, 200, 100}},
      {"top-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}, {50, 120, 50, 60}},
      {"bottom-right, pivot at its own corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {930, 840, 100, 50}},
      {"stretched, inset 20", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {60, 120, 960, 760}},
      {"full width, top band", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 96}, {40, 130, 1000, 96}},
      {"lower half, moved", {0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, -10}, {0, 0}, {40, 490, 1000, 400}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UiFixture ui;
    Object& parent = UiFixture::Box(ui.canvas, "Parent", {40, 100, 1000, 800});
    auto& rect = RectTransform::Of(parent.Child("Child"));
    rect.anchorMin = c.anchorMin;
    rect.anchorMax = c.anchorMax;
    rect.pivot = c.pivot;
    rect.position = c.position;
    rect.size = c.size;
    ExpectRect(rect.ScreenRect(), c.expected);
  }
}

TEST(UiLayout, ScaleShrinksTheSubtreeAboutThePivot) {
  UiFixture ui;
  Object& popup = ui.canvas.Child("Popup");
  RectTransform::Of(popup).Anchor({0.5f, 0.5f}, {800, 600});
  Object& button = UiFixture::Box(popup, "Button", {0, 500, 200, 100});
  // Halving about the centre (540, 960) turns 800 x 600 into 400 x 300 and moves the corner from
  // (140, 660) to (340, 810). The button's offset of 500 halves as well, which puts it at 810 +
  // 250 = 1060.
  popup.SetLocalScale(glm::vec2(0.5f, 0.5f));
  ExpectRect(RectTransform::Of(popup).ScreenRect(), {340, 810, 400, 300});
  ExpectRect(RectTransform::Of(button).ScreenRect(), {340, 1060, 100, 50});
}

TEST(UiLayout, ReparentingKeepsTheScreenRectangle) {
  UiFixture ui;
  Object& timer = UiFixture::Box(ui.canvas, "Timer", {300, 40, 240, 80});
  Object& panel = ui.canvas.Child("Panel");
  RectTransform::Of(panel).Anchor({1, 0}, {400, 300}, {-20, 200});
  panel.SetLocalScale(glm::vec2(2, 2));
  auto& rect = RectTransform::Of(timer);
  // The new parent has another anchor and twice the scale, so the child's local values have to
  // change for its screen rectangle to stay at 240 x 80.
  rect.SetParent(panel);
  EXPECT_EQ(timer.Parent(), &panel);
  ExpectRect(rect.ScreenRect(), {300, 40, 240, 80});
}

TEST(UiLayout, ListsPlaceActiveChildrenAndGrowToThem) {
  UiFixture ui;
  Object& list = UiFixture::Box(ui.canvas, "List", {0, 0, 600, 10}, false);
  auto& vertical = list.Add<VerticalList>();
  vertical.padding = {10, 20, 10, 30};
  vertical.spacing = 8;
  vertical.fitContent = true;
  Object& first = UiFixture::Box(list, "First", {0, 0, 100, 50});
  Object& hidden = UiFixture::Box(list, "Hidden", {0, 0, 100, 500});
  Object& last = UiFixture::Box(list, "Last", {0, 0, 100, 70});
  // An inactive child takes neither room nor spacing. If its 500 counted, the last box would start
  // at 78 + 500 + 8 = 586 instead of 78.
  hidden.SetActive(false);
  RectTransform::Of(list).LayoutNow();
  // The list sets the width too: 600 less 10 of padding on either side is 580, whatever width the
  // child had.
  ExpectRect(RectTransform::Of(first).ScreenRect(), {10, 20, 580, 50});
  ExpectRect(RectTransform::Of(last).ScreenRect(), {10, 78, 580, 70});
  EXPECT_FLOAT_EQ(RectTransform::Of(list).Size().y, 20 + 50 + 8 + 70 + 30);

  Object& row = UiFixture::Box(ui.canvas, "Row", {0, 1000, 10, 100}, false);
  auto& horizontal = row.Add<HorizontalList>();
  // A zero in childSize makes the child fill the row on that axis: the icons are built 10 high and
  // come out 100 high. The third one starts at 2 * (96 + 4) = 200.
  horizontal.childSize = {96, 0};
  horizontal.spacing = 4;
  horizontal.fitContent = true;
  for (int i = 0; i < 3; ++i) UiFixture::Box(row, "Icon", {0, 0, 10, 10});
  RectTransform::Of(row).LayoutNow();
  ExpectRect(RectTransform::Of(row.ChildAt(2)).ScreenRect(), {200, 1000, 96, 100});
  EXPECT_FLOAT_EQ(RectTransform::Of(row).Size().x, 3 * 96 + 2 * 4);
}

TEST(UiLayout, GridFillsRowsOfCellsAndHiddenObjectsLayOutWhenAsked) {
  UiFixture ui;
  Object& screen = ui.canvas.Child("Screen");
  RectTransform::Of(screen).Stretch();
  screen.SetActive(false);  // written to and measured while hidden
  Object& grid = UiFixture::Box(screen, "Grid", {40, 0, 1000, 0}, false);
  auto& cells = grid.Add<Grid>();
  cells.cellSize = {300, 200};
  cells.cellSpacing = {20, 10};
  cells.fitContent = true;
  for (int i = 0; i < 7; ++i) UiFixture::Box(grid, "Cell" + std::to_string(i), {0, 0, 1, 1});
  RectTransform::Of(grid).LayoutNow();
  // Three cells need 3 * 300 + 2 * 20 = 940 and fit into 1000; a fourth would need 1260.
  EXPECT_EQ(cells.ColumnCount(), 3);
  // Three columns take 940 of 1000: the rows are centred, 30 in.
  ExpectRect(RectTransform::Of(grid.ChildAt(4)).ScreenRect(), {70 + 320, 210, 300, 200});
  // Seven cells leave one in the third row. It starts at the same x as the full rows and is not
  // centred by itself.
  ExpectRect(RectTransform::Of(grid.ChildAt(6)).ScreenRect(), {70, 420, 300, 200});
  EXPECT_FLOAT_EQ(RectTransform::Of(grid).Size().y, 3 * 200 + 2 * 10);
}

}  // namespace
}  // namespace ember
