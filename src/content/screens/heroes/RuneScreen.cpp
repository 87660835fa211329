/*
 * Builds the rune tree: a header with the points, a scroll view that starts at the bottom, one
 * template page of rune sockets, and two boxes on the pop-up layer, one to confirm a rune and one
 * to refuse it. The parts are wired to a UI_RunePanel on the root, and each socket's Rune_Btn
 * points back to that panel, so the panel has to exist before the page is built. A tap goes to
 * Rune_Btn::Click; the confirm box answers with EnableRune or CancleRune.
 */
#include <map>

#include "content/screens/heroes/HeroesLayout.h"
#include "content/screens/heroes/HeroesScreens.h"
#include "core/UIManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiSignal.h"
#include "engine/ui/UiTheme.h"
#include "ui/lobby/community/Lobby.h"
#include "ui/lobby/heroes/Rune_Btn.h"
#include "ui/lobby/heroes/ScreenWords.h"
#include "ui/lobby/heroes/UI_RunePanel.h"

namespace ember::content::heroes {

namespace {

using Space = UiTheme::Space;
using Type = UiTheme::Type;

// Numbers of the texts in heroes_runes.json. The jump from 9 to 13 skips 10 to 12, which the
// passive stat panel uses from the same table.
enum Word {
  kTitle,
  kPoints,
  kStats,
  kActivateTitle,
  kActivate,
  kCancel,
  kCost,
  kLockedTitle,
  kLocked,
  kClose,
  kPointsShort = 13
};

/// The rune art of a passive key; keys without art of their own share the nearest kind.
std::string RuneArt(int key) {
  static const std::map<int, std::string> kinds = {
      {1, "attack"},    {2, "attack"},   {3, "defense"},          {4, "defense"},     {5, "life"},
      {6, "life"},      {9, "critical"}, {10, "critical_damage"}, {11, "experience"}, {19, "speed"},
      {20, "cooldown"}, {22, "gold"},    {23, "range"},
  };
  // Key 10 gives rune_critical_damage; key 7 is not in the map and falls back to rune_attack.
  auto it = kinds.find(key);
  return "rune_" + (it == kinds.end() ? std::string("attack") : it->second);
}

/// The page template: nine floors of three sockets, the first floor at the bottom.
Rune_Page& BuildPageTemplate(Object& content, UI_RunePanel& panel, const std::vector<int>& keys) {
  // Makes every socket with its art, check mark and button, and lists them in rune_BtnList from
  // the bottom floor up, left to right, so a socket's place in the list follows from its floor and
  // column.
  Object& object = content.Child("RunePage");
  RectTransform::Of(object).SetSize({1080, UI_RunePanel::kPageHeight});
  Rune_Page& page = object.Add<Rune_Page>();
  constexpr float kNode = 136;
  const float columns[3] = {220, 540, 860};
  for (int i = 0; i < RuneTree::kNodesPerPage; ++i) {
    const int floorInPage = i / 3;
    Object& node = object.Child("Rune_" + std::to_string(i + 1));
    auto& rect = RectTransform::Of(node);
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.pivot = {0.5f, 0.5f};
    // The anchor is the page's bottom left and up is negative. Socket 4 has floor 4 / 3 = 1 and
    // column 4 % 3 = 1, so its centre lies at x 540, one and a half floors above the bottom.
    rect.position = {columns[i % 3], -(float(floorInPage) + 0.5f) * RuneTree::kFloorHeight};
    rect.size = {kNode, kNode};
    node.Add<Image>("rune_socket");
    Rune_Btn& rune = node.Add<Rune_Btn>();
    rune.panel = panel;
    // A key list shorter than the page repeats from its start: with 6 keys, socket 7 takes
    // keys[1]. The check for an empty list also keeps the remainder from dividing by zero.
    rune.keyNum = keys.empty() ? 1 : keys[size_t(i) % keys.size()];
    rune.litSprite = RuneArt(rune.keyNum);
    // The dark variant is found by name, so each lit sprite needs a partner: rune_speed goes with
    // rune_speed_off.
    rune.offSprite = rune.litSprite + "_off";
    Image& art = ui::Picture(node, "Rune", rune.litSprite, {104, 104});
    art.raycastTarget = false;
    rune.rune = art;
    Image& check = ui::Picture(node, "Check", "icon_check", {56, 56});
    RectTransform::Of(check.Owner()).Anchor({1, 1}, {56, 56}, {4, 4});
    check.raycastTarget = false;
    // Hidden in the template, so a rune starts without its mark until something shows it.
    check.Owner().SetActive(false);
    rune.check = check.Owner();
    node.Add<Button>().onClick.Add(Bind(rune, &Rune_Btn::Click));
    page.rune_BtnList.emplace_back(rune);
  }
  return page;
}

// Makes a hidden layer with shade and sheet on the pop-up layer and returns the sheet; its
// Parent() is the layer that shows or hides the whole box.
Object& Box(Object& popupLayer, std::string name, ScreenWords& words, int title) {
  Object& layer = popupLayer.Child(name + "Layer");
  RectTransform::Of(layer).Stretch();
  ui::Shade(layer);
  Object& sheet = ui::Sheet(layer, std::move(name), "");
  words.Bind(title, *sheet.Find("Title")->Get<Label>());
  layer.SetActive(false);
  return sheet;
}

}  // namespace

UI_RunePanel& BuildRuneScreen(Object& canvas, Object& popupLayer) {
  World::Batch batch(canvas.GetWorld());  // the tree makes its pages once its template is wired
  Object& root = ui::Screen(canvas, "RuneScreen");
  // The component sits on the root, which stays on; only its panel hides, and its words follow it.
  Object& panel = ScreenPanel(root, "All_RunePanel");
  auto& words = panel.Add<ScreenWords>();
  words.texts = HeroTexts("heroes_runes.json");
  UI_RunePanel& screen = root.Add<UI_RunePanel>();
  screen.all_RunePanel = panel;

  Object& header = Place(panel, "Header", {0, 0}, {1080, 160});
  header.Add<Image>(UiTheme::Art::kRaisedPanel).raycastTarget = false;
  Label& title = Words(header, "Title", Type::kTitle);
  RectTransform::Of(title.Owner()).Anchor({0, 0.5f}, {300, 80}, {Space::kLarge, 0});
  title.horizontal = Label::Align::Start;
  words.Bind(kTitle, title);
  Object& points = Place(header, "Points", {340, 28}, {360, 104});
  points.Add<Image>(UiTheme::Art::kSlot).raycastTarget = false;
  Image& icon = ui::Picture(points, "Icon", "icon_rune", {72, 72});
  RectTransform::Of(icon.Owner()).Anchor({0, 0.5f}, {72, 72}, {16, 0});
  Label& count = Words(points, "Count", Type::kButton);
  RectTransform::Of(count.Owner()).Anchor({0, 0.5f}, {240, 72}, {104, 0});
  screen.text_RunePoint = count;
  Button& stats = ui::SecondaryButton(header, "Stat", "", Bind(screen, &UI_RunePanel::ClickButton_Stat));
  RectTransform::Of(stats.Owner()).Anchor({1, 0.5f}, {300, Space::kButtonHeight}, {-Space::kLarge, 0});
  words.Bind(kStats, *stats.Owner().Find("Text")->Get<Label>());
  screen.info_RuneCurrent = header;

  // Starts where the header ends, at 160, and takes the rest of the area's height.
  Object& view = Place(panel, "Scroll", {0, 160}, {1080, Area::kHeight - 160});
  view.Add<Image>().color = platform::Color::Clear();  // the gaps between runes scroll too
  view.Add<Mask>();
  ScrollView& scroll = view.Add<ScrollView>();
  Object& content = view.Child("Content");
  auto& contentRect = RectTransform::Of(content);
  // Anchored and pivoted at the bottom with no height yet, so the content grows upwards as its
  // size is set, and the first floor stays at the lower edge.
  contentRect.anchorMin = contentRect.anchorMax = contentRect.pivot = {0.5f, 1};
  contentRect.size = {1080, 0};
  scroll.content = contentRect;
  screen.scrollView = scroll;
  screen.content_RunePage = contentRect;
  // Added to the content before the page template, so the runes lie over it. Like the content it
  // starts with no height and grows from the bottom.
  Object& growth = content.Child("Background");
  auto& growthRect = RectTransform::Of(growth);
  growthRect.anchorMin = growthRect.anchorMax = growthRect.pivot = {0.5f, 1};
  growthRect.size = {1080, 0};
  growth.Add<Image>(UiTheme::Art::kSlot).color = {1, 1, 1, 0.35f};
  growth.Get<Image>()->raycastTarget = false;
  screen.bgRune = growthRect;
  screen.bgOffset = RuneTree::kFloorHeight;
  // Needs the panel component, which each socket keeps, and comes after the scroll view's content
  // is in place. The template itself is a child of that content.
  screen.runePagePrefab = BuildPageTemplate(content, screen, RuneFloorKeys());

  Object& confirm = Box(popupLayer, "RuneMessage", words, kActivateTitle);
  // Has no bound word: the tip depends on the rune tapped, so the label goes to the panel to be
  // filled.
  Label& tip = ui::Caption(confirm, "Tip", "", Type::kBody);
  RectTransform::Of(tip.Owner()).SetSize({Space::kSheetWidth - 2 * Space::kLarge, 160});
  tip.color = UiTheme::Colors::kInk;
  screen.RuneMessageText = tip;
  Object& cost = ui::Row(confirm, "Cost", 72);
  Label& costWord = ui::Caption(cost, "Word", "", Type::kBody);
  RectTransform::Of(costWord.Owner()).SetSize({300, 72});
  words.Bind(kCost, costWord);
  costWord.color = UiTheme::Colors::kInk;
  ui::Picture(cost, "Icon", "icon_rune", {64, 64});
  Label& costCount = ui::Caption(cost, "Count", "1", Type::kBody);
  RectTransform::Of(costCount.Owner()).SetSize({120, 72});
  costCount.color = UiTheme::Colors::kInk;
  screen.message_runePointCnt = costCount;
  // The trailing underscore is there because short is a keyword. The text is fixed by its word,
  // and the panel keeps the object to show or hide the line.
  Label& short_ = ui::Caption(confirm, "Short", "", Type::kBody);
  RectTransform::Of(short_.Owner()).SetSize({Space::kSheetWidth - 2 * Space::kLarge, 64});
  short_.color = UiTheme::Colors::kRed;
  words.Bind(kPointsShort, short_);
  screen.runePointsShort = short_.Owner();
  Object& buttons = ui::Row(confirm, "Buttons", Space::kButtonHeight, Space::kMedium);
  Button& cancel = ui::SecondaryButton(buttons, "Cancel", "", Bind(screen, &UI_RunePanel::CancleRune));
  RectTransform::Of(cancel.Owner()).SetSize({380, Space::kButtonHeight});
  words.Bind(kCancel, *cancel.Owner().Find("Text")->Get<Label>());
  Button& activate = ui::PrimaryButton(buttons, "Activate", "", Bind(screen, &UI_RunePanel::EnableRune));
  RectTransform::Of(activate.Owner()).SetSize({380, Space::kButtonHeight});
  words.Bind(kActivate, *activate.Owner().Find("Text")->Get<Label>());
  // The panel gets the button and its image separately, so it can change how the button works and
  // how it looks.
  screen.RuneMessageBtn = activate;
  screen.RuneMessageImg = *activate.Owner().Get<Image>();
  screen.RuneMessage = confirm.Parent();

  // For a rune that is still locked: no cost and no choice, just a message. Its close button calls
  // the same CancleRune as the confirm box, so that method has to serve both boxes.
  Object& refuse = Box(popupLayer, "RuneMessage_No", words, kLockedTitle);
  Label& locked = ui::Caption(refuse, "Message", "", Type::kBody);
  RectTransform::Of(locked.Owner()).SetSize({Space::kSheetWidth - 2 * Space::kLarge, 140});
  words.Bind(kLocked, locked);
  locked.color = UiTheme::Colors::kInk;
  Button& close = ui::SecondaryButton(refuse, "Close", "", Bind(screen, &UI_RunePanel::CancleRune));
  words.Bind(kClose, *close.Owner().Find("Text")->Get<Label>());
  screen.RuneMessage_No = refuse.Parent();

  // Last, when the panel's references are set, so whoever fetches the screen by its slot gets a
  // complete one.
  lobby::Register(UIManager::Slot::Rune, screen);
  return screen;
}

}  // namespace ember::content::heroes
