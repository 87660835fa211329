/*
 * Runs the rune tree: a scrolling column of pages whose nodes the player presses and confirms. The
 * tree object holds the progress and decides what a press means; the nodes only display it, so
 * Setup_RunePage must run after the tree or the listed runes change. A press goes from Click_Rune
 * through the message box to EnableRune, which tells the tree and sends the request;
 * AfterEnableRune and ActivationRefused tell it the outcome. blockBars stays on from a shown
 * message until one of those two or CancleRune turns it off.
 */
#include "ui/lobby/heroes/UI_RunePanel.h"

#include <algorithm>

#include "battle/HolderDPS.h"
#include "core/BackButton.h"
#include "core/MainManager.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSignal.h"
#include "engine/util/Numbers.h"
#include "platform/Log.h"
#include "ui/lobby/heroes/LobbyCalls.h"
#include "ui/lobby/heroes/Rune_Btn.h"

namespace ember {

namespace {
constexpr float kOpenMargin = 450;
constexpr float kGrowthStart = 1800;
constexpr platform::Color kGrey{0.5f, 0.5f, 0.5f, 1};
}  // namespace

void UI_RunePanel::OnCreate() {
  isRuneSet = false;
  if (runePagePrefab) {
    for (int p = 0; p < kFirstPages; ++p) AddPage();
    // Hidden only after the first pages are copied; it stays the template for later ones.
    runePagePrefab->Owner().SetActive(false);
  }
  Setup_RunePage();
  Enable_RunePanel(false);
}

void UI_RunePanel::AddPage() {
  if (!runePagePrefab || !content_RunePage) return;
  Object& copy = GetWorld().Instantiate(runePagePrefab->Owner(), &content_RunePage->Owner());
  // Pages added after OnCreate are copied from a template that is switched off by then.
  copy.SetActive(true);
  Rune_Page& page = *copy.Get<Rune_Page>();
  // Taken before the append, so pages count from 0. The third page gets number 2, sits two page
  // heights along and makes the content three page heights tall.
  page.pageNum = int(rune_PageList.size());
  rune_PageList.emplace_back(page);
  for (size_t i = 0; i < page.rune_BtnList.size(); ++i) {
    page.rune_BtnList[i]->runeNum = RuneTree::RuneNumber(page.pageNum, int(i));
  }
  // Pages stack upward from the content's bottom; its height follows at once, shown or not, so the growth
  // test below never sees a stale height and adds a page every frame.
  auto& rect = RectTransform::Of(copy);
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1};
  rect.position = {0, -kPageHeight * float(page.pageNum)};
  content_RunePage->SetHeight(kPageHeight * float(rune_PageList.size()));
  // The tree must cover the new page before Setup_RunePage asks it about the page's nodes.
  tree.EnsurePages(int(rune_PageList.size()));
  Setup_RunePage();
}

// Recomputes each node of each page from its runeNum, the tree and the listed runes. isActive is
// set before isCanActive, which depends on it.
void UI_RunePanel::Setup_RunePage() {
  const auto& listed = MainManager::Instance().dataContainer().runeInfoList;
  for (const Ref<Rune_Page>& page : rune_PageList) {
    for (const Ref<Rune_Btn>& node : page->rune_BtnList) {
      node->floorNum = RuneTree::FloorOf(node->runeNum);
      node->columnNum = RuneTree::ColumnOf(node->runeNum);
      node->isActive = tree.IsActive(node->runeNum, node->keyNum, listed);
      node->isCanActive = tree.IsCanActive(node->runeNum, node->isActive);
      node->ShowState();
    }
  }
}

// Lets the tree grow as the player scrolls, by at most one page a frame.
void UI_RunePanel::OnFrame() {
  if (!content_RunePage || !scrollView) return;
  const float height = content_RunePage->size.y;
  // A content height of 1800 or less never grows here. Above that, a height of 3000 with a view of
  // 800 adds a page once the scroll position passes 1400.
  if (height <= kGrowthStart) return;
  const float view = RectTransform::Of(scrollView->Owner()).Size().y;
  // Within one view of the top of the tree: one more page above.
  if (height - 2 * view < content_RunePage->position.y) AddPage();
}

void UI_RunePanel::Init_UI_RunePanel() {
  ShowPoints(MainManager::Instance().dataContainer().runePoints);
  Enable_RunePanel(false);
}

