/*
 * Builds the recruiting page: a header with the ticket count, three candidate cards, a highlight,
 * a flash and the action buttons, with references to them stored in UI_EmployPage. PageButton
 * makes each of the text buttons and binds its caption to heroes_recruit.json. Several buttons
 * share the same place, so the screen has to choose which of them are active. The page stands on
 * the canvas, but the skip button goes on the popup layer and is therefore hidden separately.
 */
#include "content/screens/heroes/HeroesKit.h"
#include "content/screens/heroes/HeroesLayout.h"
#include "content/screens/heroes/HeroesScreens.h"
#include "core/UIManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiSignal.h"
#include "engine/ui/UiTheme.h"
#include "ui/lobby/community/Lobby.h"
#include "ui/lobby/heroes/DrawBurst.h"
#include "ui/lobby/heroes/ScreenWords.h"
#include "ui/lobby/heroes/UI_EmployPage.h"

namespace ember::content::heroes {

namespace {

using Space = UiTheme::Space;
using Type = UiTheme::Type;

// Indices into the page's texts. kTicketStart is pinned to 3, so kGoldStart is 4 and kMore is 5; 1
// and 2 have no name here.
enum Word { kTitle, kTicketStart = 3, kGoldStart, kMore, kBuy, kBack, kSkip, kTickets };

// `main` picks the primary or the secondary look. The button's object is returned, not the Button,
// because the screen switches it on and off as a whole.
Object& PageButton(Object& parent, std::string name, glm::vec2 at, float width, bool main, ScreenWords& words, int word,
                   ui::Action onClick) {
  Button& button = main ? ui::PrimaryButton(parent, std::move(name), "", std::move(onClick))
                        : ui::SecondaryButton(parent, std::move(name), "", std::move(onClick));
  RectTransform::Of(button.Owner()).Anchor({0, 0}, {width, Space::kButtonHeight}, at);
  words.Bind(word, *button.Owner().Find("Text")->Get<Label>());
  return button.Owner();
}

}  // namespace

UI_EmployPage& BuildEmployPage(Object& canvas, Object& popupLayer) {
  World::Batch batch(canvas.GetWorld());
  Object& root = ui::Screen(canvas, "EmployScreen");
  UI_EmployPage& screen = root.Add<UI_EmployPage>();
  Object& panel = ScreenPanel(root, "EmployPage");
  auto& words = panel.Add<ScreenWords>();
  words.texts = HeroTexts("heroes_recruit.json");
  screen.page = panel;
  screen.text = words.Lookup();
  // Fills the screen's own array of frame sprite names, indexed by tier, to replace the card back
  // that each card starts with.
  TierFrames(screen.tierFrames);

  Object& header = ScreenHeader(panel, words, kTitle, 400).band;
  Object& tickets = Place(header, "Tickets", {680, 28}, {360, 104});
  tickets.Add<Image>(UiTheme::Art::kSlot).raycastTarget = false;
  Image& icon = ui::Picture(tickets, "Icon", "icon_ticket", {72, 72});
  RectTransform::Of(icon.Owner()).Anchor({0, 0.5f}, {72, 72}, {16, 0});
  Label& count = Words(tickets, "Count", Type::kButton);
  RectTransform::Of(count.Owner()).Anchor({0, 0.5f}, {240, 72}, {104, 0});
  screen.text_TicketCount = count;

  constexpr glm::vec2 kCard{288, 396};
  for (int i = 0; i < 3; ++i) {
    // The cards are 288 wide with gaps of 36, so they start at x = 60, 384 and 708, and the last
    // one ends at 996.
    Object& card = Place(panel, "Card_" + std::to_string(i + 1), {60 + float(i) * (kCard.x + 36), 260}, kCard);
    UI_EmployPage::GambleCandidate candidate;
    candidate.candidateObj = card;
    candidate.frame = card.Add<Image>("recruit_card_back");
    Image& portrait = ui::Picture(card, "Portrait", "", {240, 240});
    RectTransform::Of(portrait.Owner()).Anchor({0.5f, 0}, {240, 240}, {0, 28});
    portrait.preserveAspect = true;
    candidate.charImg = portrait;
    // The frame's name plate, below the portrait.
    Label& name = ui::Caption(card, "Name", "", Type::kSmall);
    RectTransform::Of(name.Owner()).Anchor({0.5f, 1}, {kCard.x - 56, 56}, {0, -30});
    name.color = UiTheme::Colors::kInk;
    name.minFontSize = 22;
    candidate.charName = name;
    // The index is captured by value and matches the card's place in gambleCandidateList, since
    // each pass adds exactly one entry.
    card.Add<Button>().onClick.Add([s = Ref<UI_EmployPage>(screen), i] { s->ClickButton_Card(size_t(i)); });
    Image& gained = ui::Picture(card, "Gained", "recruit_gained_mark", {160, 160});
    // The gained mark, the new mark and the arrow start hidden. The candidate keeps their objects
    // so that each can be shown on its own card.
    gained.Owner().SetActive(false);
    candidate.getObj = gained.Owner();
    Image& isNew = ui::Picture(card, "New", "recruit_new_mark", {96, 96});
    RectTransform::Of(isNew.Owner()).Anchor({1, 0}, {96, 96}, {8, -8});
    isNew.Owner().SetActive(false);
    candidate.newImgObj = isNew.Owner();
    Image& arrow = ui::Picture(card, "Arrow", "roulette_pointer", {96, 96});
    // The offset of 100 pushes the arrow below the card, whose bottom edge is at 260 + 396 = 656,
    // into the space above the guide line at 760.
    RectTransform::Of(arrow.Owner()).Anchor({0.5f, 1}, {96, 96}, {0, 100});
    arrow.Owner().SetActive(false);
    candidate.arrow = arrow.Owner();
    // push_back stores a copy, so the candidate's fields must all be set before this line.
    screen.gambleCandidateList.push_back(candidate);
  }
  // One highlight serves the three cards. It is 40 larger than a card both ways, which leaves a
  // rim of 20 on each side when centred on one.
  Image& highlight = ui::Picture(panel, "Highlight", "recruit_highlight", {kCard.x + 40, kCard.y + 40});
  highlight.raycastTarget = false;
  highlight.Owner().SetActive(false);
  screen.selectOutlineObj = highlight.Owner();
  // The flash over the won card: the chest's burst springing open, rays behind it, sparks around.
  Object& effect = Place(panel, "Effect", {0, 0}, {0, 0});
  DrawBurst& flash = effect.Add<DrawBurst>();
  Image& rays = ui::Picture(effect, "Rays", "burst_rays", {620, 620});
  rays.color = UiTheme::Colors::kGold;
  flash.rays = rays;
  ui::Picture(effect, "Burst", "chest_burst", {420, 420});
  // The sparks are made after the rays and the chest burst, which places them later among the
  // siblings and so on top.
  for (int i = 0; i < 10; ++i) flash.sparks.emplace_back(ui::Picture(effect, "Spark", "icon_star", {48, 48}));
  flash.reach = 260;
  effect.SetActive(false);
  screen.effect = effect;
  screen.effectBurst = flash;

  Label& guide = Words(panel, "Guide", Type::kBody);
  RectTransform::Of(guide.Owner()).Anchor({0.5f, 0}, {1000, 80}, {0, 760});
  screen.guideTxt = guide;
  // The two start buttons stand side by side, from 60 to 520 and from 560 to 1020. More and Buy
  // both run from 240 to 840 on this same row, so they overlap each other and the start pair if
  // shown together.
  const float row = 880;
  screen.startTicketBtn = PageButton(panel, "StartTicket", {60, row}, 460, true, words, kTicketStart,
                                     Bind(screen, &UI_EmployPage::OnClick_StartByTicket));
  screen.startGoldBtn = PageButton(panel, "StartGold", {560, row}, 460, false, words, kGoldStart,
                                   Bind(screen, &UI_EmployPage::OnClick_StartByGold));
  screen.moreBtn =
      PageButton(panel, "More", {240, row}, 600, true, words, kMore, Bind(screen, &UI_EmployPage::OnClick_MoreByGold));
  screen.buyBtn =
      PageButton(panel, "Buy", {240, row}, 600, true, words, kBuy, Bind(screen, &UI_EmployPage::OnClick_BuyByGold));
  screen.backBtn =
      PageButton(panel, "Back", {240, row + 180}, 600, false, words, kBack, Bind(screen, &UI_EmployPage::OnClick_Back));
  // The skip button stays above the lobby's touch blocker.
  Object& skipLayer = popupLayer.Child("EmploySkip");
  RectTransform::Of(skipLayer).Stretch();
  // The skip layer fills the popup layer, whereas the page's panel begins at Area::kTop. Adding
  // kTop puts Skip at the panel's y of 1060, the same place as Back (880 + 180).
  screen.skipBtn = PageButton(skipLayer, "Skip", {240, Area::kTop + 1060}, 600, false, words, kSkip,
                              Bind(screen, &UI_EmployPage::SkipGacha));
  screen.skipBtn->SetActive(false);
  // Hiding the panel doesn't reach the skip button, which has another parent and was switched off
  // above.
  panel.SetActive(false);

  lobby::Register(UIManager::Slot::Employ, screen);
  return screen;
}

}  // namespace ember::content::heroes
