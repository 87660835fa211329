/*
 * Feeds pointer and key events to the UI and checks which component reacts, how often and in what
 * state it is left. Most input goes straight to the event system and takes effect within the call,
 * without a tick; one test queues it in a platform input instead, which is read when the world
 * ticks. Presses belong to a pointer number, and the helpers use the same one throughout, so a
 * Down, its Moves and its Up form one gesture. Ticks matter where lists lay out, scrolling gathers
 * speed or destruction has to finish.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalList.h"
#include "platform/Input.h"

namespace ember {
namespace {
using test::UiFixture;

// The listener keeps a reference to the counter, so the counter has to live as long as the button
// can be clicked.
Button& AddButton(Object& parent, std::string name, platform::Rect rect, int& clicks) {
  Object& object = UiFixture::Box(parent, std::move(name), rect);
  auto& button = object.Add<Button>();
  button.onClick.Add([&clicks] { ++clicks; });
  return button;
}

TEST(UiEvents, TheTopMostGraphicTakesThePress) {
  struct Case {
    const char* what;
    bool coverOn, coverCatches, disabled, coverOnHigherCanvas, coverIsLabel;
    int expectedClicks;
  };
  const Case cases[] = {
      {"free", false, false, false, false, false, 1},
      {"covered by a later sibling", true, true, false, false, false, 0},
      {"under a picture that lets pointers through", true, false, false, false, false, 1},
      {"under a title stretched over it", true, false, false, false, true, 1},
      {"disabled", false, false, true, false, false, 0},
      {"covered by a canvas sorted above", true, true, false, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each case, so no cover, sort order or selection carries over to the next.
    UiFixture ui;
    int clicks = 0;
    Button& button = AddButton(ui.canvas, "Play", {100, 100, 300, 120}, clicks);
    button.SetInteractable(!c.disabled);
    Object* coverParent = &ui.canvas;
    if (c.coverOnHigherCanvas) {
      Object& top = UiFixture::MakeCanvas(ui.world);
      top.Get<Canvas>()->sortOrder = 5;
      ui.canvas.Get<Canvas>()->sortOrder = 1;
      // Sort order and tree order now disagree: if the tree decided, the button would lie on top
      // and count a click instead of none.
      ui.canvas.SetAsLastSibling();  // later in the tree, but sorted below
      coverParent = &top;
    }
    if (c.coverOn)
      UiFixture::Box(*coverParent, "Blocker", {0, 0, 1080, 1920}).Get<Image>()->raycastTarget = c.coverCatches;
    // Inside the button, which spans 100 to 400 across and 100 to 220 down, and inside the cover,
    // which fills the screen.
    ui.Tap({200, 150});
    EXPECT_EQ(clicks, c.expectedClicks);
  }
}

TEST(UiEvents, TheFramesInputReachesTheUiAtTheStartOfTheFrame) {
  UiFixture ui;
  platform::Input input;
  ui.events.Attach(input);
  int clicks = 0;
  Button& button = AddButton(ui.canvas, "Open", {0, 0, 200, 200}, clicks);
  // The first tap opens a pop-up over the button; a tap later in the same frame meets the pop-up.
  button.onClick.Add([&] { UiFixture::Box(ui.canvas, "Popup", {0, 0, 1080, 1920}); });
  for (auto phase :
       {platform::PointerEvent::Phase::Down, platform::PointerEvent::Phase::Move, platform::PointerEvent::Phase::Up,
        platform::PointerEvent::Phase::Down, platform::PointerEvent::Phase::Up})
    input.Push(platform::PointerEvent{phase, 1, {100, 100}});
  // Plays all five queued events in order. The first Up clicks and adds the pop-up at once, so the
  // second Down already meets it; picking targets for the whole queue beforehand would give two
  // clicks.
  ui.world.Tick();
  EXPECT_EQ(clicks, 1);
}

TEST(UiEvents, TheButtonIsSelectedBeforeItsCallbackRuns) {
  UiFixture ui;
  int clicks = 0;
  Button& button = AddButton(ui.canvas, "Stage3", {0, 0, 200, 200}, clicks);
  Object* selectedInCallback = nullptr;
  // Read during the callback, because a look after the tap could not tell whether the selection
  // came before or after the click.
  button.onClick.Add([&] { selectedInCallback = UiEvents::Current()->Selected(); });
  ui.Tap({50, 50});
  EXPECT_EQ(selectedInCallback, &button.Owner());
  // Releasing elsewhere is no click; a press on nothing clears the selection.
  ui.Down({50, 50});
  // The press began on the button but ends over nothing, so the count stays at the one click from
  // the tap.
  ui.Up({900, 900});
  EXPECT_EQ(clicks, 1);
  ui.Tap({900, 900});
  EXPECT_EQ(ui.events.Selected(), nullptr);
  // A lost lift, or the window losing the focus, leaves no press stuck and clicks nothing.
  ui.Down({50, 50});
  // A second Down of the same pointer with no Up between: the earlier press is dropped without a
  // click.
  ui.Down({900, 900});
  EXPECT_FALSE(button.IsPressed());
  ui.Up({900, 900});
  ui.Down({50, 50});
  ui.events.CancelPointers();
  EXPECT_FALSE(button.IsPressed());
  EXPECT_FALSE(ui.events.AnyPointerDown());
  // The lift arrives after the cancel and finds no press to complete, even though it is over the
  // button.
  ui.Up({50, 50});
  EXPECT_EQ(clicks, 1);
}

TEST(UiEvents, ADragThatStartsOnAButtonScrollsAndCancelsThePress) {
  UiFixture ui;
  Object& view = UiFixture::Box(ui.canvas, "Scroll", {0, 200, 1080, 800});
  view.Add<Mask>();
  auto& scroll = view.Add<ScrollView>();
  Object& content = UiFixture::Box(view, "Content", {0, 0, 1080, 0}, false);
  auto& list = content.Add<VerticalList>();
  list.fitContent = true;
  scroll.content = RectTransform::Of(content);
  int clicks = 0;
  std::vector<Button*> rows;
  for (int i = 0; i < 20; ++i)
    rows.push_back(&AddButton(content, "Row" + std::to_string(i), {0, 0, 1080, 150}, clicks));
  // The rows are all made at the same spot; after this tick the list has stacked them.
  ui.world.Tick();

  ui.Down({500, 700});
  // The touch is 500 below the top of the view, and at 150 a row that falls in the fourth one,
  // index 3.
  EXPECT_TRUE(rows[3]->IsPressed());
  // Starts with a Down of its own, which replaces the press made above, then moves 400 up in six
  // steps with a tick after each.
  ui.Drag({500, 700}, {500, 300});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(rows[3]->IsPressed());
  // The content began at y 200, and of the 400 units of travel more than 350 must have reached it.
  EXPECT_LT(RectTransform::Of(content).ScreenRect().y, 200 - 350);
  // A touch on the coasting list stops it and presses nothing.
  ui.world.Tick();
  // A precondition of the next step: a slower list would not be caught, and the tap would count as
  // a click.
  ASSERT_GT(std::abs(scroll.Velocity().y), scroll.catchSpeed);
  ui.Tap({500, 700});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(scroll.Velocity().y, 0);
  // A sideways drag is not the list's: the press holds and the tap lands.
  const float before = RectTransform::Of(content).ScreenRect().y;
  ui.Down({500, 700});
  ui.Move({560, 705});
  // 60 across and 5 down from the start, still on the same row, so the lift is a click.
  ui.Up({560, 705});
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(RectTransform::Of(content).ScreenRect().y, before);
}

TEST(UiEvents, APressFollowsThePointerOutAndBackIn) {
  UiFixture ui;
  int clicks = 0;
  Button& button = AddButton(ui.canvas, "Shop", {0, 0, 300, 300}, clicks);
  button.pressedSprite = "button_gold_pressed";
  // Made without a picture, so the text does not take the press from the button beneath it.
  Object& face = UiFixture::Box(button.Owner(), "Text", {0, 0, 300, 300}, false);
  ui.Down({100, 100});
  EXPECT_EQ(button.Get<Image>()->sprite, "button_gold_pressed");
  EXPECT_FLOAT_EQ(RectTransform::Of(face).ScreenRect().y, button.sinkDepth);  // the face sinks
  ui.Move({110, 500});  // out, with no scroll view to take the drag
  EXPECT_FALSE(button.IsPressed());
  EXPECT_FLOAT_EQ(RectTransform::Of(face).ScreenRect().y, 0);
  // Still the same gesture: coming back in restores the press with no new Down, and the lift then
  // counts once.
  ui.Move({120, 120});
  EXPECT_TRUE(button.IsPressed());
  ui.Up({120, 120});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button.IsPressed());
  // The picture the game gives the button at rest (a card's colour) survives presses and disabling.
  button.Get<Image>()->sprite = "card_purple";
  // The press swaps in the pressed picture and must put back the one set just before, not the one
  // the button had when it was made.
  ui.Tap({100, 100});
  button.SetInteractable(false);
  EXPECT_EQ(button.Get<Image>()->color, button.disabledColor);
  button.SetInteractable(true);
  EXPECT_EQ(button.Get<Image>()->sprite, "card_purple");
  EXPECT_EQ(button.Get<Image>()->color, platform::Color::White());
}

TEST(UiEvents, TogglesFlipWhenTappedAndTellOnlyOfChanges) {
  UiFixture ui;
  Object& object = UiFixture::Box(ui.canvas, "Music", {0, 0, 200, 100});
  Object& mark = UiFixture::Box(object, "Check", {0, 0, 50, 50}, false);
  auto& toggle = object.Add<Toggle>();
  toggle.checkmark = mark;
  // The second argument set to false changes the state without telling listeners.
  toggle.SetIsOn(false, false);
  std::vector<bool> heard;
  toggle.onValueChanged.Add([&](bool on) { heard.push_back(on); });
  ui.Tap({50, 50});
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(mark.ActiveSelf());
  EXPECT_EQ(object.Get<Image>()->sprite, toggle.onSprite);
  toggle.SetIsOn(true);          // no change, no call
  toggle.SetIsOn(false, false);  // loading a setting: no call
  ui.Tap({50, 50});
  // Both entries come from the taps. The silent switch to false in between is what lets the second
  // tap turn the toggle on again.
  EXPECT_EQ(heard, (std::vector<bool>{true, true}));
  EXPECT_TRUE(toggle.IsOn());
}

// A list row that counts its own clicks, as a screen's row component does.
struct Row : Behaviour<Row> {
  int clicks = 0;
  void Clicked() { ++clicks; }
};

TEST(UiEvents, CopiedRowsCallTheirOwnCopies) {
  UiFixture ui;
  Object& templateRow = UiFixture::Box(ui.canvas, "Line", {0, 0, 1080, 150});
  auto& row = templateRow.Add<Row>();
  // Bound to the component and not to a bare lambda, so that copying the row can point the
  // callback at the copy's own Row.
  templateRow.Add<Button>().onClick.Add(Bind(row, &Row::Clicked));
  Object& copy = ui.world.Instantiate(templateRow, &ui.canvas);
  // Moves the copy to 500 to 650, clear of the template at 0 to 150, so the tap at 550 can hit
  // just one of them.
  RectTransform::Of(copy).position.y = 500;
  ui.Tap({500, 550});
  EXPECT_EQ(copy.Get<Row>()->clicks, 1);
  EXPECT_EQ(row.clicks, 0);
  // Once its receiver is gone a callback fails loudly, not in silence.
  const int errors = Errors::Count();
  // Removes the receiver alone; the button stays and still takes the tap, once the tick has
  // carried out the destruction.
  ui.world.Destroy(*copy.Get<Row>());
  ui.world.Tick();
  ui.Tap({500, 550});
  EXPECT_EQ(Errors::Count(), errors + 1);
  Errors::Reset();
}

TEST(UiEvents, TheUiWorksWhileTheGameIsPaused) {
  UiFixture ui;
  ui.world.GetTime().scale = 0;
  Object& track = UiFixture::Box(ui.canvas, "Volume", {100, 100, 800, 60});
  auto& slider = track.Add<Slider>();
  float heard = -1;
  slider.onValueChanged.Add([&](float value) { heard = value; });
  ui.Down({300, 130});
  // The track runs from 100 to 900, so x 300 is 200 of 800 units along, and x 900 is its very end.
  EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
  ui.Move({900, 130});
  ui.Up({900, 130});
  EXPECT_FLOAT_EQ(heard, 1.0f);

  int backs = 0;
  ui.events.onBack.Add([&] { ++backs; });
  ui.Key(platform::Key::Back);
  ui.events.Handle(platform::KeyEvent{platform::Key::Back, true, true});  // held: repeats run nothing
  ui.Key(platform::Key::Back, false);
  // A first press, a held repeat and a release add up to one call.
  EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace ember
