/*
 * Builds what the player sees during the battle and stores in UI_Ingame the references that will
 * be updated as it runs. BuildIngameHud adds the component and its host first, then passes both
 * through three steps: the top row, the stage bar and the messages. Counter and Banner make the
 * repeated pieces and return the label whose text changes. Parts that depend on an event, such as
 * the banners, the quest panel and the second clock panel, are built inactive, while the rest
 * shows at once.
 */
#include "content/screens/ingame/IngameParts.h"
#include "content/screens/ingame/IngameScreens.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiTheme.h"
#include "ui/ingame/UI_Ingame.h"

namespace ember {
namespace {
using ingame_parts::Words;
using Space = UiTheme::Space;
using Type = UiTheme::Type;

// Distances down from the top of the screen. The experience bar is 56 high and runs from 24 to 80;
// the row below runs from 100 to 196, clear of the portrait at 236.
constexpr float kBarTop = 24, kRowTop = 100, kRowHeight = 96;
constexpr platform::Color kAhead{0.5f, 0.5f, 0.5f, 1};

/// A dark pill with an icon and a number, for the coins and the enemy counts.
Label& Counter(Object& parent, std::string name, std::string icon, glm::vec2 offset, glm::vec2 size) {
  Object& pill = parent.Child(std::move(name));
  RectTransform::Of(pill).Anchor({0, 0}, size, offset);
  pill.Add<Image>(UiTheme::Art::kSlot).raycastTarget = false;
  // Tall pills keep 16 above and below the icon, low ones 6: a height of 96 gives an icon of 64, a
  // height of 60 gives 48.
  const float iconSize = size.y > 80 ? size.y - 32 : size.y - 12;
  Image& picture = ui::Picture(pill, "Icon", std::move(icon), {iconSize, iconSize});
  RectTransform::Of(picture.Owner()).Anchor({0, 0.5f}, {iconSize, iconSize}, {16, 0});
  // The icon starts at 16, so 28 leaves a gap of 12 after it. In the 280 by 96 coin pill the text
  // starts at 92 and is 280 - 92 - 16 = 172 wide.
  const float textLeft = 28 + iconSize;
  Label& value = Words(pill, "Value", "0", size.y > 80 ? Type::kBody : Type::kSmall, {0, 0.5f},
                       {size.x - textLeft - 16, size.y}, {textLeft, 0});
  value.horizontal = Label::Align::Start;
  return value;
}

/// A banner across the middle of the field, hidden until the battle calls it.
Label& Banner(Object& parent, std::string name, std::string text, float y, const char* art, platform::Color ink) {
  Object& banner = parent.Child(std::move(name));
  RectTransform::Of(banner).Anchor({0.5f, 0}, {900, 160}, {0, y});
  banner.Add<Image>(art).raycastTarget = false;
  Label& label = Words(banner, "Text", std::move(text), Type::kTitle, {0.5f, 0.5f}, {800, 120}, {0, -6});
  label.color = ink;
  banner.SetActive(false);
  // The label is returned although the hidden object is its parent, so a caller that shows the
  // banner goes through Owner().Parent().
  return label;
}

void BuildTopRow(Object& screen, UI_Ingame& hud, IngameHost& host) {
  // The experience bar with the level on it.
  Slider& bar = ui::Bar(screen, "Experience", "bar_fill_gem", {1080 - 2 * Space::kScreenMargin, 56});
  RectTransform::Of(bar.Owner()).Anchor({0.5f, 0}, {1080 - 2 * Space::kScreenMargin, 56}, {0, kBarTop});
  hud.slider = bar;
  Object& level = ui::Row(bar.Owner(), "Level", 56, Space::kTight);
  for (const char* part : {"Caption", "Value"}) {
    Label& words = Words(level, part, "", Type::kBody, {0.5f, 0.5f}, {96, 56});
    // The first letter tells the two parts apart. The caption is end-aligned and the number
    // start-aligned, so they meet in the middle of the row.
    words.horizontal = part[0] == 'C' ? Label::Align::End : Label::Align::Start;
    if (part[0] == 'C')
      words.SetText(ingame_parts::Words(host, IngameText::Level));
    else
      hud.levelText = words;
  }
  // levelText is set in the loop's second pass, so the starting level can be written only after
  // it.
  hud.levelText->SetText("1");

  // The coins, the clock and the pause button.
  Object& info = screen.Child("Info");
  RectTransform::Of(info).Stretch();
  hud.info = info;
  hud.coinsText = Counter(info, "Coins", "icon_coin", {Space::kScreenMargin, kRowTop}, {280, kRowHeight});
  // The clock hangs on the screen and not on Info, so hiding Info takes the coins, the portrait
  // and the enemy counts but leaves the clock.
  Object& clock = screen.Child("Clock");
  RectTransform::Of(clock).Anchor({0.5f, 0}, {380, kRowHeight}, {0, kRowTop});
  clock.Add<Image>(UiTheme::Art::kSlot).raycastTarget = false;
  Object& timerPanel = screen.Child("InfiniteClock");
  // Lies around the same place as the clock: 420 by 120 against 380 by 96, so it reaches 20
  // further on each side and 12 further above and below.
  RectTransform::Of(timerPanel).Anchor({0.5f, 0}, {420, kRowHeight + 24}, {0, kRowTop - 12});
  timerPanel.Add<Image>(UiTheme::Art::kRaisedPanel).raycastTarget = false;
  timerPanel.SetActive(false);
  hud.timerPanel = timerPanel;
  // The zero goes through ClockText, so the first text already has the hud's clock format in the
  // host's language.
  Label& timer =
      Words(clock, "Timer", UI_Ingame::ClockText(0, host.Language()), Type::kButton, {0.5f, 0.5f}, {360, kRowHeight});
  hud.timerText = timer;
  Button& pause =
      ui::IconButton(screen, "Pause", "icon_pause", [hud = Ref<UI_Ingame>(hud)] { hud->ClickButton_Pause(); });
  RectTransform::Of(pause.Owner())
      .Anchor({1, 0}, {Space::kIconButton, Space::kIconButton}, {-Space::kScreenMargin, kRowTop - 8});
  hud.button_Pause = pause.Owner();

  // The portrait of the leading member and the enemy counts under the coins.
  Object& portrait = info.Child("Portrait");
  RectTransform::Of(portrait).Anchor({0, 0}, {128, 128}, {Space::kScreenMargin, 236});
  portrait.Add<Image>(UiTheme::Art::kSlot).raycastTarget = false;
  Image& face = ui::Picture(portrait, "Face", "", {104, 104});
  face.preserveAspect = true;
  face.color = platform::Color::Clear();  // no one leads before the team takes the field
  hud.centerCharImage = face;
  // The two pills stand beside the portrait and match its height: 60, a gap of 8 and 60 make 128,
  // from 236 to 364.
  const float countsLeft = Space::kScreenMargin + 128 + Space::kSmall;
  hud.slainedEnemyText = Counter(info, "Slain", "icon_skull", {countsLeft, 236}, {240, 60});
  hud.nowEnemyText = Counter(info, "Alive", "icon_sword", {countsLeft, 304}, {240, 60});
}

void BuildStageBar(Object& screen, UI_Ingame& hud) {
  // The stage's progress, with its milestones where the battle reaches them: the middle boss, the quest and
  // the final boss.
  Object& map = screen.Child("Map");
  // The extra 40 on the right leaves room for a milestone icon at the very end of the bar: it is
  // 72 wide and centred on its mark, so it would reach 36 past the end.
  RectTransform::Of(map).Anchor({1, 0}, {560, 72}, {-Space::kScreenMargin - 40, 240});
  hud.map = map;
  Slider& bar = ui::Bar(map, "StageProgress", "bar_fill_gold", {560, 32});
  hud.slider_Stage = bar;
  // Both anchors sit at the fraction `at` of the bar's width, so the icon keeps its own size and
  // follows the bar. A value of 0.5 would put its centre 280 along the 560 bar.
  auto mark = [&](const char* name, const char* icon, float at) {
    Image& picture = ui::Picture(bar.Owner(), name, icon, {72, 72});
    auto& place = RectTransform::Of(picture.Owner());
    place.anchorMin = place.anchorMax = {at, 0.5f};
    place.pivot = {0.5f, 0.5f};
    picture.color = kAhead;
    return Ref<Image>(picture);
  };
  hud.icon_MidBoss = mark("MidBoss", "icon_boss", UI_Ingame::kMidBossMark);
  hud.icon_Quest = mark("Quest", "icon_star", UI_Ingame::kQuestMark);
  hud.icon_FinalBoss = mark("FinalBoss", "icon_final_boss", UI_Ingame::kFinalBossMark);
}

void BuildMessages(Object& screen, UI_Ingame& hud, IngameHost& host) {
  // The text of this banner is fixed here, so the hud keeps just the object to show, not the
  // label.
  hud.rushMessage = Banner(screen, "Rush", ingame_parts::Words(host, IngameText::MonsterRush), 520,
                           UiTheme::Art::kRibbon, UiTheme::Colors::kPaper)
                        .Owner()
                        .Parent();
  // Takes the same place as the rush banner and is created after it, so it would cover that one if
  // both were active. The hud keeps the label as well as the banner.
  Label& boss = Banner(screen, "Boss", ingame_parts::Words(host, IngameText::BossAppears), 520, UiTheme::Art::kRibbon,
                       UiTheme::Colors::kRed);
  hud.message = boss.Owner().Parent();
  hud.messageText = boss;
  // Starts at 700, below the other banners, which end at 520 + 160 = 680. The text is filled in
  // later, so it gets a smaller size and may wrap.
  Label& quest = Banner(screen, "QuestMessage", "", 700, UiTheme::Art::kPanel, UiTheme::Colors::kPaper);
  quest.fontSize = Type::kBody;
  quest.wrap = true;
  hud.QuestMessage = quest.Owner().Parent();
  hud.text_QuestMessage = quest;

  // The running quest: its name, its count and the time left.
  Object& panel = screen.Child("QuestInfo");
  RectTransform::Of(panel).Anchor({1, 0}, {420, 200}, {-Space::kScreenMargin, 380});
  panel.Add<Image>(UiTheme::Art::kPanel).raycastTarget = false;
  // Three lines stacked in a panel 200 high: the name from 20 to 76, the count from 76 to 132 and
  // the time from 136 to 184.
  hud.questName =
      Words(panel, "Name", ingame_parts::Words(host, IngameText::Quest), Type::kSmall, {0.5f, 0}, {380, 56}, {0, 20});
  hud.questCount = Words(panel, "Count", "", Type::kBody, {0.5f, 0}, {380, 56}, {0, 76});
  hud.questTime = Words(panel, "Time", "0:00", Type::kSmall, {0.5f, 0}, {380, 48}, {0, 136});
  hud.questTime->color = UiTheme::Colors::kGold;
  panel.SetActive(false);
  hud.questInfo = panel;
}

}  // namespace

UI_Ingame& BuildIngameHud(Object& canvas, IngameHost& host) {
  Object& screen = ui::Screen(canvas, "UI_Ingame");
  auto& hud = screen.Add<UI_Ingame>();
  hud.host = Ref<IngameHost>(&host);
  BuildTopRow(screen, hud, host);
  BuildStageBar(screen, hud);
  BuildMessages(screen, hud, host);
  return hud;
}

}  // namespace ember
