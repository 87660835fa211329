/*
 * Builds the adventure page: a header, a faint wall picture and three entrance cards, with the
 * parts stored in UI_Dungeon. Entrance lays out one card from the shared measures and binds its
 * title, line and tag to words from heroes_dungeon.json. The relic card opens the relic panel
 * through UmulPanelOnOff, and the other two cards call their own click methods. AddDrawFlash is a
 * separate step because the flash goes into a result layer that is handed in from outside the
 * page.
 */
#include "content/screens/heroes/HeroesLayout.h"
#include "content/screens/heroes/HeroesScreens.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiSignal.h"
#include "engine/ui/UiTheme.h"
#include "ui/lobby/heroes/DrawBurst.h"
#include "ui/lobby/heroes/ScreenWords.h"
#include "ui/lobby/heroes/UI_Dungeon.h"

namespace ember::content::heroes {

namespace {

using Space = UiTheme::Space;
using Type = UiTheme::Type;
using Colors = UiTheme::Colors;

// Indices into the page's texts. Each card has its own title and line, but the tags are shared:
// kLater serves both the tower and the cow room, kEnter the relics.
enum Word { kTitle, kRelics, kRelicsLine, kTower, kTowerLine, kCowRoom, kCowRoomLine, kLater, kEnter };

// The 1080-wide panel less a large margin on each side.
constexpr float kCardWidth = 1080 - 2 * Space::kLarge;
constexpr float kCardHeight = 380;
constexpr float kWell = 260;

/// One way in: a framed card with its picture in a well, its name, a line on paper and a tag on the right
/// (what pressing it does).
Object& Entrance(Object& parent, std::string name, float y, const char* card, const char* picture, int title, int line,
                 int tag, ScreenWords& words, std::function<void()> onClick) {
  Object& object = Place(parent, std::move(name), {Space::kLarge, y}, {kCardWidth, kCardHeight});
  object.Add<Image>(card);
  // The card itself is the button. The well, the paper and the tag turn raycasts off so that they
  // don't come between a press and the card.
  object.Add<Button>().onClick.Add(std::move(onClick));
  // Centred vertically: (380 - 260) / 2 leaves 60 above and below the well.
  Object& well = Place(object, "Well", {Space::kLarge, (kCardHeight - kWell) / 2}, {kWell, kWell});
  well.Add<Image>(UiTheme::Art::kSlot).raycastTarget = false;
  Image& art = ui::Picture(well, "Picture", picture, {kWell * 0.8f, kWell * 0.8f});
  art.preserveAspect = true;
  // The text column starts after the left margin, the well and a second margin, and ends one
  // margin before the card's right edge.
  const float textX = 2 * Space::kLarge + kWell;
  const float textWidth = kCardWidth - textX - Space::kLarge;
  Label& heading = Words(object, "Title", Type::kTitle);
  // The heading is 290 narrower than the text column: 270 for the tag at the right and a gap of
  // 20. A wider tag needs the same change here.
  RectTransform::Of(heading.Owner()).Anchor({0, 0}, {textWidth - 290, 80}, {textX, Space::kLarge});
  heading.horizontal = Label::Align::Start;
  heading.minFontSize = Type::kBody;
  words.Bind(title, heading);
  Object& paper = Place(object, "Paper", {textX, 140}, {textWidth, kCardHeight - 140 - Space::kLarge});
  paper.Add<Image>(UiTheme::Art::kPaper).raycastTarget = false;
  Label& body = InkWords(paper, "Line", Type::kBody, {textWidth - 2 * Space::kMedium, kCardHeight - 200},
                         {Space::kMedium, Space::kMedium});
  body.minFontSize = Type::kSmall;
  words.Bind(line, body);
  Object& badge = Place(object, "Tag", {kCardWidth - Space::kLarge - 270, Space::kLarge + 8}, {270, 64});
  badge.Add<Image>(UiTheme::Art::kRaisedPanel).raycastTarget = false;
  Label& tagText = ui::Caption(badge, "Text", "", Type::kSmall);
  RectTransform::Of(tagText.Owner()).Stretch(Space::kTight);
  tagText.color = Colors::kGold;
  words.Bind(tag, tagText);
  return object;
}

/// The flash of a drawn relic: rays and a ring of stars, behind the result's sheet.
DrawBurst& Burst(Object& layer) {
  Object& object = layer.Child("DrawFx");
  // A point without size, 120 above the layer's centre, so that the rays and the sparks share one
  // middle.
  RectTransform::Of(object).Anchor({0.5f, 0.5f}, {0, 0}, {0, -120});
  DrawBurst& burst = object.Add<DrawBurst>();
  Image& rays = ui::Picture(object, "Rays", "burst_rays", {1100, 1100});
  rays.color = Colors::kGold;
  burst.rays = rays;
  for (int i = 0; i < 12; ++i) burst.sparks.emplace_back(ui::Picture(object, "Spark", "icon_star", {56, 56}));
  object.SetActive(false);
  return burst;
}

}  // namespace

UI_Dungeon& BuildDungeonScreen(Object& canvas) {
  World::Batch batch(canvas.GetWorld());
  Object& root = ui::Screen(canvas, "DungeonScreen");
  UI_Dungeon& screen = root.Add<UI_Dungeon>();
  Object& panel = ScreenPanel(root, "All_DungeonPanel");
  auto& words = panel.Add<ScreenWords>();
  words.texts = HeroTexts("heroes_dungeon.json");
  screen.all_DungeonPanel = panel;

  // Begins under the 160-high header and fills the rest of the panel, so both numbers must change
  // with the header's height.
  Object& wall = Place(panel, "Wall", {0, 160}, {1080, Area::kHeight - 160});
  // White keeps the picture's own colours, and the alpha of 0.25 lets the panel show through.
  wall.Add<Image>("stage_banner_10").color = {1, 1, 1, 0.25f};
  wall.Get<Image>()->raycastTarget = false;
  screen.wall = wall;

  Object& header = Place(panel, "Image", {0, 0}, {1080, 160});
  header.Add<Image>(UiTheme::Art::kRaisedPanel).raycastTarget = false;
  Label& title = Words(header, "Title", Type::kTitle);
  RectTransform::Of(title.Owner()).Anchor({0, 0.5f}, {600, 80}, {Space::kLarge, 0});
  title.horizontal = Label::Align::Start;
  words.Bind(kTitle, title);
  screen.image = header;

  // The relic card's handler captures this reference by value, since the local name is gone by the
  // time the card is pressed.
  const Ref<UI_Dungeon> self(screen);
  // `top` is the first card's y below the header, and `step` is one card plus the gap to the next.
  const float top = 160 + Space::kLarge;
  const float step = kCardHeight + Space::kLarge;
  screen.button = Entrance(panel, "Button_Relic", top, "card_purple", "relic_ember_heart", kRelics, kRelicsLine, kEnter,
                           words, [self] { self->UmulPanelOnOff(true); });
  // Holds the two lower cards so that they can be switched together through btnPanel. Their y is
  // counted from this container: 0 and step here are top + step and top + 2 * step in the panel.
  Object& closed = Place(panel, "BtnPanel", {0, top + step}, {1080, 2 * step});
  Entrance(closed, "Button_RankingTower", 0, "card_blue", "prop_skyobelisk", kTower, kTowerLine, kLater, words,
           Bind(screen, &UI_Dungeon::Click_RankingTower));
  Entrance(closed, "Button_CowRoom", step, "card_green", "icon_food", kCowRoom, kCowRoomLine, kLater, words,
           Bind(screen, &UI_Dungeon::Click_CowRoom));
  screen.btnPanel = closed;
  // The panel is hidden, while the root with UI_Dungeon stays active.
  panel.SetActive(false);
  return screen;
}

// The result layer must already have its shade as first child, because the flash is first appended
// at the end and then moved to index 1. Burst leaves it inactive.
void AddDrawFlash(UI_Dungeon& dungeon, Object& resultLayer) {
  DrawBurst& burst = Burst(resultLayer);
  burst.Owner().SetSiblingIndex(1);  // above the shade, below the sheet
  dungeon.fx_Employ = burst;
}

}  // namespace ember::content::heroes
