/*
 * Lays out the battle pass: the pass day on top, column heads, a scrolling list with a row for
 * each day, and a Back button. A BattlePass component on each row holds that day's date, progress
 * bar, marks and cover. The screen itself is handed the rows' parent as its content, so the rows'
 * order under it is the order of the days.
 */
#include "content/screens/community/CommunityLayout.h"
#include "content/screens/community/CommunityScreens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTheme.h"
#include "ui/lobby/community/ScreenTexts.h"
#include "ui/lobby/community/UI_Battlepass.h"

namespace ember::content::community {

namespace {
// Row numbers in battle_pass.json; the order must follow that file.
enum Text { kTitle, kDay, kFree, kPass, kPassNeeded, kBack, kPassDay };
constexpr int kDays = 14;
constexpr float kRowHeight = 150;

/// A reward well with its received mark and its lock.
void Reward(Object& row, const char* name, float x, Ref<Object>& checker, Ref<Object>& locker) {
  Object& cell = Place(row, name, {x, 12}, {200, 126});
  cell.Add<Image>(UiTheme::Art::kSlot).raycastTarget = false;
  Well(cell, "Icon", {60, 20}, {86, 86}, "icon_diamond");
  // The check sits in the well's corner, while the lock covers the icon exactly. Both are returned
  // through the references and left switched on, so the day's component decides what shows.
  checker = Well(cell, "Received", {140, 4}, {56, 56}, "icon_check").Owner();
  locker = Well(cell, "Lock", {60, 20}, {86, 86}, "icon_lock").Owner();
}
}  // namespace

UI_Battlepass& BuildBattlePass(Object& canvas) {
  Object& root = ui::Screen(canvas, "BattlePass");
  UI_Battlepass& screen = root.Add<UI_Battlepass>();
  ScreenTexts& texts = TextsOf(root, "battle_pass.json");
  Object& body = Body(root);
  Object& panel = Window(body, texts, kTitle, Bind(screen, &UI_Battlepass::ClickButton_Back), 140, 1640);
  screen.all_BattlePassPanel = body;
  Words(panel, "PassDayHead", texts, kPassDay, {48, 116}, {400, 72}, 40, Label::Align::Start);
  screen.passDate = Value(panel, "PassDay", {460, 116}, {200, 72}, 48, Label::Align::Start);
  Words(panel, "DayHead", texts, kDay, {24, 196}, {200, 56}, 32);
  Words(panel, "FreeHead", texts, kFree, {430, 196}, {200, 56}, 32);
  Words(panel, "PassHead", texts, kPass, {720, 196}, {220, 56}, 32);
  ScrollView& list = ui::ScrollList(panel, "Days", 8);
  auto& rect = RectTransform::Of(list.Owner());
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
  rect.position = {24, 260};
  rect.size = {kInner, 1200};
  screen.content = list.content->Owner();
  for (int i = 0; i < kDays; ++i) {
    Object& row = list.content->Owner().Child("Day");
    RectTransform::Of(row).SetSize({kInner, kRowHeight});
    row.Add<Image>(UiTheme::Art::kPanel).raycastTarget = false;
    BattlePass& day = row.Add<BattlePass>();
    day.dateText = OnDark(Value(row, "Date", {16, 0}, {180, kRowHeight}, 56));
    day.slider = ui::Bar(row, "Progress", UiTheme::Art::kSliderFill, {160, 28});
    // Re-anchored to the corner so that the position counts from the row's origin; the bar ends at
    // x 380, before the free reward at 430.
    auto& bar = RectTransform::Of(day.slider->Owner());
    bar.anchorMin = bar.anchorMax = bar.pivot = {0, 0};
    bar.position = {220, 60};
    Reward(row, "Free", 430, day.freeRewardChecker, day.freeRewardLocker);
    Reward(row, "Pass", 730, day.passRewardChecker, day.passRewardLocker);
    // The cover spans x 720 to 960 and so lies over the pass reward (730 to 930) but not the free
    // one. At 0.7 alpha the reward still shows through.
    Object& cover = Place(row, "PassCover", {720, 8}, {240, 134});
    cover.Add<Image>().color = {0.1f, 0.08f, 0.16f, 0.7f};
    OnDark(Words(cover, "Needed", texts, kPassNeeded, {8, 0}, {224, 134}, 28)).outline = UiTheme::Type::kOutline;
    day.passLocker = cover;
  }
  // Leaves the screen by the same action as the window's close button.
  TextButton(panel, "Back", texts, kBack, {276, 1490}, {480, 128}, Bind(screen, &UI_Battlepass::ClickButton_Back));
  return screen;
}

}  // namespace ember::content::community
