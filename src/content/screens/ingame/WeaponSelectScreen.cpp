/*
 * Builds the level-up choice hidden: a title, three upgrade cards, two ad buttons and the strips
 * of what was taken so far. Card lays out one card and records its changing parts in an
 * UpgradeButton, which UI_WeaponSelect keeps in a list. Names, tips and icons are left empty here,
 * to be filled when there is something to offer. Clicks go back to UI_WeaponSelect, one handler
 * for each card.
 */
#include "battle/Level.h"
#include "content/screens/ingame/IngameParts.h"
#include "content/screens/ingame/IngameScreens.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiTheme.h"
#include "ui/ingame/UI_WeaponSelect.h"
#include "ui/ingame/UpgradeButton.h"

namespace ember {
namespace {
using ingame_parts::Words;
using Space = UiTheme::Space;
using Type = UiTheme::Type;

constexpr glm::vec2 kCard{960, 270};
constexpr float kWell = 206, kInset = 28, kPip = 30;
constexpr int kPips = 8;
// Tops measured from the top of the panel. The cards start at 520, 800 and 1080; each is 270 high,
// which leaves 10 between them and ends the last at 1350.
constexpr float kTitleTop = 340, kFirstCardTop = 520, kCardGap = 280;

/// A card: the frame is the button, the icon sits in a dark well, the name and pips above the tip on paper.
UpgradeButton& Card(Object& parent, int index, UI_WeaponSelect& screen) {
  Object& card = parent.Child("Card" + std::to_string(index + 1));
  RectTransform::Of(card).Anchor({0.5f, 0}, kCard, {0, kFirstCardTop + kCardGap * float(index)});
  auto& frame = card.Add<Image>("card_blue");
  auto& button = card.Add<Button>();
  // The index is copied into the handler and picks one of three methods. An index past 2 would
  // give a card that does nothing when clicked, so more cards need more branches.
  button.onClick.Add([screen = Ref<UI_WeaponSelect>(screen), index] {
    if (index == 0) screen->ClickButton_Bar1();
    if (index == 1) screen->ClickButton_Bar2();
    if (index == 2) screen->ClickButton_Bar3();
  });
  auto& upgrade = card.Add<UpgradeButton>();
  upgrade.background = frame;

  Object& well = card.Child("Well");
  RectTransform::Of(well).Anchor({0, 0.5f}, {kWell, kWell}, {kInset, -4});
  well.Add<Image>(UiTheme::Art::kSlot).raycastTarget = false;
  // The icon is 166 in a well of 206, a border of 20 on each side. It has no picture yet.
  Image& icon = ui::Picture(well, "Icon", "", {kWell - 40, kWell - 40});
  icon.preserveAspect = true;
  upgrade.icon = icon;

  const float textLeft = kInset + kWell + Space::kMedium;
  const float textWidth = kCard.x - textLeft - kInset;
  // The name gives up room on the right for the pips: eight of 30 with 4 for spacing take 272, and
  // kMedium keeps the two apart.
  Label& name = Words(card, "Name", "", Type::kButton, {0, 0}, {textWidth - kPips * (kPip + 4) - Space::kMedium, 72},
                      {textLeft, 18});
  name.horizontal = Label::Align::Start;
  name.wrap = false;
  upgrade.itemName = name;
  Object& pips = ui::Row(card, "Pips", kPip, 4);
  // The row is given no width of its own; with the pivot on its right edge, that edge stays in
  // place and the pips extend to the left.
  RectTransform::Of(pips).Anchor({1, 0}, {0, kPip}, {-kInset - 4, 36});
  RectTransform::Of(pips).pivot = {1, 0};
  for (int i = 0; i < kPips; ++i) {
    Image& pip = ui::Picture(pips, "Pip" + std::to_string(i), UpgradeButton::kPipOff, {kPip, kPip});
    upgrade.pips.emplace_back(pip);
  }
  Object& paper = card.Child("Tip");
  // The paper starts at 98, below the name that ends at 90, and ends at 238, which leaves 32 of
  // the card beneath it.
  RectTransform::Of(paper).Anchor({0, 0}, {textWidth, 140}, {textLeft, 98});
  paper.Add<Image>(UiTheme::Art::kPaper).raycastTarget = false;
  Label& tip = ui::Caption(paper, "Text", "", Type::kBody);
  RectTransform::Of(tip.Owner()).Stretch(Space::kMedium);
  tip.horizontal = Label::Align::Start;
  tip.color = UiTheme::Colors::kInk;
  tip.minFontSize = 26;  // the longest tips take four lines
  upgrade.itemInfo = tip;
  // Each card is hidden by itself, besides the panel, so showing the panel is not enough: a card
  // must be activated too, and fewer than three can be shown.
  card.SetActive(false);
  return upgrade;
}

}  // namespace

UI_WeaponSelect& BuildWeaponSelect(Object& canvas, IngameHost& host) {
  Object& screen = ui::Screen(canvas, "UI_WeaponSelect");
  auto& select = screen.Add<UI_WeaponSelect>();
  select.host = Ref<IngameHost>(&host);

  Image& shade = ui::Shade(screen, "IgnorePanel");
  select.IgnorePanel = shade.Owner();
  Object& panel = screen.Child("Panel");
  RectTransform::Of(panel).Stretch();
  select.all_WeaponSelect = panel;

  Label& title = Words(panel, "Title", ingame_parts::Words(host, IngameText::LevelUp), Type::kBanner + 16, {0.5f, 0},
                       {960, 160}, {0, kTitleTop});
  title.color = UiTheme::Colors::kGold;
  title.outline = 8;
  // The position in upgradeButtons equals the index the card's click handler uses, so entry 0
  // belongs to ClickButton_Bar1.
  for (int i = 0; i < 3; ++i) select.upgradeButtons.emplace_back(Card(panel, i, select));

  Object& actions = ui::Row(panel, "Actions", Space::kButtonHeight + 24, Space::kLarge);
  // Placed one kMedium below the last card, whose bottom is 520 + 2 * 280 + 270 = 1350. Being
  // computed from the card constants, it moves along when they change.
  RectTransform::Of(actions).Anchor({0.5f, 0}, {0, Space::kButtonHeight + 24},
                                    {0, kFirstCardTop + 2 * kCardGap + kCard.y + Space::kMedium});
  Ref<UI_WeaponSelect> self(select);
  Button& redraw = ui::PrimaryButton(actions, "Redraw", ingame_parts::Words(host, IngameText::Redraw),
                                     [self] { self->ClickButton_RefreshAD(); });
  RectTransform::Of(redraw.Owner()).SetSize({400, Space::kButtonHeight + 24});
  // The words of a kit button are in its child named Text; the larger font is set there.
  redraw.Owner().Find("Text")->Get<Label>()->fontSize = Type::kTitle;
  ingame_parts::AdMark(redraw);
  select.button_Refresh_ad = redraw.Owner();
  Button& speed = ui::SecondaryButton(actions, "SpeedUp", ingame_parts::Words(host, IngameText::SpeedUp),
                                      [self] { self->ClickButton_SpeedUp(); });
  RectTransform::Of(speed.Owner()).SetSize({360, Space::kButtonHeight});
  ingame_parts::AdMark(speed);
  select.buttonSpeedx0_5 = speed.Owner();

  // What was taken so far, the same strips as on the pause screen.
  Object& strips = ui::Column(panel, "Acquired", Space::kSmall);
  // Anchored to the bottom edge and lifted by kMedium, so the strips stay at the foot of the panel
  // whatever the screen's height.
  RectTransform::Of(strips).Anchor({0.5f, 1}, {720, 0}, {0, -Space::kMedium});
  ingame_parts::Strip(strips, "Weapons", ingame_parts::Words(host, IngameText::Weapons), UiTheme::Colors::kPaper,
                      select.weapons);
  ingame_parts::Strip(strips, "Items", ingame_parts::Words(host, IngameText::Items), UiTheme::Colors::kPaper,
                      select.items);
  // The column holds both strips, so they can be shown or hidden together.
  select.ItemPopUp = strips;

  shade.Owner().SetActive(false);
  panel.SetActive(false);
  return select;
}

}  // namespace ember