void UI_RunePanel::Enable_RunePanel(bool isOn) {
  if (all_RunePanel) all_RunePanel->SetActive(isOn);
  if (info_RuneCurrent) info_RuneCurrent->SetActive(isOn);
  // The boxes are closed on opening as well as on hiding, so none is left over from an earlier
  // visit.
  for (const Ref<Object>& box : {RuneMessage, RuneMessage_No, info_Skill}) {
    if (box) box->SetActive(false);
  }
  if (isOn) SetBack(&UI_RunePanel::ActionEnable_RunePanel);
}

void UI_RunePanel::Start_UI_RunePanel() {
  if (BackButton* back = lobby::Back()) back->mainState = BackButton::MainState::Runes;
  Enable_RunePanel(true);
  ShowPoints(MainManager::Instance().dataContainer().runePoints);
  Setup_RunePage();
  if (content_RunePage) {
    // Opens near the highest activated floor, 450 short of it. Were a floor 200 high, floor 5
    // would give 550, and floor 2 would give -50, which is held at 0.
    const float scrolled = float(tree.activatedRuneFloor) * RuneTree::kFloorHeight - kOpenMargin;
    content_RunePage->position = {0, std::max(scrolled, 0.0f)};
  }
}

// Leaving is left to goHome; the panel does not hide itself here.
void UI_RunePanel::ActionEnable_RunePanel() {
  if (goHome) goHome();
}

void UI_RunePanel::Click_Rune(Rune_Btn& node) {
  lobby::ClickSound();
  // While the skill box is open, a press on a node behind it only clicks.
  if (info_Skill && info_Skill->ActiveSelf()) return;
  selectedRune = node;
  MainManager& mm = MainManager::Instance();
  const int points = mm.dataContainer().runePoints;
  if (RuneMessageText) {
    auto* holder = GetWorld().FindObjectOfType<HolderDPS>(true);
    const PassiveTool* row = holder ? holder->CatalogueEntry(node.keyNum) : nullptr;
    // The tip is blank when there is no holder or the catalogue has no entry for this key, so the
    // text of an earlier node does not linger.
    RuneMessageText->SetText(
        row ? mm.tables->skillContainer.GetSkillTip(std::to_string(int(row->passiveType)), FloatText(row->value)) : "");
  }
  bool shown = true;
  switch (tree.PressNode(node.runeNum, node.isActive, points)) {
    case RuneTree::Press::Refuse:
      if (RuneMessage_No) RuneMessage_No->SetActive(true);
      SetBack(&UI_RunePanel::CancleRune);
      break;
    case RuneTree::Press::Disabled:
    // Both cases open the same box; Disabled shows it with a grey button that cannot be pressed.
    case RuneTree::Press::Confirm: {
      const bool open = tree.PressNode(node.runeNum, node.isActive, points) == RuneTree::Press::Confirm;
      if (RuneMessageBtn) RuneMessageBtn->SetInteractable(open);
      if (RuneMessageImg) RuneMessageImg->color = open ? platform::Color::White() : kGrey;
      // Closed for want of points, not because the floor is taken already.
      const bool tooFew = !node.isActive && node.floorNum > tree.activatedRuneFloor &&
                          points < RuneTree::PointCost(tree.activatedRuneFloor);
      if (runePointsShort) runePointsShort->SetActive(!open && tooFew);
      if (RuneMessage) RuneMessage->SetActive(true);
      SetBack(&UI_RunePanel::AfterEnableRune);
      break;
    }
    case RuneTree::Press::Nothing: shown = false; break;
  }
  // The cost follows the highest activated floor, not the pressed one. At floor 0 the label keeps
  // its text.
  if (message_runePointCnt && tree.activatedRuneFloor > 0) {
    message_runePointCnt->SetText(std::to_string(RuneTree::PointCost(tree.activatedRuneFloor)));
  }
  lobby::TutorialCallAt(7);
  // A press that opened no box must not block the bars, as there would be nothing to close.
  if (shown && blockBars) blockBars(true);
}

// Closes the box but leaves the bars blocked while the request is on its way.
void UI_RunePanel::EnableRune() {
  lobby::ClickSound();
  if (RuneMessage) RuneMessage->SetActive(false);
  if (!selectedRune) return;
  tree.Confirm(selectedRune->runeNum);
  // The second number is the node's key, not its columnNum, though it is sent as the column.
  CallRuneAPI(1, selectedRune->floorNum, selectedRune->keyNum);
  lobby::TutorialCallAt(8);
}

