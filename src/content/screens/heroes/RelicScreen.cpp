/*
 * Builds the relic screen as a panel on the canvas and five boxes on the pop-up layer, all wired
 * to one UI_UmulPanel on the root. Equip slots and the list's cell come from the same Cell
 * function, so a tap on either ends in UmulObj::UmulBtnClick. Upgrading leads from the detail
 * sheet through a question to UmulUpgrade; drawing leads from the Draw button to a choice of
 * ticket or gold, with a result box and a failure box beside it. The panel's ScreenWords serves
 * the boxes too, so it is made first.
 */
#include "content/screens/heroes/HeroesKit.h"
#include "content/screens/heroes/HeroesLayout.h"
#include "content/screens/heroes/HeroesScreens.h"
#include "core/UIManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiSignal.h"
#include "engine/ui/UiTheme.h"
#include "ui/lobby/community/Lobby.h"
#include "ui/lobby/heroes/ScreenWords.h"
#include "ui/lobby/heroes/UI_UmulPanel.h"
#include "ui/lobby/heroes/UmulObj.h"

namespace ember::content::heroes {

namespace {

using Space = UiTheme::Space;
using Type = UiTheme::Type;
using Colors = UiTheme::Colors;

// Numbers of the texts in heroes_relics.json. The set values keep the names in step with the table
// where numbers are skipped: kSpare is 9 and kDrawTitle 12, kLevel is 20 and kFailureTitle 22. The
// panel can reach the table by itself through the lookup it gets in screen.text.
enum Word {
  kTitle,
  kMine,
  kAll,
  kDraw,
  kStats,
  kNothing,
  kEquip,
  kUnequip,
  kUpgrade,
  kSpare,
  kDrawTitle = 12,
  kTicketDraw,
  kGoldDraw,
  kDrawn,
  kOk,
  kClose,
  kUpgradeQuestion,
  kCancel,
  kLevel,
  kFailureTitle = 22,
  kSlotsFull = 25,
  kNoSpare,
  kTopLevel,
  kNoTickets
};

// Side of a relic cell, shared by the equip slots, the list's grid and the cells themselves; the
// three must agree or the cells would not fill their places.
constexpr float kCell = 176;

/// A relic well: frame, icon, level badge and the spare-copy mark.
UmulObj& Cell(Object& parent, std::string name, UI_UmulPanel& panel, UmulObj::MainSlot kind) {
  Object& object = parent.Child(std::move(name));
  RectTransform::Of(object).SetSize({kCell, kCell});
  Image& frame = object.Add<Image>(UiTheme::Art::kSlot);
  UmulObj& cell = object.Add<UmulObj>();
  cell.panel = panel;
  // Tells the two uses of a cell apart: the equip slots pass MainSlot, the list's template passes
  // Empty.
  cell.mainSlot = kind;
  cell.umulBtn = frame;
  Image& icon = ui::Picture(object, "Icon", "", {136, 136});
  // The icon, the badge and the spare mark lie over the frame and let touches through, so a tap on
  // them still reaches the cell's button.
  icon.raycastTarget = false;
  icon.preserveAspect = true;
  cell.umulIconBtn = icon;
  Object& badge = object.Child("Level");
  RectTransform::Of(badge).Anchor({0, 1}, {64, 48}, {4, -4});
  badge.Add<Image>(UiTheme::Art::kRaisedPanel).raycastTarget = false;
  Label& level = ui::Caption(badge, "Text", "1", Type::kSmall);
  RectTransform::Of(level.Owner()).Stretch();
  level.color = Colors::kPaper;
  // The badge goes in as an object and its number as a label, so the whole badge can be switched
  // off apart from changing the number.
  cell.itemLvText = badge;
  cell.itemLevelText = level;
  Image& spare = ui::Picture(object, "Spare", "icon_plus", {44, 44});
  RectTransform::Of(spare.Owner()).Anchor({1, 0}, {44, 44}, {-4, 4});
  spare.raycastTarget = false;
  cell.itemUpgradeIcon = spare.Owner();
  object.Add<Button>().onClick.Add(Bind(cell, &UmulObj::UmulBtnClick));
  return cell;
}

// Makes a hidden full-size layer with a shade and a titled sheet, and returns the sheet to be
// filled. The layer is the sheet's Parent(), and that is what the panel gets to show or hide, so
// the shade goes with it.
Object& Box(Object& layer, std::string name, ScreenWords& words, int title) {
  Object& box = layer.Child(name + "Layer");
  RectTransform::Of(box).Stretch();
  ui::Shade(box);
  Object& sheet = ui::Sheet(box, std::move(name), "");
  words.Bind(title, *sheet.Find("Title")->Get<Label>());
  box.SetActive(false);
  return sheet;
}

// A dark label over the sheet's width less its margins. It starts empty, to be bound to a word or
// filled by the panel.
Label& Ink(Object& sheet, std::string name, float height, float size = Type::kBody) {
  Label& label = ui::Caption(sheet, std::move(name), "", size);
  RectTransform::Of(label.Owner()).SetSize({Space::kSheetWidth - 2 * Space::kLarge, height});
  label.color = Colors::kInk;
  return label;
}

using ui::ButtonText;

/// A green button: a way on that leaves the one gold button on screen to the box above it (the draw's result,
/// the upgrade's question).
Button& GreenButton(Object& parent, std::string name, ui::Action onClick) {
  // Starts from the secondary button and swaps both its sprites; with only one changed, the button
  // would switch colour while pressed.
  Button& button = ui::SecondaryButton(parent, std::move(name), "", std::move(onClick));
  button.Owner().Get<Image>()->sprite = UiTheme::Art::kConfirmButton;
  button.pressedSprite = UiTheme::Art::kConfirmPressed;
  return button;
}

// Builds the detail sheet first and the upgrade question second, so that the question lies above
// the sheet it is asked from.
void BuildDetail(Object& popups, UI_UmulPanel& screen, ScreenWords& words) {
  Object& sheet = Box(popups, "UpgradePanel", words, kTitle);
  screen.upgradePanel = sheet.Parent();
  Object& top = ui::Row(sheet, "Top", 176, Space::kMedium);
  screen.umulUpgradeImg = PictureWell(top, "Well", "Picture", 176);
  Object& facts = top.Child("Facts");
  RectTransform::Of(facts).SetSize({600, 176});
  Label& name = InkWords(facts, "Name", Type::kTitle, {600, 72});
  name.minFontSize = Type::kSmall;
  screen.umulNameTxt = name;
  // Groups the word and the number: the word takes 0 to 160 and the number 160 to 260, and lvTxt
  // covers both at once.
  Object& lv = facts.Child("Lv");
  RectTransform::Of(lv).Anchor({0, 0}, {600, 52}, {0, 76});
  Label& levelWord = ui::Caption(lv, "Word", "", Type::kBody);
  RectTransform::Of(levelWord.Owner()).Anchor({0, 0.5f}, {160, 52});
  levelWord.horizontal = Label::Align::Start;
  levelWord.color = Colors::kInk;
  words.Bind(kLevel, levelWord);
  Label& level = ui::Caption(lv, "Level", "", Type::kBody);
  RectTransform::Of(level.Owner()).Anchor({0, 0.5f}, {100, 52}, {160, 0});
  level.color = Colors::kInk;
  screen.lvTxt = lv;
  screen.umulLevelTxt = level;
  Label& effect = ui::Caption(facts, "Effect", "", Type::kBody);
  RectTransform::Of(effect.Owner()).Anchor({0, 1}, {600, 48});
  effect.horizontal = Label::Align::Start;
  effect.color = Colors::kBlue;
  screen.umuleffectTxt = effect;
  // Ten lines are made up front and kept in order, so updateString[0] is Line_1 and
  // updateString[9] is Line_10. A new count here changes the length of that list.
  for (int i = 0; i < 10; ++i) {
    Label& line = Ink(sheet, "Line_" + std::to_string(i + 1), 44, Type::kSmall);
    line.color = Colors::kInk;
    screen.updateString.emplace_back(line);
  }
  // The lines show white and grey on the dark band behind them.
  Object& info = ui::Row(sheet, "UpgradeInfo", 56, Space::kSmall);
  Label& spareWord = ui::Caption(info, "Word", "", Type::kBody);
  RectTransform::Of(spareWord.Owner()).SetSize({200, 56});
  spareWord.color = Colors::kInk;
  words.Bind(kSpare, spareWord);
  Label& spare = ui::Caption(info, "Count", "0", Type::kBody);
  RectTransform::Of(spare.Owner()).SetSize({100, 56});
  spare.color = Colors::kInk;
  screen.umulCountTxt = spare;
  // The whole row, word and count together, while umulCountTxt above is the number alone.
  screen.upgradeInfo = info;
  Object& buttons = ui::Row(sheet, "Buttons", Space::kButtonHeight, Space::kSmall);
  Button& close = ui::SecondaryButton(buttons, "Close", "", Bind(screen, &UI_UmulPanel::OffUpgradePanel));
  RectTransform::Of(close.Owner()).SetSize({260, Space::kButtonHeight});
  words.Bind(kClose, ButtonText(close));
  Button& equip = ui::SecondaryButton(buttons, "Equip", "", Bind(screen, &UI_UmulPanel::UmulEquip));
  RectTransform::Of(equip.Owner()).SetSize({260, Space::kButtonHeight});
  words.Bind(kEquip, ButtonText(equip));
  screen.umulMountBtn = equip;
  // With every slot taken the button is closed and says so.
  Label& full = ClosedWords(equip, "Full");
  words.Bind(kSlotsFull, full);
  // The button's own text and its closed text lie on the same button, so the panel gets both
  // objects and has to show one at a time.
  screen.equipText = ButtonText(equip).Owner();
  screen.slotsFullText = full.Owner();
  // Calls the same UmulEquip as the Equip button, without an argument, so whether a relic goes on
  // or comes off rests on the panel's state and not on the button tapped.
  Button& unequip = ui::SecondaryButton(buttons, "Unequip", "", Bind(screen, &UI_UmulPanel::UmulEquip));
  RectTransform::Of(unequip.Owner()).SetSize({260, Space::kButtonHeight});
  words.Bind(kUnequip, ButtonText(unequip));
  screen.umulUnmountBtn = unequip;
  // Opens the question and upgrades nothing yet. A lambda is used because PopupOnOff needs its
  // argument, which Bind is not given elsewhere here.
  Button& upgrade = GreenButton(buttons, "Upgrade", [s = Ref<UI_UmulPanel>(screen)] { s->PopupOnOff(true); });
  RectTransform::Of(upgrade.Owner()).SetSize({260, Space::kButtonHeight});
  words.Bind(kUpgrade, ButtonText(upgrade));
  screen.umulUpgradeBtn = upgrade;
  // Closed without a spare copy, or at the top level, and saying which.
  Label& noSpare = ClosedWords(upgrade, "NoSpare");
  words.Bind(kNoSpare, noSpare);
  Label& topWords = ClosedWords(upgrade, "Top");
  words.Bind(kTopLevel, topWords);
  // Three texts share the upgrade button: its own word, the one for no spare copy and the one for
  // the top level. Showing one means hiding the other two.
  screen.upgradeText = ButtonText(upgrade).Owner();
  screen.noSpareText = noSpare.Owner();
  screen.topLevelText = topWords.Owner();

  // The question's title and its confirm button reuse the word of the Upgrade button, so that one
  // text changes in three places.
  Object& confirm = Box(popups, "PopupPanel", words, kUpgrade);
  words.Bind(kUpgradeQuestion, Ink(confirm, "Question", 120));
  Object& choice = ui::Row(confirm, "Buttons", Space::kButtonHeight, Space::kMedium);
  Button& no = ui::SecondaryButton(choice, "Cancel", "", [s = Ref<UI_UmulPanel>(screen)] { s->PopupOnOff(false); });
  RectTransform::Of(no.Owner()).SetSize({380, Space::kButtonHeight});
  words.Bind(kCancel, ButtonText(no));
  // The one button here that calls UmulUpgrade; an upgrade asked for in the detail sheet passes
  // through this box.
  Button& yes = ui::PrimaryButton(choice, "Confirm", "", Bind(screen, &UI_UmulPanel::UmulUpgrade));
  RectTransform::Of(yes.Owner()).SetSize({380, Space::kButtonHeight});
  words.Bind(kUpgrade, ButtonText(yes));
  screen.PopupPanel = confirm.Parent();
}

// Builds the draw sheet, then the result box, then the failure box. Each is added after the ones
// it may cover, so a result or a failure lies above the sheet the draw was made from.
void BuildDraw(Object& popups, UI_UmulPanel& screen, ScreenWords& words) {
  Object& sheet = Box(popups, "GachaPanel", words, kDrawTitle);
  screen.gachaPanel = sheet.Parent();
  Image& chest = ui::Picture(sheet, "Chest", "icon_relic", {200, 200});
  chest.raycastTarget = false;
  Object& row = ui::Row(sheet, "Draws", 220, Space::kMedium);
  // Makes one way to pay: a column with icon and amount on top and its draw button at the bottom.
  // It returns pointers to the amount label and the button, since those differ per column and the
  // panel keeps them under different names. The objects belong to the scene, so the pointers stay
  // good after the lambda returns.
  const auto option = [&](const char* name, const char* icon, int word, void (UI_UmulPanel::*draw)(), bool main) {
    Object& column = row.Child(name);
    RectTransform::Of(column).SetSize({380, 220});
    Object& price = Place(column, "Price", {0, 0}, {380, 72});
    Image& picture = ui::Picture(price, "Icon", icon, {60, 60});
    RectTransform::Of(picture.Owner()).Anchor({0, 0.5f}, {60, 60}, {16, 0});
    // A rich player's gold beside the price stays on one line, smaller if it must.
    Label& count = ui::Caption(price, "Count", "", Type::kBody);
    // The icon ends at 16 + 60 = 76, the amount runs from 84 to 376, and the column is 380 wide.
    RectTransform::Of(count.Owner()).Anchor({0, 0.5f}, {292, 60}, {84, 0});
    count.color = Colors::kInk;
    count.wrap = false;
    count.minFontSize = Type::kSmall;
    // Only the ticket column passes main as true, so the sheet has one green button and gold keeps
    // the plain look.
    Button& button = main ? GreenButton(column, "Button", Bind(screen, draw))
                          : ui::SecondaryButton(column, "Button", "", Bind(screen, draw));
    RectTransform::Of(button.Owner()).Anchor({0.5f, 1}, {380, Space::kButtonHeight});
    words.Bind(word, ButtonText(button));
    return std::pair<Label*, Button*>{&count, &button};
  };
  auto [tickets, ticketButton] = option("Ticket", "icon_ticket", kTicketDraw, &UI_UmulPanel::GetRelicTicket, true);
  auto [gold, goldButton] = option("Gold", "icon_coin", kGoldDraw, &UI_UmulPanel::GetRelicGold, false);
  screen.currTicket = *tickets;
  screen.ticketGachaBtn = *ticketButton;
  // Without a ticket the button is closed and says why, as the upgrade button does.
  Label& noTickets = ClosedWords(*ticketButton, "None");
  words.Bind(kNoTickets, noTickets);
  // The panel holds the button's own text and the closed text as two objects, to swap one for the
  // other.
  screen.ticketDrawText = ButtonText(*ticketButton).Owner();
  screen.noTicketsText = noTickets.Owner();
  screen.currGold = *gold;
  screen.goldGachaBtn = *goldButton;
  Button& close =
      ui::SecondaryButton(sheet, "Close", "", [s = Ref<UI_UmulPanel>(screen)] { s->GachaPanelOnOff(false); });
  words.Bind(kClose, ButtonText(close));

  Object& result = Box(popups, "GachaResult", words, kDrawn);
  Image& drawn = ui::Picture(result, "Relic", "", {240, 240});
  drawn.preserveAspect = true;
  screen.gachaumulImage = drawn;
  // Kind, name and option have no bound word, because they depend on the relic that was drawn.
  screen.gachaumulKind = Ink(result, "Kind", 60);
  screen.gachaumulName = Ink(result, "Name", 72, Type::kTitle);
  screen.gachaumulOption = Ink(result, "Option", 60);
  Button& ok =
      ui::PrimaryButton(result, "Ok", "", [s = Ref<UI_UmulPanel>(screen)] { s->GachaResultPanelOnOff(false); });
  words.Bind(kOk, ButtonText(ok));
  screen.gachaRstPanel = result.Parent();

  Object& fail = Box(popups, "GachaFail", words, kFailureTitle);
  // The title of this box is fixed, but the message starts empty and goes to the panel, so one box
  // can serve different reasons.
  screen.gachaFailTxt = Ink(fail, "Message", 120);
  Button& back =
      ui::PrimaryButton(fail, "Ok", "", [s = Ref<UI_UmulPanel>(screen)] { s->SetVisible_GachaPopup(false); });
  words.Bind(kOk, ButtonText(back));
  screen.gachaFailPopup = fail.Parent();
}

}  // namespace

UI_UmulPanel& BuildRelicScreen(Object& canvas, Object& popupLayer) {
  // Covers the whole build, pop-up boxes included, so that the components come up with their
  // references set.
  World::Batch batch(canvas.GetWorld());
  Object& root = ui::Screen(canvas, "RelicScreen");
  UI_UmulPanel& screen = root.Add<UI_UmulPanel>();
  Object& panel = ScreenPanel(root, "UmulBase");
  auto& words = panel.Add<ScreenWords>();
  words.texts = HeroTexts("heroes_relics.json");
  // The panel is what gets hidden; the component stays on the root above it, which is not switched
  // off here.
  screen.umulBase = panel;
  screen.text = words.Lookup();

  Object& header = ScreenHeader(panel, words, kTitle, 300).band;
  Button& stats = ui::SecondaryButton(header, "Stat", "", Bind(screen, &UI_UmulPanel::ClickButton_Stat));
  // Set 176 in from the right edge, which keeps the corner free for the close button.
  RectTransform::Of(stats.Owner()).Anchor({1, 0.5f}, {260, Space::kButtonHeight}, {-176, 0});
  words.Bind(kStats, ButtonText(stats));
  CloseCorner(header, Bind(screen, &UI_UmulPanel::ActionEnable_UmulPanel));

  // The nine equip slots, three by three.
  Object& slots =
      Place(panel, "Slots", {Space::kLarge, 176}, {1080 - 2 * Space::kLarge, 3 * kCell + 2 * Space::kSmall});
  Grid& slotGrid = slots.Add<Grid>();
  slotGrid.cellSize = {kCell, kCell};
  slotGrid.cellSpacing = {Space::kSmall, Space::kSmall};
  slotGrid.columns = 5;
  for (int i = 0; i < 9; ++i)
    screen.umulMount.emplace_back(Cell(slots, "Slot_" + std::to_string(i + 1), screen, UmulObj::MainSlot::MainSlot));

  // Starts below the slots, whose box begins at 176 and is three cells, 528, and two small gaps
  // high.
  Object& tabs = Place(panel, "Tabs", {Space::kLarge, 760}, {1080 - 2 * Space::kLarge, Space::kButtonHeight});
  // Returns the tab's image, not its button, since the image is what the panel keeps for each tab.
  // The written return type matters: without it the lambda would return a copy of the image
  // instead of the one on screen.
  const auto tab = [&](const char* name, float x, int word, void (UI_UmulPanel::*open)()) -> Image& {
    Button& button = ui::SecondaryButton(tabs, name, "", Bind(screen, open));
    RectTransform::Of(button.Owner()).Anchor({0, 0}, {320, Space::kButtonHeight}, {x, 0});
    words.Bind(word, ButtonText(button));
    return *button.Owner().Get<Image>();
  };
  screen.myRelicBtn = tab("MyRelic", 0, kMine, &UI_UmulPanel::ClickButton_MyRelic);
  // The first tab is 320 wide, so 336 leaves a gap of 16.
  screen.dictBtn = tab("Dictionary", 336, kAll, &UI_UmulPanel::ClickButton_RelicDict);
  Button& draw = GreenButton(tabs, "Draw", [s = Ref<UI_UmulPanel>(screen)] { s->GachaPanelOnOff(true); });
  RectTransform::Of(draw.Owner()).Anchor({1, 0}, {300, Space::kButtonHeight});
  words.Bind(kDraw, ButtonText(draw));

  // Takes the full width and the rest of the area's height below 904; a change to the rows above
  // has to move both numbers.
  Object& list = Place(panel, "Grid", {0, 904}, {1080, Area::kHeight - 904});
  ScrollView& scroll = CardGrid(list, {kCell, kCell});
  Object& content = scroll.content->Owner();
  screen.scrollRect = scroll;
  screen.umulDictionaryParent = content;
  // Built inside the list's content by the same function as the slots, so a list cell has the same
  // parts and the same tap handling.
  UmulObj& cellTemplate = Cell(content, "RelicCell", screen, UmulObj::MainSlot::Empty);
  screen.cellTemplate = cellTemplate;
  // Hangs on the list's box and not on its scrolling content.
  screen.NoticeText = EmptyNotice(list, words, kNothing).Owner();

  // The boxes lie outside the panel, so hiding the panel does not hide them; the panel component
  // has to close them itself.
  BuildDetail(popupLayer, screen, words);
  BuildDraw(popupLayer, screen, words);
  // Hidden once everything is wired, and before the screen is registered.
  panel.SetActive(false);

  lobby::Register(UIManager::Slot::Relic, screen);
  return screen;
}

}  // namespace ember::content::heroes
