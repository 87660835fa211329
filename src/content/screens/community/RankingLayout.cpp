/*
 * Lays out the ranking window: four tabs over two boards, one for stages and one for endless play.
 * Board builds both from the same parts, with the stage flag choosing the figure columns and the
 * set of UI_Ranking fields to fill. The own line and the listed rows come from the same Line
 * helper, which keeps their columns equal. Listed rows form a hidden pool, and their Rank
 * components point back to the screen.
 */
#include "content/screens/community/CommunityLayout.h"
#include "content/screens/community/CommunityScreens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTheme.h"
#include "ui/lobby/community/Rank.h"
#include "ui/lobby/community/ScreenTexts.h"
#include "ui/lobby/community/UI_Ranking.h"

namespace ember::content::community {

namespace {

// Row numbers in ranking.json. kStages to kDungeon must stay consecutive, because the tabs compute
// their caption as kStages + i.
enum Text { kTitle, kStages, kEndless, kVersus, kDungeon, kRank, kName, kLevel, kTotal, kNow, kSurvived, kYou, kEmpty };

constexpr float kRowHeight = 120;

/// The columns of a board line: rank, portrait, name and level, then the board's own figures.
struct LineLabels {
  // Plain pointers, used just while building; the lasting references are stored in Rank or
  // UI_Ranking.
  Label *rank, *name, *level, *first, *second;
  Image* portrait;
};

LineLabels Line(Object& row, bool stage) {
  // The braces set all pointers to null. On the endless board second stays null, so callers may
  // use it only when stage is true.
  LineLabels labels{};
  labels.rank = &OnDark(Value(row, "Rank", {8, 0}, {110, kRowHeight}, 44));
  Well(row, "Frame", {126, 10}, {100, 100});
  labels.portrait = &Well(row, "Portrait", {132, 16}, {88, 88}, "icon_team");
  labels.name = &OnDark(Value(row, "Name", {240, 8}, {380, 60}, 40, Label::Align::Start));
  labels.level = &OnDark(Value(row, "Level", {240, 64}, {380, 48}, 32, Label::Align::Start));
  if (stage) {
    labels.first = &OnDark(Value(row, "Total", {630, 0}, {160, kRowHeight}, 40));
    labels.second = &OnDark(Value(row, "Now", {800, 0}, {150, kRowHeight}, 40));
  } else {
    labels.first = &OnDark(Value(row, "Survived", {630, 0}, {320, kRowHeight}, 38));
  }
  return labels;
}

// The x positions and widths repeat those in Line, for example 630 and 160 for the total; a column
// moved in one place has to move in the other.
void Heads(Object& parent, ScreenTexts& texts, float y, bool stage) {
  std::vector<Label*> heads = {&Words(parent, "HeadRank", texts, kRank, {8, y}, {110, 48}, 30),
                               &Words(parent, "HeadName", texts, kName, {240, y}, {380, 48}, 30, Label::Align::Start)};
  if (stage) {
    heads.push_back(&Words(parent, "HeadTotal", texts, kTotal, {630, y}, {160, 48}, 30));
    heads.push_back(&Words(parent, "HeadNow", texts, kNow, {800, y}, {150, 48}, 30));
  } else {
    heads.push_back(&Words(parent, "HeadSurvived", texts, kSurvived, {630, y}, {320, 48}, 30));
  }
}

/// One board: heads, the own line, the list of listed players and the words for an empty board.
Object& Board(Object& panel, const char* name, UI_Ranking& screen, ScreenTexts& texts, bool stage) {
  // Both boards take the same rectangle under the tabs, so the screen has to show one at a time.
  Object& page = Place(panel, name, {24, 240}, {kInner, 1376});
  Heads(page, texts, 0, stage);
  Object& own = Place(page, "Own", {0, 52}, {kInner, kRowHeight});
  own.Add<Image>(UiTheme::Art::kRaisedPanel).raycastTarget = false;
  LineLabels mine = Line(own, stage);
  mine.rank->color = UiTheme::Colors::kGold;
  // Stands in the rank column, low in the row: y 84 to 116 of 120.
  Words(own, "You", texts, kYou, {8, 84}, {110, 32}, 26).color = UiTheme::Colors::kGold;
  ScrollView& list = ui::ScrollList(page, std::string(name) + "List", 8);
  auto& rect = RectTransform::Of(list.Owner());
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
  rect.position = {0, 196};
  rect.size = {kInner, 1176};
  // The own line above makes up the difference, so a board has kBoardRows lines in all.
  for (int i = 0; i < UI_Ranking::kBoardRows - 1; ++i) {
    Object& row = list.content->Owner().Child("Line");
    RectTransform::Of(row).SetSize({kInner, kRowHeight});
    row.Add<Image>(UiTheme::Art::kPanel);
    Rank& line = row.Add<Rank>();
    row.Add<Button>().onClick.Add(Bind(line, &Rank::Pressed));
    LineLabels labels = Line(row, stage);
    line.rankTxt = *labels.rank;
    line.nickName = *labels.name;
    line.levelTxt = *labels.level;
    line.profileImg = *labels.portrait;
    // A row gets the figure labels of its own board alone; the references for the other board's
    // figures are left unset.
    if (stage) {
      line.totalStage = *labels.first;
      line.curStage = *labels.second;
    } else {
      line.lifeTime = *labels.first;
    }
    line.ranking = screen;
    row.SetActive(false);
    (stage ? screen.rankStageList : screen.rankInfinityList).emplace_back(line);
  }
  // A child of the page and not of the list, so it does not scroll or take up a row.
  Label& empty = Words(page, "Empty", texts, kEmpty, {40, 400}, {kInner - 80, 200}, 40);
  empty.Owner().SetActive(false);
  // The own line's labels go straight into the screen's fields, as it has no Rank component.
  if (stage) {
    screen.stage_text_Rank = *mine.rank;
    screen.stage_text_Nickname = *mine.name;
    screen.stage_text_levelNum = *mine.level;
    screen.stage_text_StageAccStep = *mine.first;
    screen.stage_text_CurrentStageStep = *mine.second;
    screen.stage_image_Profile = *mine.portrait;
    screen.emptyStage = empty.Owner();
  } else {
    screen.infinity_text_Rank = *mine.rank;
    screen.infinity_text_Nickname = *mine.name;
    screen.infinity_text_levelNum = *mine.level;
    screen.infinity_text_time = *mine.first;
    screen.infinity_image_Profile = *mine.portrait;
    screen.emptyInfinity = empty.Owner();
  }
  return page;
}

}  // namespace

UI_Ranking& BuildRanking(Object& canvas) {
  Object& root = ui::Screen(canvas, "Ranking");
  UI_Ranking& screen = root.Add<UI_Ranking>();
  ScreenTexts& texts = TextsOf(root, "ranking.json", &screen);
  Object& body = Body(root);
  Object& panel = Window(body, texts, kTitle, Bind(screen, &UI_Ranking::ActionEnable_Ranking), 140, 1640);
  const float tabWidth = kInner / 4;
  // Tabs, actions and captions are matched by index, so their orders must agree: i = 1 is
  // button_Infinity, ClickButton_Infinity and kEndless.
  Ref<Button>* tabs[] = {&screen.button_Stage, &screen.button_Infinity, &screen.button_PVP, &screen.button_Dungeon};
  // The versus and dungeon tabs get empty actions, as no board is built for them.
  const ui::Action actions[] = {
      Bind(screen, &UI_Ranking::ClickButton_Stage), Bind(screen, &UI_Ranking::ClickButton_Infinity), {}, {}};
  for (int i = 0; i < 4; ++i) {
    // Each tab is 8 narrower than its quarter of the width, which leaves a gap between neighbours.
    Button& tab = TextButton(panel, "Tab" + std::to_string(i), texts, kStages + i, {24 + i * tabWidth, 120},
                             {tabWidth - 8, 104}, actions[i]);
    tab.disabledSprite.clear();  // a chosen tab stays bright; the closed ones are greyed by colour
    *tabs[i] = tab;
  }
  screen.page = Board(panel, "StageBoard", screen, texts, true);
  screen.page_Infinity = Board(panel, "InfinityBoard", screen, texts, false);
  screen.all_RankingPanel = body;
  return screen;
}

}  // namespace ember::content::community
