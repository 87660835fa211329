/*
 * Builds the end-of-battle sheet hidden and gives UI_GameResult references to the labels and
 * objects it needs later. The helpers make one counted line or one reward badge and return the
 * part the component keeps. The buttons reach the component through a Ref copied into their
 * handlers, so control comes back to it after the builder has returned.
 */
#include "content/screens/ingame/IngameParts.h"
#include "content/screens/ingame/IngameScreens.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiTheme.h"
#include "ui/ingame/UI_GameResult.h"

namespace ember {
namespace {
using Space = UiTheme::Space;
using Type = UiTheme::Type;

/// A line of the result: what it counts on the left, the value on the right.
Label& ResultLine(Object& sheet, std::string name, std::string caption, const char* icon) {
  Object& line = sheet.Child(std::move(name));
  RectTransform::Of(line).SetSize({Space::kSheetWidth - 2 * Space::kLarge, 104});
  line.Add<Image>(UiTheme::Art::kSlot).raycastTarget = false;
  ui::Picture(line, "Icon", icon, {64, 64}).Rect().Anchor({0, 0.5f}, {64, 64}, {Space::kMedium, 0});
  // The caption starts one kMedium past the icon: the icon begins at kMedium and is 64 wide, so
  // the three terms are left gap, icon and gap.
  Label& words = ingame_parts::Words(line, "Caption", std::move(caption), Type::kBody, {0, 0.5f}, {440, 96},
                                     {Space::kMedium + 64 + Space::kMedium, 0});
  words.horizontal = Label::Align::Start;
  // Anchored to the right edge and end-aligned, so a longer number grows leftwards to the caption
  // instead of out of the slot.
  Label& value = ingame_parts::Words(line, "Value", "0", Type::kButton, {1, 0.5f}, {320, 96}, {-Space::kLarge, 0});
  value.horizontal = Label::Align::End;
  value.color = UiTheme::Colors::kGold;
  return value;
}

Object& Reward(Object& row, std::string name, const char* icon) {
  // The badge itself is returned, so the caller holds the background and its icon as one object.
  Object& badge = row.Child(std::move(name));
  RectTransform::Of(badge).SetSize({128, 128});
  badge.Add<Image>(UiTheme::Art::kRaisedPanel).raycastTarget = false;
  ui::Picture(badge, "Icon", icon, {88, 88});
  return badge;
}
}  // namespace

UI_GameResult& BuildGameResult(Object& canvas, IngameHost& host) {
  using ingame_parts::Words;
  Object& screen = ui::Screen(canvas, "UI_GameResult");
  auto& result = screen.Add<UI_GameResult>();
  result.host = Ref<IngameHost>(&host);
  // The click handlers run after this function has returned, so they copy this Ref.
  Ref<UI_GameResult> self(result);

  Image& shade = ui::Shade(screen, "IgnorePanel");
  result.IgnorePanel = shade.Owner();
  Image& rays = ui::Picture(screen, "Rays", "burst_rays", {1000, 1000});
  // The rays are centred 560 above the middle of the screen. Being created after the shade and
  // before the sheet, they lie between the two.
  rays.Rect().Anchor({0.5f, 0.5f}, {1000, 1000}, {0, -560});
  rays.color = platform::Color{1, 1, 1, 0.5f};
  result.resultImage = rays.Owner();

  Object& sheet = ui::Sheet(screen, "Panel", result.messageWin);
  result.all_GameResult = sheet;
  // Sheet puts its heading in a child named Title, and this lookup depends on that name. The
  // heading starts as the winning message; textResult refers to the same label, so the outcome can
  // be rewritten later.
  Label& outcome = *sheet.Find("Title")->Get<Label>();
  outcome.fontSize = Type::kBanner;
  outcome.color = UiTheme::Colors::kGold;
  result.textResult = outcome;

  result.text_SurvivalTime = ResultLine(sheet, "SurvivalTime", Words(host, IngameText::TimeSurvived), "icon_clock");
  result.text_EnemiesKilled = ResultLine(sheet, "EnemiesKilled", Words(host, IngameText::EnemiesSlain), "icon_skull");
  result.text_Gold = ResultLine(sheet, "Gold", Words(host, IngameText::CoinsCollected), "icon_coin");

  Label& rewards = ui::Caption(sheet, "RewardsCaption", Words(host, IngameText::Rewards), Type::kBody);
  RectTransform::Of(rewards.Owner()).SetSize({Space::kSheetWidth - 2 * Space::kLarge, 56});
  rewards.color = UiTheme::Colors::kInk;
  Object& badges = ui::Row(sheet, "Rewards", 128, Space::kMedium);
  result.reward_Gold = Reward(badges, "RewardGold", "icon_coin");
  result.reward_Rune = Reward(badges, "RewardRune", "icon_rune");

  Object& buttons = ui::Row(sheet, "Buttons", Space::kButtonHeight, Space::kMedium);
  Button& twice =
      ui::SecondaryButton(buttons, "Double", Words(host, IngameText::Double), [self] { self->ClickButton_AD2x(); });
  RectTransform::Of(twice.Owner()).SetSize({380, Space::kButtonHeight});
  // Of the two buttons this one gets the video icon; AdMark also moves its words aside to make
  // room.
  ingame_parts::AdMark(twice);
  result.button_2x = twice.Owner();
  Button& complete = ui::PrimaryButton(buttons, "Complete", Words(host, IngameText::Complete),
                                       [self] { self->ClickButton_Complete(); });
  RectTransform::Of(complete.Owner()).SetSize({380, Space::kButtonHeight});
  result.button_Complete = complete.Owner();

  // The shade, the rays and the sheet are siblings, so each is switched off by itself. The lines,
  // badges and buttons are children of the sheet and are hidden with it.
  for (Object* part : {&shade.Owner(), &rays.Owner(), &sheet}) part->SetActive(false);
  return result;
}

}  // namespace ember
