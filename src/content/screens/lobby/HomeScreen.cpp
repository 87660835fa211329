/*
 * Builds the lobby's home page as a tree of objects and ties it to one UI_MainHome component.
 * BuildHome adds that component to the page's root, loads its texts, then lets each helper add a
 * part and store what must change later in the component's fields. Button presses travel back the
 * same way, since each is bound to a UI_MainHome method. The texts must be in place before the
 * helpers run, because several captions are read from them during building. The stage pop-up hangs
 * in a separate layer, but its fields and fixed captions belong to the same component and word
 * list as the page.
 */
#include <deque>

#include "battle/StageData.h"
#include "content/quests/StageQuests.h"
#include "content/screens/lobby/LobbyLayout.h"
#include "content/screens/lobby/LobbyScreens.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTheme.h"
#include "engine/ui/VerticalList.h"
#include "ui/lobby/LanguageLabels.h"
#include "ui/lobby/LobbyScreens.h"
#include "ui/lobby/UI_MainHome.h"
#include "ui/lobby/UI_MainHome_Stage.h"

namespace ember::content::lobby {

namespace {

using Space = UiTheme::Space;
using Colors = UiTheme::Colors;
using Texts = UI_MainHome::Texts;

// The home page's words after the stage names.
constexpr int kInfiniteMode = 26, kRanking = 27, kBattlePass = 28, kMail = 29, kAchieve = 30, kRewards = 31,
              kBonusHero = 32, kGold = 33, kCards = 34, kNoQuest = 39;

/// The food counter, which opens the shop's food.
void BuildFood(Object& root, UI_MainHome& home) {
  // The counter stands centred in the strip behind it: the strip covers 216 to 392, the counter
  // 248 to 360, which leaves 32 above and below.
  Object& food = Place(root, "Food", {Space::kScreenMargin, Layout::kSubMenuTop + 32}, {300, 112});
  food.Add<Image>(UiTheme::Art::kSlot);
  food.Add<Button>().onClick.Add(Bind(home, &UI_MainHome::ClickButton_Food));
  Image& icon = ui::Picture(food, "Icon", "icon_food", {80, 80});
  RectTransform::Of(icon.Owner()).Anchor({0, 0.5f}, {80, 80}, {16, 0});
  Label& amount = PaperText(food, "Amount", UiTheme::Type::kBody);
  // The icon takes 96 on the left (16 + 80) and the plus 72 on the right (16 + 56), so the middle
  // of the free space lies (96 - 72) / 2 = 12 right of the box's centre. A change to either
  // picture's size or inset changes this shift too.
  RectTransform::Of(amount.Owner()).Stretch().position = {12, 0};
  amount.minFontSize = UiTheme::Type::kSmall;
  Image& plus = ui::Picture(food, "Plus", "icon_plus", {56, 56});
  RectTransform::Of(plus.Owner()).Anchor({1, 0.5f}, {56, 56}, {-16, 0});
  amount.SetText("0/0");
  home.food = food;
  home.text_Food = amount;
}

/// A pair of captioned icons: the ways off the home page.
Object& BuildSubMenu(Object& root, std::string name, float left, LanguageLabels& words,
                     std::initializer_list<std::tuple<const char*, const char*, int, void (UI_MainHome::*)()>> items,
                     UI_MainHome& home, std::vector<Object*>& made) {
  // Two items make a menu 352 wide, so SubMenu1, placed at 348, ends at 700, just where BuildHome
  // starts SubMenu2. A wider cell or a third item in the first menu would make the two overlap.
  constexpr float kCell = 176;
  Object& menu = Place(root, std::move(name), {left, Layout::kSubMenuTop + 8}, {kCell * items.size(), 168});
  float x = 0;
  for (auto [cellName, icon, text, handler] : items) {
    Object& cell = Place(menu, cellName, {x, 0}, {kCell, 168});
    Label* caption = nullptr;
    // CaptionedIcon fills in the caption pointer before it returns, so it can be dereferenced
    // right after this call.
    Button& button = CaptionedIcon(cell, "Button", icon, caption, Bind(home, handler));
    words.Bind(text, *caption);
    // Buttons are appended in item order and the list is shared between calls; BuildHome picks the
    // badge holders out of it by index.
    made.push_back(&button.Owner());
    x += kCell;
  }
  return menu;
}

/// The stage pop-up: the sub-level's title and quest, what it gives, and the ways to start it.
void BuildMissionPopup(Object& layer, UI_MainHome& home, LanguageLabels& words) {
  Object& popup = ui::Screen(layer, "MissionPopup");
  ui::Shade(popup);
  // The sheet's own title label becomes the place for the sub-level's name, so it is kept in the
  // component and not bound to a fixed text.
  Object& sheet = ui::Sheet(popup, "Sheet", "");
  home.text_TitleName = sheet.Find("Title")->Get<Label>();
  const float inner = Space::kSheetWidth - 2 * Space::kLarge;

  Object& quest = Place(sheet, "Quest", {0, 0}, {inner, 112});
  quest.Add<Image>(UiTheme::Art::kSlot).raycastTarget = false;
  Image& questIcon = ui::Picture(quest, "Icon", "icon_info", {64, 64});
  RectTransform::Of(questIcon.Owner()).Anchor({0, 0.5f}, {64, 64}, {24, 0});
  Label& questLine = PaperText(quest, "Line", UiTheme::Type::kBody);
  RectTransform::Of(questLine.Owner()).Stretch().position = {40, 0};
  RectTransform::Of(questLine.Owner()).size = {-112, 0};
  questLine.minFontSize = UiTheme::Type::kSmall;
  questLine.SetText(home.texts.GetText(kNoQuest));
  home.image_tile2_QuestInfo = questLine;

  Label& rewards = InkText(sheet, "RewardsTitle", UiTheme::Type::kBody);
  RectTransform::Of(rewards.Owner()).SetSize({inner, 56});
  words.Bind(kRewards, rewards);
  Object& row = ui::Row(sheet, "Rewards", 224, Space::kMedium);
  // Adds one reward cell to the row. The well takes the top 168 and the caption the bottom 48 of
  // 224, which leaves 8 between them. The returned cell lets the component handle each kind of
  // reward by itself.
  auto frame = [&](const char* name, const char* picture, int caption) -> Object& {
    Object& cell = Place(row, name, {0, 0}, {200, 224});
    Image& well = ui::Picture(cell, "Well", UiTheme::Art::kSlot, {168, 168});
    RectTransform::Of(well.Owner()).Anchor({0.5f, 0}, {168, 168});
    Image& icon = ui::Picture(well.Owner(), "Icon", picture, {128, 128});
    icon.preserveAspect = true;
    Label& label = InkText(cell, "Caption", UiTheme::Type::kSmall);
    RectTransform::Of(label.Owner()).Anchor({0.5f, 1}, {200, 48});
    label.minFontSize = 22;
    words.Bind(caption, label);
    return cell;
  };
  home.charFrame = frame("CharFrame", "", kBonusHero);
  // The path must match the names given inside the frame helper; renaming "Well" or "Icon" there
  // breaks this lookup.
  home.charImage = home.charFrame->Find("Well/Icon")->Get<Image>();
  home.goldFrame = frame("GoldFrame", "icon_coin", kGold);
  home.cardFrame = frame("CardFrame", "recruit_card_back", kCards);

  // The start buttons: one row for a cleared sub-level, two rows (with the faster start) for a new one.
  Object& team = Place(sheet, "MyTeamInfo", {0, 0}, {inner, 2 * Space::kButtonHeight + Space::kMedium});
  home.rect_popup_MyTeamInfo = RectTransform::Of(team);
  // The team box is created two rows high; these two values describe the one-row form, which
  // starts at 0 and is a single button high.
  home.clearPosY = 0;
  home.clearHeight = Space::kButtonHeight;
  // Both panels use these two actions, so starting or cancelling runs the same handler whether or
  // not the sub-level was cleared.
  auto start = Bind(home, &UI_MainHome::ClickButton_MissionPopupStart);
  auto cancel = Bind(home, &UI_MainHome::ClickButton_MissionPopupCancle);
  const glm::vec2 half{(inner - Space::kSmall) / 2, Space::kButtonHeight};

  Object& cleared = Place(team, "ClearPanel", {0, 0}, {inner, Space::kButtonHeight});
  Button& clearedStart = ui::PrimaryButton(cleared, "Start", home.texts.GetText(Texts::kStart), start);
  RectTransform::Of(clearedStart.Owner()).Anchor({0, 0}, half);
  words.Bind(Texts::kStart, *clearedStart.Owner().Find("Text")->Get<Label>());
  Button& clearedCancel = ui::SecondaryButton(cleared, "Cancel", home.texts.GetText(Texts::kCancel), cancel);
  RectTransform::Of(clearedCancel.Owner()).Anchor({1, 0}, half);
  words.Bind(Texts::kCancel, *clearedCancel.Owner().Find("Text")->Get<Label>());
  home.clearPanel = cleared;

  // Start and SpeedUp share the upper row and Cancel sits centred in the lower one. Captions here
  // are not bound to the word list as the cleared panel's are: the labels go to noClearStart,
  // noClearCancle and text_speedUp, and their wording is left to the holder of those fields.
  Object& fresh = Place(team, "NoClearPanel", {0, 0}, {inner, 2 * Space::kButtonHeight + Space::kMedium});
  Button& freshStart = ui::PrimaryButton(fresh, "Start", "", start);
  RectTransform::Of(freshStart.Owner()).Anchor({0, 0}, half);
  Button& speedUp = ui::SecondaryButton(fresh, "SpeedUp", "", Bind(home, &UI_MainHome::ClickButton_SpeedUpStart));
  RectTransform::Of(speedUp.Owner()).Anchor({1, 0}, half);
  Label& speedLabel = *speedUp.Owner().Find("Text")->Get<Label>();
  // The label loses 72 in width and moves right by half of that, 36, so its right edge stays put
  // and only the left gives way to the video icon. Both adjustments must follow Stretch, and the
  // -6 matches the icon's so the two stay level.
  RectTransform::Of(speedLabel.Owner()).Stretch(Space::kSmall).position = {36, -6};
  RectTransform::Of(speedLabel.Owner()).size = {-2 * Space::kSmall - 72, -2 * Space::kSmall};
  Image& video = ui::Picture(speedUp.Owner(), "Video", "icon_video", {64, 64});
  RectTransform::Of(video.Owner()).Anchor({0, 0.5f}, {64, 64}, {Space::kMedium, -6});
  Button& freshCancel = ui::SecondaryButton(fresh, "Cancel", "", cancel);
  RectTransform::Of(freshCancel.Owner()).Anchor({0.5f, 1}, half);
  home.noClearStart = freshStart.Owner().Find("Text")->Get<Label>();
  home.noClearCancle = freshCancel.Owner().Find("Text")->Get<Label>();
  home.text_speedUp = speedLabel;
  home.noClearPanel = fresh;
  home.missionPopup = popup;
}

/// The stages' records as the stage pop-up reads them: which quest, in which variant, each sub-level runs.
/// Built once from the same table the battle's maps read, and kept for the whole run.
const StageInfo& LobbyStages() {
  // The info holds pointers into the records, so these must never move. Adding at the end of a
  // deque leaves existing elements where they are, while a growing vector would leave the pointers
  // dangling.
  struct Store {
    std::deque<StageData> records;
    StageInfo info;
  };
  // Runs on the first call only. Handing the finished store out keeps the pointers good, because
  // moving a deque passes on its elements in place; a copied store would still point into the old
  // one.
  static const Store store = [] {
    constexpr int kStages = 10, kLevels = 9;
    Store made;
    for (int stage = 1; stage <= kStages; ++stage) {
      StageInfo::StageDataInfo& entry = made.info.stageDataInfos.emplace_back();
      entry.stageNum = std::to_string(stage);
      // Stage and level count from 1 but the lists from 0: stage 3, level 5 is stageDatas[4] of
      // the entry at index 2, and record 2 * 9 + 4 = 22 of the 90.
      for (int level = 1; level <= kLevels; ++level) {
        StageData& record = made.records.emplace_back();
        StageQuests::Shipped().Apply(record, stage, level);
        entry.stageDatas.push_back(&record);
      }
    }
    return made;
  }();
  return store.info;
}

}  // namespace

// Children made later are drawn over earlier ones, so the background and the strip come before the
// controls. The returned component lives on the new root object, and the caller only refers to it.
UI_MainHome& BuildHome(Object& canvas, Object& popupLayer, LobbyScreens& lobby) {
  Object& root = ui::Screen(canvas, "MainHome");
  auto& home = root.Add<UI_MainHome>();
  // A table that cannot be read comes back empty from LobbyTexts, so the page is still built,
  // without its words.
  home.texts = LobbyTexts("lobby_home.json");
  auto& words = root.Add<LanguageLabels>();
  words.languageData = home.texts;
  home.lobby = lobby;
  home.stageInfo = &LobbyStages();

  Object& bg = root.Child("Background");
  RectTransform::Of(bg).Stretch();
  bg.Add<Image>("title_background").raycastTarget = false;
  Object& veil = bg.Child("Veil");  // quiets the picture, so the map and the buttons stand out
  RectTransform::Of(veil).Stretch();
  veil.Add<Image>().color = Colors::kInk.WithAlpha(0.45f);
  veil.Get<Image>()->raycastTarget = false;
  home.bg = bg;

  Object& strip = Place(root, "Panel", {0, Layout::kSubMenuTop}, {1080, Layout::kSubMenuHeight});
  strip.Add<Image>().color = Colors::kInk.WithAlpha(0.55f);
  strip.Get<Image>()->raycastTarget = false;
  home.all_MainHomePanel = strip;

  BuildFood(root, home);
  std::vector<Object*> buttons;
  home.SubMenu1 = BuildSubMenu(root, "SubMenu1", 348, words,
                               {{"Ranking", "icon_ranking", kRanking, &UI_MainHome::ClickButton_Ranking},
                                {"BattlePass", "icon_ticket", kBattlePass, &UI_MainHome::ClickButton_BattlePass}},
                               home, buttons);
  home.SubMenu2 = BuildSubMenu(root, "SubMenu2", 700, words,
                               {{"Mail", "icon_mail", kMail, &UI_MainHome::ClickButton_Mail},
                                {"Achieve", "icon_trophy", kAchieve, &UI_MainHome::ClickButton_Achieve}},
                               home, buttons);
  // Indexes 2 and 3 are Mail and Achieve, because Ranking and BattlePass went into the list first.
  // Reordering the menus or their items would move the badges to other buttons.
  home.notice_Mail = Badge(*buttons[2]);
  home.notice_Achieve = Badge(*buttons[3]);

  home.uI_MainHome_Stage = BuildStageMap(root, home, words);

  Button& infinite = ui::SecondaryButton(root, "Button_infiniteMode", home.texts.GetText(kInfiniteMode),
                                         Bind(home, &UI_MainHome::ClickButton_infiniteMode));
  // The map's area ends at 404 + 1080 = 1484, so the button at 1500 starts 16 below it.
  RectTransform::Of(infinite.Owner()).Anchor({0.5f, 0}, {640, Space::kButtonHeight}, {0, Layout::kInfiniteTop});
  words.Bind(kInfiniteMode, *infinite.Owner().Find("Text")->Get<Label>());
  home.Button_infiniteMode = infinite.Owner();

  // The testers' fields: never shown to a player, and never filled with the login's secrets.
  Object& debug = root.Child("Debug");
  RectTransform::Of(debug).Stretch();
  home.input_token = ui::TextField(debug, "input_token", "token");
  home.input_UID = ui::TextField(debug, "input_UID", "uid");
  // Switching off the parent hides both fields at once, while the component keeps its references
  // to them.
  debug.SetActive(false);

  BuildMissionPopup(popupLayer, home, words);
  return home;
}

}  // namespace ember::content::lobby
