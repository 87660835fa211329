/*
 * Checks the probe that reads a built screen as a player would: which texts show, which controls
 * can be pressed, why a tap fails and what looks wrong. Most tests start from one pause screen,
 * whose button callbacks count presses, so a tap is proved by its effect as well as by its
 * verdict. Objects are found by a piece of their text or by the tail of their path.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiProbe.h"

namespace ember {
namespace {
using test::UiFixture;

// A pause screen as the game builds one: a sheet with a title, the main action and a second one.
struct PauseFixture : UiFixture {
  int continued = 0, quit = 0;
  // Members are initialised in the order they are declared, and each one here is built inside an
  // earlier one, so the order must stay. The callbacks capture this, which ties them to the
  // fixture's address.
  Object& screen = ui::Screen(canvas, "Pause");
  Object& sheet = ui::Sheet(screen, "Panel", "Paused");
  Button& resume = ui::PrimaryButton(sheet, "Continue", "Continue", [this] { ++continued; });
  Button& leave = ui::SecondaryButton(sheet, "Quit", "Back to the lobby", [this] { ++quit; });
  UiProbe probe{world};

  PauseFixture() {
    ui::IconRow(sheet, "Weapons", 6);
    world.Tick();
  }
};

TEST(UiProbe, ListsWhatAPlayerCanReadAndPress) {
  PauseFixture ui;
  std::vector<std::string> texts;
  for (const auto& text : ui.probe.VisibleTexts()) texts.push_back(text.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Paused", "Continue", "Back to the lobby"}));
  // FindText matches part of a text: "lobby" finds "Back to the lobby".
  EXPECT_EQ(ui.probe.FindText("lobby")->path, "Canvas/Pause/Panel/Quit/Text");
  ui.leave.Owner().SetActive(false);
  EXPECT_FALSE(ui.probe.FindText("lobby"));
  ui.leave.Owner().SetActive(true);
  const auto controls = ui.probe.Controls();
  // Two, although the sheet also holds six icons: those are not controls.
  ASSERT_EQ(controls.size(), 2u);
  EXPECT_EQ(controls[0].path, "Canvas/Pause/Panel/Continue");
  EXPECT_TRUE(controls[0].reachable);
  EXPECT_GE(controls[0].rect.height, 96);
  // The sheet stacks title, buttons and icons, and the title keeps above the first button.
  const auto title = ui.probe.VisibleTexts()[0].rect;
  EXPECT_LE(title.y + title.height, controls[0].rect.y);
  // The streamed operand is evaluated only when the check fails, so indexing the first fault never
  // touches an empty list.
  EXPECT_TRUE(ui.probe.LookFaults().empty()) << ui.probe.LookFaults()[0];
}

TEST(UiProbe, RowsScrolledOutOfTheirWindowAreNotSeen) {
  UiFixture ui;
  Object& window = ui.canvas.Child("Ranking");
  RectTransform::Of(window).Anchor({0, 0}, {1080, 500});
  ScrollView& list = ui::ScrollList(window, "List", 0);
  for (int i = 0; i < 10; ++i) {
    Label& line = ui::Caption(list.content->Owner(), "Line" + std::to_string(i), "Player " + std::to_string(i));
    RectTransform::Of(line.Owner()).SetSize({1080, 100});
  }
  UiProbe probe(ui.world);
  // Five rows of 100 fill the window's 500, so rows 0 to 4 show and row 5 begins exactly at the
  // lower edge. Touching the edge does not count as visible.
  EXPECT_TRUE(probe.FindText("Player 4"));
  EXPECT_FALSE(probe.FindText("Player 5"));
  // Position 0 is the bottom end, 1 the top. Now rows 5 to 9 fill the window and row 4 ends at its
  // upper edge.
  list.SetVerticalPosition(0);
  EXPECT_FALSE(probe.FindText("Player 4"));
  EXPECT_TRUE(probe.FindText("Player 9"));
}

TEST(UiProbe, SheetsSpringOpenWhileTheGameIsPaused) {
  PauseFixture ui;
  // With game time stopped, the opening can only advance if it runs on unscaled time.
  ui.world.GetTime().scale = 0;
  ui.sheet.SetActive(false);
  // Switching the sheet off and on restarts its opening, and the scale is already below 1 before
  // the next frame.
  ui.sheet.SetActive(true);
  EXPECT_LT(ui.sheet.LocalScale().x, 1);
  float largest = 0;
  for (int i = 0; i < 30; ++i) {
    ui.world.Tick();
    largest = std::max(largest, ui.sheet.LocalScale().x);
  }
  EXPECT_GT(largest, 1.01f);  // past its size, then back
  EXPECT_FLOAT_EQ(ui.sheet.LocalScale().x, 1);
}

TEST(UiProbe, TapsThroughRealHitTestingAndSaysWhyNot) {
  PauseFixture ui;
  ASSERT_TRUE(ui.probe.Tap(ui.events, "Continue"));
  ASSERT_TRUE(ui.probe.Tap(ui.events, "Panel/Quit"));
  EXPECT_EQ(ui.continued, 1);
  EXPECT_EQ(ui.quit, 1);

  ui.leave.SetInteractable(false);
  EXPECT_EQ(ui.probe.Tap(ui.events, "Quit").verdict, UiProbe::Verdict::Disabled);
  ui.leave.Owner().SetActive(false);
  // Quit is still disabled here as well, so Hidden takes precedence over Disabled.
  EXPECT_EQ(ui.probe.CanTap("Quit").verdict, UiProbe::Verdict::Hidden);
  EXPECT_EQ(ui.probe.CanTap("Settings").verdict, UiProbe::Verdict::NotFound);
  // The shade joins the canvas after the pause screen and so lies over it. The verdict's detail
  // names the object that took the hit.
  ui::Shade(ui.canvas, "Tutorial");
  const auto covered = ui.probe.Tap(ui.events, "Continue");
  EXPECT_EQ(covered.verdict, UiProbe::Verdict::Covered);
  EXPECT_EQ(covered.detail, "Canvas/Tutorial");
  EXPECT_EQ(ui.continued, 1);
}

TEST(UiProbe, FindsFaultsOfTheLook) {
  PauseFixture ui;
  ui::PrimaryButton(ui.sheet, "AlsoGold", "Again", nullptr);
  // Placed on the screen and not in the sheet, which would stack it among its own children; this
  // way the 60 x 60 set below stays.
  Button& tiny = ui::SecondaryButton(ui.screen, "Tiny", "x", nullptr);
  RectTransform::Of(tiny.Owner()).Anchor({0, 0}, {60, 60});
  const auto faults = ui.probe.LookFaults();
  EXPECT_EQ(faults, (std::vector<std::string>{"Canvas/Pause/Tiny: a touch target of 60 x 60",
                                              "Canvas/Pause/Tiny/Text: text does not fit: x",
                                              "2 gold buttons on screen; one is the main action"}));
}

}  // namespace
}  // namespace ember
