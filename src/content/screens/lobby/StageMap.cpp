#include <fmt/format.h>

#include "content/screens/lobby/LobbyLayout.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PageView.h"
#include "engine/ui/UiTheme.h"
#include "ui/lobby/LanguageLabels.h"
#include "ui/lobby/Stage_Btn.h"
#include "ui/lobby/Stage_Page.h"
#include "ui/lobby/UI_MainHome.h"
#include "ui/lobby/UI_MainHome_Stage.h"

namespace ember::content::lobby {

namespace {

using Space = UiTheme::Space;
using Colors = UiTheme::Colors;

constexpr int kStages = 10, kLevels = 9;
constexpr float kButton = 160;
constexpr int kLockedText = 38;

/// Where sub-level b stands on a page: a path that winds up from the bottom left, three to a row.
glm::vec2 LevelCentre(int b) {
  const int row = b / 3, column = row % 2 == 0 ? b % 3 : 2 - b % 3;
  return {240 + 300.0f * float(column), 970 - 180.0f * float(row)};
}

void BuildLevelButton(Object& panel, int s, int b, UI_MainHome_Stage& map) {
  const glm::vec2 centre = LevelCentre(b);
  Object& object = Place(panel, fmt::format("Level{}", b + 1), centre - glm::vec2(kButton / 2), {kButton, kButton});
  Image& face = object.Add<Image>(UiTheme::Art::kSecondaryButton);
  auto& button = object.Add<Button>();
  button.pressedSprite = UiTheme::Art::kSecondaryPressed;
  button.onClick.Add(Bind(map, &UI_MainHome_Stage::ClickButton_Stage));
  auto& level = object.Add<Stage_Btn>();
  level.image = face;

  // The cleared face: green with a tick; it takes the finger for the button while the blue face is off.
  Object& check = object.Child("ClearCheck");
  RectTransform::Of(check).Stretch();
  check.Add<Image>(UiTheme::Art::kConfirmButton);
  Image& tick = ui::Picture(check, "Tick", "icon_check", {56, 56});
  RectTransform::Of(tick.Owner()).Anchor({1, 0}, {56, 56}, {8, -8});
  check.SetActive(false);
  level.clearCheck = check;
  Label& number = PaperText(object, "Number", UiTheme::Type::kButton, fmt::format("{}-{}", s + 1, b + 1));
  RectTransform::Of(number.Owner()).Stretch(Space::kSmall).position.y = -6;

  // Sub-levels 5 and 9 give a hero: its picture stands on the button until it is won. It leans out over the
  // gap below, since the rows below are drawn first and the rows above would cover it.
  if (b == 4 || b == 8) {
    level.bonusChrNumber = (b == 4 ? 21 : 31) + s;
    Image& hero = ui::Picture(object, "BonusCharacter", "", {96, 96});
    RectTransform::Of(hero.Owner()).Anchor({1, 1}, {96, 96}, {44, 28});
    hero.preserveAspect = true;
    hero.Owner().SetActive(false);
    level.characterList = hero;
    Image& star = ui::Picture(object, "SubText", "icon_star", {48, 48});
    RectTransform::Of(star.Owner()).Anchor({0, 0}, {48, 48}, {-8, -8});
    level.subText = star.Owner();
  }
}

void BuildPage(Object& content, int s, UI_MainHome_Stage& map, UI_MainHome& home, LanguageLabels& words) {
  Object& page = content.Child(fmt::format("Stage{}", s + 1));
  RectTransform::Of(page).Stretch();
  auto& stagePage = page.Add<Stage_Page>();
  stagePage.uI_MainHome_Stage_Parent = map;

  // Each stage's own land and creatures, so that a swipe shows where the next battles are fought.
  Image& banner = ui::Picture(page, "Banner", fmt::format("stage_banner_{}", s + 1), {760, 380});
  RectTransform::Of(banner.Owner()).Anchor({0.5f, 0}, {760, 380}, {0, 132});
  Object& ribbon = Place(page, "Ribbon", {170, 8}, {740, 112});
  ribbon.Add<Image>(UiTheme::Art::kRibbon).raycastTarget = false;
  const int nameText = UI_MainHome::Texts::kFirstStageName + s;
  Label& name = PaperText(ribbon, "Name", UiTheme::Type::kTitle, home.texts.GetText(nameText));
  RectTransform::Of(name.Owner()).StretchWidth(0.5f, 80, 96).position.y = -8;
  name.minFontSize = UiTheme::Type::kBody;
  words.Bind(nameText, name);

  Object& panel = page.Child("Panel");
  RectTransform::Of(panel).Stretch();
  stagePage.panel = panel;
  for (int b = 0; b < kLevels; ++b) BuildLevelButton(panel, s, b, map);

  Object& locker = page.Child("Locker");
  RectTransform::Of(locker).Stretch();
  locker.Add<Image>().color = Colors::kInk.WithAlpha(0.7f);  // covers the buttons: a locked stage takes no taps
  Image& lock = ui::Picture(locker, "Lock", "icon_lock", {176, 176});
  RectTransform::Of(lock.Owner()).Anchor({0.5f, 0.5f}, {176, 176}, {0, -60});
  Label& why = PaperText(locker, "Why", UiTheme::Type::kBody, home.texts.GetText(kLockedText));
  RectTransform::Of(why.Owner()).Anchor({0.5f, 0.5f}, {880, 120}, {0, 100});
  words.Bind(kLockedText, why);
  locker.SetActive(false);
  stagePage.locker = locker;
}

}  // namespace

UI_MainHome_Stage& BuildStageMap(Object& home, UI_MainHome& screen, LanguageLabels& words) {
  Object& stage = Place(home, "Stage", {0, Layout::kMapTop}, {1080, Layout::kMapHeight});
  auto& map = stage.Add<UI_MainHome_Stage>();
  map.uI_MainHome_Parent = screen;
  screen.stage = stage;

  Object& scroll = stage.Child("Scroll_Stage");
  RectTransform::Of(scroll).Stretch();
  scroll.Add<Image>().color = platform::Color::Clear();  // the gaps between buttons swipe too
  scroll.Add<Mask>();
  auto& pages = scroll.Add<PageView>();
  Object& content = scroll.Child("Content");
  RectTransform::Of(content).Stretch();
  pages.content = RectTransform::Of(content);
  // The arrows follow the page nearest to where the pages stand, so they are checked as the pages move, not only
  // when a turn begins.
  pages.onScrolled.Add([map = Ref<UI_MainHome_Stage>(map)](float) { map->ValueChange(); });
  map.scroll_Stage = scroll;
  map.content = content;
  for (int s = 0; s < kStages; ++s) BuildPage(content, s, map, screen, words);

  Button& previous =
      ui::IconButton(stage, "Previous", "icon_back", Bind(map, &UI_MainHome_Stage::ClickButton_Previous));
  RectTransform::Of(previous.Owner()).Anchor({0, 0.5f}, {Space::kIconButton, Space::kIconButton}, {8, -220});
  Button& next = ui::IconButton(stage, "Next", "icon_back", Bind(map, &UI_MainHome_Stage::ClickButton_Next));
  RectTransform::Of(next.Owner()).Anchor({1, 0.5f}, {Space::kIconButton, Space::kIconButton}, {-8, -220});
  next.Owner().Find("Icon")->SetLocalRotation(180);  // the back arrow, turned to point on
  map.prevBtn = previous.Owner();
  map.NextBtn = next.Owner();

  // The next sub-level to play wears a gold ring; the map moves it onto that button.
  Image& ring = ui::Picture(stage, "NextPlay", "fx_ring", {200, 200});
  ring.color = UiTheme::Colors::kGold;
  ring.Owner().SetActive(false);
  map.nextPlay = ring.Owner();

  Button& hidden = ui::SecondaryButton(stage, "StartBtn", "", Bind(map, &UI_MainHome_Stage::ClickButton_GameStart));
  hidden.Owner().SetActive(false);
  map.startBtn = hidden.Owner();
  return map;
}

}  // namespace ember::content::lobby
