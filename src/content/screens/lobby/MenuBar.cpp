/*
 * Builds the bars above and below the lobby's pages: the player's profile, gold and round buttons
 * at the top, and five tabs at the bottom. BuildMenuBar creates the UI_MenuBar component and the
 * word list first, because the helpers bind handlers and captions to them. Parts that change later
 * are stored in the component, each tab as one bundle of button, lock, icon, lock limit and
 * animation. All tabs share one clip, which finds the icon by its name.
 */
#include "content/screens/lobby/LobbyLayout.h"
#include "content/screens/lobby/LobbyScreens.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTheme.h"
#include "ui/lobby/LanguageLabels.h"
#include "ui/lobby/LobbyScreens.h"
#include "ui/lobby/UI_MenuBar.h"

namespace ember::content::lobby {

namespace {

using Space = UiTheme::Space;
using Colors = UiTheme::Colors;

// Comes from the same table as the tab names, which take entries 0 to 4.
constexpr int kLevelWord = 15;

/// A counter in a dark well with its icon on the left, pressed as one button.
Label& Counter(Object& parent, std::string name, glm::vec2 at, const char* icon, ui::Action onClick) {
  // The icon ends at 12 + 72 = 84 and the amount runs from 88 to 244, which leaves the same 12
  // free on the right as on the left. Only the amount is returned, since the rest of the counter
  // stays as built.
  Object& well = Place(parent, std::move(name), at, {256, 104});
  well.Add<Image>(UiTheme::Art::kSlot);
  well.Add<Button>().onClick.Add(std::move(onClick));
  Image& picture = ui::Picture(well, "Icon", icon, {72, 72});
  RectTransform::Of(picture.Owner()).Anchor({0, 0.5f}, {72, 72}, {12, 0});
  Label& amount = PaperText(well, "Amount", UiTheme::Type::kBody);
  RectTransform::Of(amount.Owner()).Anchor({0, 0.5f}, {156, 56}, {88, 0});
  amount.minFontSize = 26;
  return amount;
}

void BuildTop(Object& top, UI_MenuBar& menu, LanguageLabels& words) {
  top.Add<Image>(UiTheme::Art::kPanel).raycastTarget = false;
  Object& profile = Place(top, "Profile", {Space::kScreenMargin, 24}, {152, 152});
  profile.Add<Image>(UiTheme::Art::kSlot);
  profile.Add<Button>().onClick.Add(Bind(menu, &UI_MenuBar::ClickButton_Profile));
  // A starting portrait; the image is kept in the component so that it can be changed to the
  // player's own.
  Image& picture = ui::Picture(profile, "Picture", "hero_00_portrait", {128, 128});
  picture.preserveAspect = true;
  menu.user_ProflieImage = picture;

  Object& player = Place(top, "Player", {192, 30}, {320, 140});
  Label& name = PaperText(player, "NickName", UiTheme::Type::kBody);
  RectTransform::Of(name.Owner()).Anchor({0, 0}, {320, 56});
  name.horizontal = Label::Align::Start;
  name.minFontSize = 26;
  menu.user_NickName = name;
  // The word is 64 wide and the number starts at 64, so the two read as one line. That line ends
  // at 58 + 44 = 102, and the bar below fills 108 to 140, the last 32 of the box.
  Label& levelWord = PaperText(player, "LevelWord", UiTheme::Type::kSmall);
  RectTransform::Of(levelWord.Owner()).Anchor({0, 0}, {64, 44}, {0, 58});
  levelWord.horizontal = Label::Align::Start;
  words.Bind(kLevelWord, levelWord);
  Label& level = PaperText(player, "Level", UiTheme::Type::kSmall);
  RectTransform::Of(level.Owner()).Anchor({0, 0}, {200, 44}, {64, 58});
  level.horizontal = Label::Align::Start;
  menu.user_Level = level;
  Slider& exp = ui::Bar(player, "Exp", "bar_fill_gem", {320, 32});
  RectTransform::Of(exp.Owner()).Anchor({0, 1}, {320, 32});
  // The bar is full at 100, so experience has to be written as a percentage of the level and not
  // as raw points.
  exp.maxValue = 100;
  menu.user_Exp = exp;

  menu.user_Gold = Counter(top, "Gold", {528, 48}, "icon_coin", Bind(menu, &UI_MenuBar::ClickButton_Gold));
  Button& settings = ui::IconButton(top, "Settings", "icon_settings", Bind(menu, &UI_MenuBar::ClickButton_Settings));
  // Both buttons are measured from the right edge, 152 and 24 in, so they stand 128 apart; a
  // larger icon button needs a larger step.
  RectTransform::Of(settings.Owner()).Anchor({1, 0.5f}, {Space::kIconButton, Space::kIconButton}, {-152, 0});
  Button& chat = ui::IconButton(top, "Chatting", "icon_chat", Bind(menu, &UI_MenuBar::ClickButton_Chatting));
  RectTransform::Of(chat.Owner()).Anchor({1, 0.5f}, {Space::kIconButton, Space::kIconButton}, {-24, 0});
}

// Shared by the tab's layout and the clip, so the hop starts and ends exactly where the icon
// rests.
constexpr glm::vec2 kTabIconAt{0, 20};

/// The raised tab's picture hops and swells a little, then rests, over and over.
std::shared_ptr<const AnimationClip> RaisedTabClip() {
  // Built on the first call and then shared by all tabs; it is const, so no tab can change it for
  // the others.
  static const auto clip = [] {
    auto made = std::make_shared<AnimationClip>(UI_MenuBar::kRaisedState, true);
    // The icon rises from y 20 to 8 at 0.25 s, is back at 0.5 s and rests until 1.4 s. The first
    // and last keys are equal, so the repeat shows no jump. "Icon" must match the child's name in
    // Tab.
    made->Track<glm::vec2>(
        "Icon", {{0, kTabIconAt}, {0.25f, kTabIconAt - glm::vec2{0, 12}}, {0.5f, kTabIconAt}, {1.4f, kTabIconAt}},
        [](Object& icon, const glm::vec2& at) { RectTransform::Of(icon).position = at; }, Ease::Smooth);
    made->Scale("Icon", {{0, {1, 1}}, {0.25f, {1.1f, 1.1f}}, {0.5f, {1, 1}}, {1.4f, {1, 1}}}, Ease::Smooth);
    return made;
  }();
  return clip;
}

/// One bottom tab: child 0 its icon, 1 its name, 2 its lock.
UI_MenuBar::Tab Tab(Object& bottom, int index, const char* name, const char* icon, int lockedUpTo,
                    void (UI_MenuBar::*handler)(), UI_MenuBar& menu, LanguageLabels& words) {
  constexpr float kWidth = 1080.0f / 5;
  // Each tab has a 216 wide slot and fills 208 of it: tab 0 covers 4 to 212 and tab 1 starts at
  // 220, so neighbours are 8 apart. The height leaves 12 above and 8 below within the bar.
  Object& object = Place(bottom, name, {kWidth * float(index) + 4, 12}, {kWidth - 8, Layout::kBottomBar - 20});
  object.Add<Image>(UiTheme::Art::kTabOff);
  auto& button = object.Add<Button>();
  button.disabledSprite = UiTheme::Art::kTabOn;  // the raised tab is the one that cannot be pressed again
  // White leaves the raised tab's picture in its own colours, so a disabled button looks chosen
  // and not greyed out.
  button.disabledColor = platform::Color::White();
  button.onClick.Add(Bind(menu, handler));
  Image& picture = ui::Picture(object, "Icon", icon, {88, 88});
  RectTransform::Of(picture.Owner()).Anchor({0.5f, 0}, {88, 88}, kTabIconAt);
  Label& caption = PaperText(object, "Name", UiTheme::Type::kSmall);
  RectTransform::Of(caption.Owner()).Anchor({0.5f, 1}, {kWidth - 16, 56}, {0, -14});
  caption.minFontSize = 22;
  // The tab's place is also its text number, so moving a tab means reordering the table's first
  // entries as well.
  words.Bind(index, caption);
  Image& lock = ui::Picture(object, "Lock", "icon_lock", {64, 64});
  RectTransform::Of(lock.Owner()).Anchor({1, 0}, {64, 64}, {-10, 10});
  lock.Owner().SetActive(false);
  auto& animation = object.Add<Animator>();
  animation.AddState(RaisedTabClip());
  // Every tab starts at rest; the animator is returned with the tab so that the raised one alone
  // can be set moving.
  animation.SetEnabled(false);
  return {button, lock.Owner(), picture, lockedUpTo, animation};
}

}  // namespace

UI_MenuBar& BuildMenuBar(Object& canvas, LobbyScreens& lobby) {
  Object& root = ui::Screen(canvas, "MenuBar");
  auto& menu = root.Add<UI_MenuBar>();
  menu.lobby = lobby;
  auto& words = root.Add<LanguageLabels>();
  words.languageData = LobbyTexts("lobby_menu.json");

  // Everything visible hangs under this panel, so the bars can be hidden while the object with the
  // component stays on.
  Object& panel = root.Child("Panel");
  RectTransform::Of(panel).Stretch();
  menu.all_MenuBarPanel = panel;
  Object& top = Place(panel, "Top", {0, 0}, {1080, Layout::kTopBar});
  BuildTop(top, menu, words);
  menu.top = top;

  Object& bottom = Place(panel, "Bottom", {0, 1920 - Layout::kBottomBar}, {1080, Layout::kBottomBar});
  bottom.Add<Image>(UiTheme::Art::kPanel).raycastTarget = false;
  menu.bottom = bottom;
  // The other tabs have limits of 1 or 2. This one lies far below zero, so progress counted from
  // zero never falls within it and the home tab stays open.
  constexpr int kNever = -1000;
  menu.button_Shop = Tab(bottom, 0, "Shop", "icon_shop", 2, &UI_MenuBar::ClickButton_Shop, menu, words);
  menu.button_TroopSetting =
      Tab(bottom, 1, "TroopSetting", "icon_team", 1, &UI_MenuBar::ClickButton_TroopSetting, menu, words);
  menu.button_MainHome =
      Tab(bottom, 2, "MainHome", "icon_home", kNever, &UI_MenuBar::ClickButton_MainHome, menu, words);
  menu.button_Dungeon = Tab(bottom, 3, "Dungeon", "icon_relic", 2, &UI_MenuBar::ClickButton_Dungeon, menu, words);
  menu.button_RunePanel = Tab(bottom, 4, "RunePanel", "icon_rune", 2, &UI_MenuBar::ClickButton_RunePanel, menu, words);
  // The badge is added once the tab is complete, so it comes after the icon, name and lock and
  // leaves their child numbers as they are.
  menu.notice_Home = Badge(menu.button_MainHome.button->Owner());
  return menu;
}

}  // namespace ember::content::lobby