// Serves both message boxes, whichever is open, and leaves the tree untouched.
void UI_RunePanel::CancleRune() {
  lobby::ClickSound();
  if (RuneMessage) RuneMessage->SetActive(false);
  if (RuneMessage_No) RuneMessage_No->SetActive(false);
  if (blockBars) blockBars(false);
  SetBack(&UI_RunePanel::ActionEnable_RunePanel);
}

void UI_RunePanel::AfterEnableRune() {
  if (RuneMessage) RuneMessage->SetActive(false);
  if (blockBars) blockBars(false);
  // The tree is told first, because Setup_RunePage reads the nodes' state from it.
  tree.Accepted();
  Setup_RunePage();
  SetBack(&UI_RunePanel::ActionEnable_RunePanel);
}

void UI_RunePanel::ActivationRefused() {
  tree.Refused();
  Setup_RunePage();
  if (blockBars) blockBars(false);
}

void UI_RunePanel::ClickButton_Stat() {
  lobby::ClickSound();
  if (openPassivePanel) openPassivePanel();
}

// Gives 0 while no node has been selected.
int UI_RunePanel::SelectedRuneKey() const { return selectedRune ? selectedRune->keyNum : 0; }

void UI_RunePanel::ShowPoints(int points) {
  if (text_RunePoint) text_RunePoint->SetText(std::to_string(points));
}

// Searches all pages and works the floor out from runeNum, so it does not rely on floorNum being
// filled in. Gives null when no node matches both floor and key.
Rune_Btn* UI_RunePanel::NodeOf(int floor, int key) {
  for (const Ref<Rune_Page>& page : rune_PageList) {
    for (const Ref<Rune_Btn>& node : page->rune_BtnList) {
      if (RuneTree::FloorOf(node->runeNum) == floor && node->keyNum == key) return node.Get();
    }
  }
  return nullptr;
}

// Takes the listed runes into the tree, adds pages, marks the listed nodes and scrolls to position
// 0. The pages must exist before the marking, since NodeOf finds only nodes already made.
void UI_RunePanel::BuildPages(const DataContainer& data) {
  tree.TakeListed(data.runeInfoList, data.runeInfoListlength);
  // Two pages beyond the larger count: 3 pages and 5 listed ones give 7, 3 pages and 1 listed give
  // 5. As the present count is included, a repeated call asks for two more again.
  const int wanted = std::max(int(rune_PageList.size()), int(data.runeInfoList.size())) + 2;
  while (int(rune_PageList.size()) < wanted && runePagePrefab) AddPage();
  for (const RuneInfoList& page : data.runeInfoList) {
    for (const RuneInfo& info : page.runeInfos) {
      // A listed floor whose key no node of that floor carries is passed over.
      if (Rune_Btn* node = NodeOf(ParseInt(info.pstNum), ParseInt(info.pstKey))) {
        node->isActive = true;
        node->isCanActive = false;
        node->ShowState();
      }
    }
  }
  // Computes both flags again for all nodes, so the tree's answer has the last word over the marks
  // set above.
  Setup_RunePage();
  if (content_RunePage) content_RunePage->position.y = 0;
  isRuneSet = true;
}

void UI_RunePanel::BackgroundUp() {
  if (!bgRune) {
    platform::Log::Error("Target rectangle is not assigned!");
    return;
  }
  // Counts only calls that really grow the background. The growth adds up: three calls make it
  // three times bgOffset taller.
  bgUpCount += 1;
  bgRune->SetHeight(bgRune->size.y + bgOffset);
}

// Replaces the back key's action, so each state of the panel must set its own.
void UI_RunePanel::SetBack(void (UI_RunePanel::*action)()) {
  if (BackButton* back = lobby::Back()) back->SetActionBackButton(Bind(*this, action));
}

void UI_RunePanel::CallRuneAPI(int actionType, int row, int column) {
  // The request is filled in place through a reference, so its fields must be set before Send.
  api::ApiCallData& request = lobby::Request();
  request.apiType = "SetPSTAction";
  request.actionType = std::to_string(actionType);
  request.targetUserSeq = "0";
  request.row = std::to_string(row);
  request.column = std::to_string(column);
  request.senderName = "";
  lobby::Send(*this);
}

}  // namespace ember
