/*
 * Builds the troop screen: pages for team, collection, formation and weapons under one row of
 * tabs, plus a popup for an owned hero and one for a collection hero. BuildTroopScreen creates the
 * panel and the tabs, builds the team and formation pages itself and leaves the rest to helpers.
 * These fill references on a single UI_TroopSetting, which holds the behaviour behind the buttons.
 * HeroCard supplies the same card to team slots, lists and weapon rows. UI_TroopSetting is
 * initialised only after all pages and popups exist, and registered after that.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "content/screens/heroes/HeroesKit.h"
#include "content/screens/heroes/HeroesLayout.h"
#include "content/screens/heroes/HeroesScreens.h"
#include "core/UIManager.h"
#include "engine/Services.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiSignal.h"
#include "engine/ui/UiTheme.h"
#include "platform/Files.h"
#include "ui/lobby/community/Lobby.h"
#include "ui/lobby/heroes/MyCharacter_Btn.h"
#include "ui/lobby/heroes/ScreenWords.h"
#include "ui/lobby/heroes/UI_TroopSetting.h"

namespace ember::content::heroes {

namespace {

using Space = UiTheme::Space;
using Type = UiTheme::Type;
using Colors = UiTheme::Colors;

// Each page starts at this height, below the tab row that begins at 176, and runs to the bottom of
// the area. Pages cover one another, so one is shown at a time.
constexpr float kPageTop = 320;

// The numbers passed to ScreenWords::Bind for heroes_troop.json; moving an entry means moving its
// text. The four formation names are addressed as kFirstFormation + 0 to 3, which fills 14 to 17
// exactly, so a fifth would run into kRecruitTab at 18.
enum Word {
  kTitle,
  kTeamTab,
  kFormationTab,
  kMyTeam,
  kMyHeroes,
  kNoHero,
  kPutIn,
  kTakeOut,
  kUpgrade,
  kClose,
  kLevel,
  kCopies,
  kStats,
  kFirstFormation = 14,
  kRecruitTab = 18,
  kCollectionTab,
  kByNumber,
  kByName,
  kWeaponTab,
  kTeamWeapons,
  kEmptySlot,
  kPerks,
  kTeamFull,
  kNoCopies
};

// How many level lines a hero popup offers. The objects are named from 2 upwards, so index 0 is
// Line_2 and index 11 is Line_13.
constexpr int kPerkLines = 12;

/// The level lines on a dark band that scrolls: white where reached, grey where not.
ScrollView& PerkList(Object& sheet, std::string name, float height, std::vector<Ref<Label>>& labels,
                     ScreenWords& words) {
  constexpr float kWidth = Space::kSheetWidth - 2 * Space::kLarge;
  // The name is still needed here for the heading. It is moved into the band further down, so this
  // use has to stay first.
  Label& heading = ui::Caption(sheet, name + "Heading", "", Type::kBody);
  RectTransform::Of(heading.Owner()).SetSize({kWidth, 52});
  heading.horizontal = Label::Align::Start;
  heading.color = Colors::kInk;
  words.Bind(kPerks, heading);
  Object& band = sheet.Child(std::move(name));
  RectTransform::Of(band).SetSize({kWidth, height});
  band.Add<Image>(UiTheme::Art::kSlot);
  ScrollView& scroll = ui::ScrollList(band, "Scroll", Space::kSmall);
  Object& content = scroll.content->Owner();
  for (int i = 0; i < kPerkLines; ++i) {
    Label& line = ui::Caption(content, "Line_" + std::to_string(i + 2), "", Type::kSmall);
    RectTransform::Of(line.Owner()).SetSize({kWidth - 2 * Space::kMedium, 40});
    line.horizontal = Label::Align::Start;
    // The height of 40 is only a start: a line whose text wraps grows with it instead of being cut
    // off.
    line.fitHeight = true;
    // The lines are blank and go into the caller's list in level order. Each popup passes its own
    // list, so the two never share labels.
    labels.emplace_back(line);
  }
  return scroll;
}

/// The weapon page: each team slot with the weapon its member fights with.
void BuildWeaponPage(Object& panel, UI_TroopSetting& screen, ScreenWords& words, float top,
                     MyCharacter_Btn& (*card)(Object&, std::string, glm::vec2)) {
  // The card builder comes in as a function pointer because HeroCard is defined further down in
  // this file.
  Object& page = Place(panel, "Page_Weapon", {0, top}, {1080, Area::kHeight - top});
  screen.Page_Weapon = page;
  Object& heading = Place(page, "Heading", {Space::kLarge, 16}, {1000, 64});
  Label& title = Words(heading, "Text", Type::kBody);
  RectTransform::Of(title.Owner()).Stretch();
  title.horizontal = Label::Align::Start;
  words.Bind(kTeamWeapons, title);
  // The box is sized for three rows, while troop::kTeamSlots decides how many are made, so the two
  // must be changed together. Rows are 320 high with a step of 340, which leaves 20 between them.
  Object& slots = Place(page, "content_MyTeamWeapon", {Space::kLarge, 96}, {1000, 3 * 340});
  constexpr glm::vec2 kHero{220, 300};
  for (int i = 0; i < troop::kTeamSlots; ++i) {
    Object& row = Place(slots, "Slot_" + std::to_string(i + 1), {0, float(i) * 340}, {1000, 320});
    row.Add<Image>(UiTheme::Art::kPaper).raycastTarget = false;
    UI_TroopSetting::TeamWeaponSlot slot;
    MyCharacter_Btn& hero = card(row, "Hero", kHero);
    RectTransform::Of(hero.Owner()).Anchor({0, 0.5f}, kHero, {Space::kSmall, 0});
    // The card brings its own click handler along from HeroCard. With the frame out of the
    // raycast, the card here serves as a picture.
    hero.frame->raycastTarget = false;  // shown, not pressed
    slot.hero = hero;
    // Starts to the right of the hero card and is 716 wide. The name and info inside begin at 164,
    // past the 140 wide icon, and end at 704.
    Object& weapon = Place(row, "Weapon", {kHero.x + Space::kLarge, Space::kMedium}, {1000 - kHero.x - 64, 272});
    Image& icon = PictureWell(weapon, "Well", "Icon", 140);
    // PictureWell returns the picture inside the well, so the well itself is reached through the
    // parent. Anchoring the picture instead would leave the well where it was.
    RectTransform::Of(*icon.Owner().Parent()).Anchor({0, 0}, {140, 140});
    slot.weaponIcon = icon;
    slot.weaponName = InkWords(weapon, "Name", Type::kTitle, {540, 72}, {164, 0});
    slot.weaponName->minFontSize = Type::kBody;
    Label& info = InkWords(weapon, "Info", Type::kBody, {540, 180}, {164, 84});
    info.minFontSize = Type::kSmall;
    slot.weaponInfo = info;
    slot.weapon = weapon;
    // The empty notice begins at the same x as the weapon box. The slot keeps both objects, so a
    // row can show the one or the other.
    Label& empty = InkWords(row, "Empty", Type::kBody, {600, 80}, {kHero.x + Space::kLarge, 120});
    words.Bind(kEmptySlot, empty);
    slot.emptyText = empty.Owner();
    // Added only when complete. The list order is the team slot order.
    screen.content_MyTeamWeapon.push_back(slot);
  }
  page.SetActive(false);
}

// Reads how many copies of a hero an upgrade takes, as a list of numbers for each tier. An
// unreadable table, or one without upgradeCopies, gives an empty map and no log entry, so a lookup
// has to allow for a tier that is not there.
troop::UpgradeCopies ReadUpgradeCopies() {
  troop::UpgradeCopies copies;
  const platform::Files* files = Services::Get().files;
  std::ifstream in((files ? files->Assets() : platform::Files::FindAssets()) / "tables" / "heroes.json");
  const auto table = nlohmann::json::parse(in, nullptr, false);
  if (table.is_discarded() || !table.contains("upgradeCopies")) return copies;
  // The tier is the JSON key as text and its list is taken over in order. For example "A": [2, 4]
  // becomes byTier["A"] with 2 at index 0 and 4 at index 1.
  for (const auto& [tier, needs] : table["upgradeCopies"].items()) copies.byTier[tier] = needs.get<std::vector<int>>();
  return copies;
}

/// A hero card: tier frame, portrait, stars, name and level, and the upgrade-ready mark.
MyCharacter_Btn& HeroCard(Object& parent, std::string name, glm::vec2 size) {
  // The layout follows the width that is passed in, so the 184, 220 and 256 wide cards share this
  // code. At 256 the portrait is 208 square and the stars start at 216, overlapping its lower edge
  // by 12.
  Object& object = parent.Child(std::move(name));
  RectTransform::Of(object).SetSize(size);
  Image& frame = object.Add<Image>("recruit_frame_normal");
  MyCharacter_Btn& button = object.Add<MyCharacter_Btn>();
  button.frame = frame;
  Image& portrait = ui::Picture(object, "Portrait", "", {size.x - 48, size.x - 48});
  RectTransform::Of(portrait.Owner()).Anchor({0.5f, 0}, {size.x - 48, size.x - 48}, {0, 20});
  portrait.preserveAspect = true;
  // The pictures on the card ignore presses, so that the press reaches the card's button.
  portrait.raycastTarget = false;
  button.image = portrait;
  Object& stars = object.Child("Stars");
  RectTransform::Of(stars).Anchor({0.5f, 0}, {4 * 30, 30}, {0, size.x - 40});
  for (int i = 0; i < 4; ++i) {
    Image& star = ui::Picture(stars, "Star" + std::to_string(i + 1), "icon_star", {30, 30});
    RectTransform::Of(star.Owner()).Anchor({0, 0}, {30, 30}, {float(i) * 30, 0});
    star.raycastTarget = false;
    // Four hidden stars are kept in order, ready to be switched on up to the hero's count.
    star.Owner().SetActive(false);
    button.stars[i] = star.Owner();
  }
  Label& heroName = ui::Caption(object, "Name", "", Type::kSmall);
  RectTransform::Of(heroName.Owner()).Anchor({0.5f, 1}, {size.x - 24, 40}, {0, -8});
  heroName.color = Colors::kInk;
  heroName.minFontSize = 20;
  button.chrName = heroName;
  Label& level = ui::Caption(object, "Level", "", Type::kSmall);
  RectTransform::Of(level.Owner()).Anchor({0, 0}, {size.x - 40, 40}, {20, 18});
  level.horizontal = Label::Align::Start;
  level.color = Colors::kPaper;
  level.outline = Type::kOutline;
  button.chrLevelTxt = level;
  Image& ready = ui::Picture(object, "UpgradeReady", UiTheme::Art::kBadge, {44, 44});
  RectTransform::Of(ready.Owner()).Anchor({1, 0}, {44, 44}, {-6, 6});
  ready.raycastTarget = false;
  // The badge begins hidden, so a card makes no claim about an upgrade until its data has been
  // looked at.
  ready.Owner().SetActive(false);
  button.nowChrCountImg = ready.Owner();
  // The card's reaction sits in MyCharacter_Btn. Wherever the card is used, a press goes through
  // the same Click.
  object.Add<Button>().onClick.Add(Bind(button, &MyCharacter_Btn::Click));
  return button;
}

// Places a bound, left-aligned heading in a box of 1000 by 64. The label stretches over the box,
// so moving the heading is done through the position alone.
Label& Heading(Object& parent, std::string name, glm::vec2 at, ScreenWords& words, int word) {
  Object& holder = Place(parent, std::move(name), at, {1000, 64});
  Label& label = Words(holder, "Text", Type::kBody);
  RectTransform::Of(label.Owner()).Stretch();
  label.horizontal = Label::Align::Start;
  words.Bind(word, label);
  return label;
}

// Builds the popup for an owned hero, with level, copies, skills, upgrade and the buttons for
// joining or leaving the team. It sits on the popup layer but takes its fixed words from the
// panel's ScreenWords.
void BuildPopup(Object& popupLayer, UI_TroopSetting& screen, ScreenWords& words) {
  Object& layer = popupLayer.Child("MyTeamInfoLayer");
  RectTransform::Of(layer).Stretch();
  ui::Shade(layer);
  Object& sheet = ui::Sheet(layer, "MyTeamInfo", "");
  // The sheet's title serves as the hero's name, so no word is bound to it: the screen writes the
  // text itself.
  screen.text_MyChrName = *sheet.Find("Title")->Get<Label>();
  Object& top = ui::Row(sheet, "Top", 260, Space::kMedium);
  screen.image_MyChr = PictureWell(top, "Well", "Portrait", 260);
  Object& facts = top.Child("Facts");
  RectTransform::Of(facts).SetSize({520, 260});
  words.Bind(kStats, InkWords(facts, "StatWords", Type::kBody, {240, 160}));
  screen.text_MyChrStat = InkWords(facts, "Stats", Type::kBody, {260, 160}, {250, 0}, Label::Align::End);
  // Makes a word with one or two numbers after it and stores the number labels in the given
  // references. A null right means a single number. The first number covers 290 to 400 and the
  // second starts at 400, so the two stand side by side.
  const auto pair = [&](const char* name, float y, int word, Ref<Label>& left, Ref<Label>* right) {
    Label& wordLabel = ui::Caption(facts, std::string(name) + "Word", "", Type::kSmall);
    RectTransform::Of(wordLabel.Owner()).Anchor({0, 0}, {260, 48}, {0, y});
    wordLabel.horizontal = Label::Align::Start;
    wordLabel.color = Colors::kInk;
    words.Bind(word, wordLabel);
    Label& value = ui::Caption(facts, name, "", Type::kSmall);
    RectTransform::Of(value.Owner()).Anchor({0, 0}, {110, 48}, {290, y});
    value.color = Colors::kInk;
    left = value;
    if (right) {
      Label& second = ui::Caption(facts, std::string(name) + "Need", "", Type::kSmall);
      RectTransform::Of(second.Owner()).Anchor({0, 0}, {110, 48}, {400, y});
      second.color = Colors::kBlue;
      *right = second;
    }
  };
  pair("Level", 166, kLevel, screen.currentLevelText, nullptr);
  // Copies show what the player has and what is needed, hence the second label. This row ends at
  // 212 + 48 = 260, the full height of the facts box, so another row would need a taller box.
  pair("Copies", 212, kCopies, screen.currentCharCountText, &screen.maxCharCountText);
  screen.skillScrollView = PerkList(sheet, "SkillScrollView", 440, screen.text_MyChrSkillTextList, words);
  Button& upgrade = ui::PrimaryButton(sheet, "Upgrade", "", Bind(screen, &UI_TroopSetting::ClickButtonUpgrade));
  words.Bind(kUpgrade, *upgrade.Owner().Find("Text")->Get<Label>());
  screen.button_Upgrade = upgrade;
  // The button carries two texts, the usual word and the reason it is closed. The screen keeps the
  // objects of both, so it can swap them.
  Label& noCopies = ClosedWords(upgrade, "Short");
  words.Bind(kNoCopies, noCopies);
  screen.upgradeText = *upgrade.Owner().Find("Text");
  screen.noCopiesText = noCopies.Owner();
  Object& row = ui::Row(sheet, "Buttons", Space::kButtonHeight, Space::kMedium);
  Button& close = ui::SecondaryButton(row, "Close", "", Bind(screen, &UI_TroopSetting::CloseMyCharPopup));
  RectTransform::Of(close.Owner()).SetSize({380, Space::kButtonHeight});
  words.Bind(kClose, *close.Owner().Find("Text")->Get<Label>());
  for (auto [name, word, handler] : {std::tuple{"On", kPutIn, &UI_TroopSetting::ClickButton_On},
                                     std::tuple{"Off", kTakeOut, &UI_TroopSetting::ClickButton_Off}}) {
    Button& button = ui::SecondaryButton(row, name, "", Bind(screen, handler));
    RectTransform::Of(button.Owner()).SetSize({380, Space::kButtonHeight});
    button.Owner().Get<Image>()->sprite = UiTheme::Art::kConfirmButton;
    button.pressedSprite = UiTheme::Art::kConfirmPressed;
    Label& text = *button.Owner().Find("Text")->Get<Label>();
    // Putting in and taking out differ only in word, handler and the field that keeps the button,
    // so the name decides which field is filled. The string_view makes this a comparison of
    // characters and not of pointers.
    words.Bind(word, text);
    (std::string_view(name) == "On" ? screen.button_On : screen.button_Off) = button;
    // Taking a hero out does not depend on a free place, so that button has no closed text and the
    // loop goes on.
    if (std::string_view(name) != "On") continue;
    // A full team closes the button and says why on it.
    Label& full = ClosedWords(button, "Full");
    words.Bind(kTeamFull, full);
    screen.putInText = text.Owner();
    screen.teamFullText = full.Owner();
  }
  layer.SetActive(false);
  screen.popup_MyteamInfo = layer;
}

// Builds the collection page with its two sort buttons and card grid, then the popup for a single
// collection hero. The page goes on the panel and the popup on the popup layer.
void BuildCollection(Object& panel, Object& popupLayer, UI_TroopSetting& screen, ScreenWords& words) {
  Object& page = Place(panel, "Page_Collection", {0, kPageTop}, {1080, Area::kHeight - kPageTop});
  screen.Page_Collection = page;
  // The last value is the sort method handed to Sort_CharDictionary: 2 for the button labelled by
  // number, 1 for the one labelled by name. The handler copies it, because it runs long after the
  // loop has ended.
  for (auto [name, x, word, method] :
       {std::tuple{"SortGrade", 40.0f, kByNumber, 2}, std::tuple{"SortName", 400.0f, kByName, 1}}) {
    Button& sort = ui::SecondaryButton(
        page, name, "", [s = Ref<UI_TroopSetting>(screen), method = method] { s->Sort_CharDictionary(method); });
    RectTransform::Of(sort.Owner()).Anchor({0, 0}, {340, Space::kButtonHeight}, {x, 8});
    words.Bind(word, *sort.Owner().Find("Text")->Get<Label>());
  }
  // The list begins 152 below the page top to clear the sort buttons, and its height is cut by the
  // same 152 so that it still ends at the bottom of the area.
  Object& area = Place(page, "List", {0, 152}, {1080, Area::kHeight - kPageTop - 152});
  constexpr glm::vec2 kCard{184, 252};
  Object& content = CardGrid(area, kCard).content->Owner();
  screen.content_Collection = content;
  // The card is stored as the screen's collection card and already sits inside the grid's content.
  screen.Button_CollectionChr = HeroCard(content, "Button_CollectionChr", kCard);
  page.SetActive(false);

  Object& layer = popupLayer.Child("CollectionLayer");
  RectTransform::Of(layer).Stretch();
  ui::Shade(layer);
  Object& sheet = ui::Sheet(layer, "Collection", "");
  // As in the popup for owned heroes, the title holds the hero's name and is written by the
  // screen.
  screen.text_CollChrName = *sheet.Find("Title")->Get<Label>();
  Object& top = ui::Row(sheet, "Top", 260, Space::kMedium);
  Object& well = top.Child("Well");
  RectTransform::Of(well).SetSize({260, 260});
  well.Add<Image>(UiTheme::Art::kSlot);
  Image& portrait = ui::Picture(well, "Portrait", "", {232, 232});
  portrait.preserveAspect = true;
  screen.image_CollChr = portrait;
  Object& facts = top.Child("Facts");
  RectTransform::Of(facts).SetSize({520, 260});
  Label& statWords = ui::Caption(facts, "StatWords", "", Type::kBody);
  RectTransform::Of(statWords.Owner()).Anchor({0, 0}, {240, 160});
  statWords.horizontal = Label::Align::Start;
  statWords.color = Colors::kInk;
  words.Bind(kStats, statWords);
  Label& stats = ui::Caption(facts, "Stats", "", Type::kBody);
  RectTransform::Of(stats.Owner()).Anchor({0, 0}, {260, 160}, {250, 0});
  stats.horizontal = Label::Align::End;
  stats.color = Colors::kInk;
  screen.text_CollChrStat = stats;
  // This list is 520 high against 440 in the other popup; here only a single close button follows
  // it. Its lines go into the collection's own label list.
  screen.skillScrollViewCollection =
      PerkList(sheet, "SkillScrollView", 520, screen.text_CollectionMyChrSkillTextList, words);
  Button& close = ui::PrimaryButton(sheet, "Close", "", Bind(screen, &UI_TroopSetting::ClickButton_CloseCollPopup));
  words.Bind(kClose, *close.Owner().Find("Text")->Get<Label>());
  layer.SetActive(false);
  screen.popup_Collection = layer;
}

}  // namespace

// Puts the whole screen together and returns its UI_TroopSetting. The page helpers read nothing
// back from one another, but all of them need the panel, the loaded words and the screen
// component, which is why those come first.
UI_TroopSetting& BuildTroopScreen(Object& canvas, Object& popupLayer) {
  // Lives until the function returns, so the whole build falls within one batch.
  World::Batch batch(canvas.GetWorld());
  Object& root = ui::Screen(canvas, "TroopScreen");
  UI_TroopSetting& screen = root.Add<UI_TroopSetting>();
  Object& panel = ScreenPanel(root, "All_TroopSettingPanel");
  auto& words = panel.Add<ScreenWords>();
  words.texts = HeroTexts("heroes_troop.json");
  screen.all_TroopSettingPanel = panel;
  // Loaded before Init_UI_TroopSetting at the end, so the upgrade table is in place by the time
  // the screen starts up.
  screen.upgradeCopies = ReadUpgradeCopies();
  TierFrames(screen.tierFrames);
  ScreenHeader(panel, words, kTitle, 300);
  Object& tabs =
      Place(panel, "Tabs", {Space::kScreenMargin, 176}, {1080 - 2 * Space::kScreenMargin, Space::kButtonHeight});
  float x = 0;
  // Each tab is 198 wide with a step of 208, so the five start at 0, 208, 416, 624 and 832 and end
  // at 1030. A sixth would not fit into the 1080 wide panel.
  for (auto [name, word, handler] :
       {std::tuple{"Button_Team", kTeamTab, &UI_TroopSetting::ClickButton_Team},
        std::tuple{"Button_Collection", kCollectionTab, &UI_TroopSetting::ClickButton_Collection},
        std::tuple{"Button_Fomation", kFormationTab, &UI_TroopSetting::ClickButton_Fomation},
        std::tuple{"Button_Weapon", kWeaponTab, &UI_TroopSetting::ClickButton_Weapon},
        std::tuple{"Button_Employ", kRecruitTab, &UI_TroopSetting::OnClick_Employ}}) {
    Button& tab = ui::SecondaryButton(tabs, name, "", Bind(screen, handler));
    RectTransform::Of(tab.Owner()).Anchor({0, 0}, {198, Space::kButtonHeight}, {x, 0});
    x += 208;
    // The chosen tab is shown by disabling its button, which brings up this sprite.
    tab.disabledSprite = UiTheme::Art::kTabOn;
    Label& label = *tab.Owner().Find("Text")->Get<Label>();
    // Five tabs share the row: a long word shrinks on one line rather than breaking in the middle.
    label.wrap = false;
    label.minFontSize = Type::kSmall;
    words.Bind(word, label);
    // The name decides which field keeps the tab, so renaming a tab in the list above means
    // changing the matching test below. A name that matches none would leave its field unset.
    const std::string_view id = name;
    if (id == "Button_Team") screen.Button_Team = tab;
    if (id == "Button_Collection" || id == "Button_Employ") {
      // Both open at level 3; until then a lock sits on the tab.
      Image& lock = ui::Picture(tab.Owner(), "Lock", "icon_lock", {56, 56});
      RectTransform::Of(lock.Owner()).Anchor({1, 0}, {56, 56}, {8, -8});
      lock.Owner().SetActive(false);
      // The locks are stored in tab order: collection first, then recruiting.
      screen.tabLocks.emplace_back(lock.Owner());
    }
    if (id == "Button_Collection") screen.Button_Collection = tab;
    if (id == "Button_Fomation") screen.Button_Fomation = tab;
    if (id == "Button_Employ") screen.Button_Employ = tab;
    if (id == "Button_Weapon") screen.Button_Weapon = tab;
  }

  // This is the page left active when the build ends; the other three are switched off.
  Object& team = Place(panel, "Page_Team", {0, kPageTop}, {1080, Area::kHeight - kPageTop});
  screen.Page_Team = team;
  Heading(team, "MyTeam", {Space::kLarge, 16}, words, kMyTeam);
  constexpr glm::vec2 kSlot{256, 352};
  for (int i = 0; i < troop::kTeamSlots; ++i) {
    MyCharacter_Btn& slot = HeroCard(team, "Slot_" + std::to_string(i + 1), kSlot);
    // Slots are 256 wide with 44 between them, so they start at 120, 420 and 720. They reach down
    // to 88 + 352 = 440, just above the next heading at 470.
    RectTransform::Of(slot.Owner()).Anchor({0, 0}, kSlot, {120 + float(i) * (kSlot.x + 44), 88});
    Image& lock = ui::Picture(slot.Owner(), "Lock", "icon_lock", {96, 96});
    lock.raycastTarget = false;
    lock.Owner().SetActive(false);
    // The cards and their locks are added in the same pass, so index i means the same slot in both
    // lists.
    screen.teamSlots.emplace_back(slot);
    screen.slotLocks.emplace_back(lock.Owner());
  }
  Heading(team, "MyHeroes", {Space::kLarge, 470}, words, kMyHeroes);
  // Starts below the heading, which ends at 534, and takes the rest of the page.
  Object& listArea = Place(team, "Owned", {0, 540}, {1080, Area::kHeight - kPageTop - 540});
  constexpr glm::vec2 kCard{184, 252};
  Object& content = CardGrid(listArea, kCard).content->Owner();
  screen.content_MyCharacter = content;
  screen.Button_Chr = HeroCard(content, "Button_Chr", kCard);
  // The notice lies in the same area as the list, and its object is kept so that it can be shown
  // when there is no hero to list.
  screen.NoticeText = EmptyNotice(listArea, words, kNoHero).Owner();

  Object& formations = Place(panel, "Page_Fomation", {0, kPageTop}, {1080, Area::kHeight - kPageTop});
  screen.Page_Fomation = formations;
  Object& choices = Place(formations, "Choices", {Space::kLarge, 40}, {1000, 1000});
  // Four choices in two columns: index 3 gives row 1 and column 1, which is x 520 and y 240. The
  // same index goes to ClickButton_SetFomation and picks the word, so place, name and formation
  // stay in step.
  for (int i = 0; i < 4; ++i) {
    Button& choice = ui::SecondaryButton(choices, "Formation_" + std::to_string(i + 1), "",
                                         [s = Ref<UI_TroopSetting>(screen), i] { s->ClickButton_SetFomation(i); });
    const int row = i / 2, column = i % 2;
    RectTransform::Of(choice.Owner()).Anchor({0, 0}, {480, 200}, {float(column) * 520, float(row) * 240});
    words.Bind(kFirstFormation + i, *choice.Owner().Find("Text")->Get<Label>());
    screen.formationButtons.emplace_back(choice.Owner());
  }
  // One tick serves all four choices. It is a child of their common box, and the screen keeps it
  // together with the buttons.
  Image& checker = ui::Picture(choices, "Checker", "icon_check", {72, 72});
  RectTransform::Of(checker.Owner()).Anchor({1, 0}, {72, 72}, {-8, 8});
  checker.raycastTarget = false;
  screen.fomationChecker = checker.Owner();
  formations.SetActive(false);

  BuildWeaponPage(panel, screen, words, kPageTop, &HeroCard);
  BuildCollection(panel, popupLayer, screen, words);
  BuildPopup(popupLayer, screen, words);
  // Must come after the helpers above, because the fields it may rely on are filled there.
  screen.Init_UI_TroopSetting();
  // Registered last, so whoever finds the screen through its slot gets it fully built.
  lobby::Register(UIManager::Slot::TroopSetting, screen);
  return screen;
}

}  // namespace ember::content::heroes
