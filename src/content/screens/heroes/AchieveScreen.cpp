/*
 * Builds the achievements popup as a tree of objects under the popup layer and stores references
 * to its parts in UI_Achieve. BuildAchieveScreen lays out the shade, the sheet, the class tabs and
 * the scroll list, while RowTemplate makes one row that is kept inactive as the screen's prefab.
 * Fixed captions are bound by index to a ScreenWords table filled from heroes_achieve.json. The
 * screen is registered with the lobby last, once its fields are filled.
 */
#include "content/screens/heroes/HeroesLayout.h"
#include "content/screens/heroes/HeroesScreens.h"
#include "core/UIManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiSignal.h"
#include "engine/ui/UiTheme.h"
#include "ui/lobby/community/Lobby.h"
#include "ui/lobby/heroes/ScreenWords.h"
#include "ui/lobby/heroes/UI_Achieve.h"

namespace ember::content::heroes {

namespace {

using Space = UiTheme::Space;
using Type = UiTheme::Type;
using Colors = UiTheme::Colors;

// Indices into the screen's texts. kFirstTab is 1 and kClose is pinned to 8, which leaves 1 to 7
// for the tabs (kFirstTab + t); kClaimed follows as 9.
enum Word { kTitle, kFirstTab, kClose = 8, kClaimed };

// Builds the row piece by piece and stores each part in AchievePanel. Name, progress, count and
// the claim button's caption start empty and are reached through those fields; only the "claimed"
// caption is bound to a fixed word here.
AchievePanel& RowTemplate(Object& content, UI_Achieve& screen, ScreenWords& words) {
  Object& object = content.Child("AchievePanel");
  // The list is the sheet's width less two large margins; the row is another 32 narrower, so it
  // stays inside the list.
  RectTransform::Of(object).SetSize({Space::kSheetWidth - 2 * Space::kLarge - 32, 160});
  object.Add<Image>(UiTheme::Art::kSlot).raycastTarget = false;
  AchievePanel& row = object.Add<AchievePanel>();
  row.parentPanel = screen;
  Label& name = ui::Caption(object, "Name", "", Type::kBody);
  RectTransform::Of(name.Owner()).Anchor({0, 0}, {520, 56}, {Space::kMedium, 12});
  name.horizontal = Label::Align::Start;
  name.color = Colors::kPaper;
  name.minFontSize = Type::kSmall;
  row.achieveName = name;
  Slider& bar = ui::Bar(object, "Percent", "bar_fill_gold", {400, 32});
  RectTransform::Of(bar.Owner()).Anchor({0, 0}, {400, 32}, {Space::kMedium, 84});
  row.achievePercent = bar;
  Label& progress = ui::Caption(object, "Progress", "", Type::kSmall);
  // Starts 10 to the right of the bar, which begins at the same margin and is 400 wide.
  RectTransform::Of(progress.Owner()).Anchor({0, 0}, {140, 40}, {Space::kMedium + 410, 80});
  progress.color = Colors::kPaper;
  row.achieveNumTxt = progress;
  Image& reward = ui::Picture(object, "Reward", "icon_coin", {56, 56});
  RectTransform::Of(reward.Owner()).Anchor({1, 0}, {56, 56}, {-250, 16});
  reward.raycastTarget = false;
  row.rewardSprite = reward;
  Label& count = ui::Caption(object, "Count", "", Type::kSmall);
  RectTransform::Of(count.Owner()).Anchor({1, 0}, {110, 48}, {-130, 20});
  count.color = Colors::kGold;
  row.text_RewardCount = count;
  Button& claim = ui::SecondaryButton(object, "RewardBtn", "", Bind(row, &AchievePanel::Click_RewardBtn));
  // The normal and the pressed sprite are replaced together, so the button keeps the confirm look
  // in both states.
  claim.Owner().Get<Image>()->sprite = UiTheme::Art::kConfirmButton;
  claim.pressedSprite = UiTheme::Art::kConfirmPressed;
  RectTransform::Of(claim.Owner()).Anchor({1, 1}, {220, 96}, {-Space::kMedium, -12});
  row.rewardBtn = claim;
  row.rewardBtnTxt = *claim.Owner().Find("Text")->Get<Label>();
  Label& claimed = ui::Caption(object, "Claimed", "", Type::kBody);
  // Same anchor, size and offset as the claim button, so the caption takes exactly its place; it
  // starts hidden so that the two don't overlap.
  RectTransform::Of(claimed.Owner()).Anchor({1, 1}, {220, 96}, {-Space::kMedium, -12});
  claimed.color = Colors::kGreen;
  words.Bind(kClaimed, claimed);
  claimed.Owner().SetActive(false);
  row.panel_GetReward = claimed.Owner();
  return row;
}

}  // namespace

UI_Achieve& BuildAchieveScreen(Object& popupLayer) {
  World::Batch batch(popupLayer.GetWorld());
  Object& root = ui::Screen(popupLayer, "AchieveScreen");
  UI_Achieve& screen = root.Add<UI_Achieve>();
  Object& layer = root.Child("AllAchievePanel");
  RectTransform::Of(layer).Stretch();
  auto& words = layer.Add<ScreenWords>();
  words.texts = HeroTexts("heroes_achieve.json");
  ui::Shade(layer);
  screen.allAchievePanel = layer;
  screen.text = words.Lookup();
  Object& sheet = ui::Sheet(layer, "Sheet", "");
  words.Bind(kTitle, *sheet.Find("Title")->Get<Label>());
  // Two rows of up to four tabs: t runs 0 to 3 in the first row and from 4 to kClasses - 1 in the
  // second. The two rows hold eight at most, so a larger kClasses needs another row.
  for (int row = 0; row < 2; ++row) {
    Object& tabs = ui::Row(sheet, "Tabs" + std::to_string(row + 1), 96, Space::kTight);
    for (int t = row * 4; t < std::min(UI_Achieve::kClasses, row * 4 + 4); ++t) {
      // Names count from one and classes from zero: Tab_1 calls Click_QuestBtn(0). t is captured
      // by value because the loop variable is gone when the button is pressed.
      Button& tab = ui::SecondaryButton(tabs, "Tab_" + std::to_string(t + 1), "",
                                        [s = Ref<UI_Achieve>(screen), t] { s->Click_QuestBtn(t); });
      RectTransform::Of(tab.Owner()).SetSize({204, 96});
      Label& text = *tab.Owner().Find("Text")->Get<Label>();
      text.fontSize = Type::kSmall;
      words.Bind(kFirstTab + t, text);
      // achieveTab and notice_Achieves each grow by one per pass, so index t means the same tab in
      // both.
      screen.achieveTab.emplace_back(*tab.Owner().Get<Image>());
      Image& dot = ui::Picture(tab.Owner(), "Notice", UiTheme::Art::kBadge, {36, 36});
      RectTransform::Of(dot.Owner()).Anchor({1, 0}, {36, 36}, {4, -4});
      dot.raycastTarget = false;
      dot.Owner().SetActive(false);
      screen.notice_Achieves.emplace_back(dot.Owner());
    }
  }
  Object& list = sheet.Child("List");
  RectTransform::Of(list).SetSize({Space::kSheetWidth - 2 * Space::kLarge, 900});
  ScrollView& scroll = ui::ScrollList(list, "Scroll", Space::kSmall);
  screen.achieveScroll = scroll;
  screen.achievePanel_contentPage = scroll.content->Owner();
  // The template is made inside the scroll content, with the parent its copies need, and switched
  // off so that it doesn't show as an empty entry.
  AchievePanel& row = RowTemplate(scroll.content->Owner(), screen, words);
  row.Owner().SetActive(false);
  screen.achievePanelPrefab = row;
  Button& close = ui::PrimaryButton(sheet, "Close", "", Bind(screen, &UI_Achieve::ActiveFalse_AchievePanel));
  words.Bind(kClose, *close.Owner().Find("Text")->Get<Label>());
  // Only the layer is switched off; the root that carries UI_Achieve stays active.
  layer.SetActive(false);

  lobby::Register(UIManager::Slot::Achieve, screen);
  return screen;
}

}  // namespace ember::content::heroes
