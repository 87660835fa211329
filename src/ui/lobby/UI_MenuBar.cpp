/*
 * Drives the tab bar: which tabs look locked, which is raised, and which screen a press opens. A
 * press on a gated tab goes through PassesGate, then SwitchTo hides the screens, runs the lobby's
 * opener and redraws the tabs. OffBottomButtons resets the tabs before Highlight raises one, and
 * that order matters because the reset makes buttons pressable and tints them again. The home tab
 * has no gate and starts its page directly. The lobby's openers may be empty, and then the current
 * screen stays.
 */
#include "ui/lobby/UI_MenuBar.h"

#include "core/BackButton.h"
#include "core/MainManager.h"
#include "data/PackedList.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSignal.h"
#include "ui/lobby/LobbyScreens.h"
#include "ui/lobby/LobbyTutorial.h"
#include "ui/lobby/ScreenHelpers.h"
#include "ui/lobby/UI_MainHome.h"
#include "ui/lobby/UI_Popup.h"

namespace ember {

using lobby_ui::ClickSound;

namespace {

constexpr platform::Color kLockedTint{0.2f, 0.2f, 0.2f, 1};
// The picture of a locked tab stays a shape the player can tell, under the lock.
constexpr platform::Color kLockedIcon{0.25f, 0.25f, 0.3f, 1};

}  // namespace

int UI_MenuBar::PlayerLevel() {
  const std::string& level = MainManager::Instance().records().userInfo.userLevel;
  return packed::IsInt(level) ? packed::Int(level) : 0;
}

UI_MenuBar::Tab* UI_MenuBar::Tabs(int index) {
  // A null past the last tab ends the loops that run over Tabs.
  Tab* tabs[] = {&button_Shop, &button_TroopSetting, &button_MainHome, &button_Dungeon, &button_RunePanel};
  return index >= 0 && index < 5 ? tabs[index] : nullptr;
}

void UI_MenuBar::Init_UI_MenuBar() {
  Enable_MenuBar(false);
  if (notice_Home) notice_Home->SetActive(false);
}

void UI_MenuBar::Enable_MenuBar(bool isOn) {
  for (Ref<Object>* part : {&all_MenuBarPanel, &top, &bottom}) {
    if (*part) (*part)->SetActive(isOn);
  }
}

void UI_MenuBar::Start_UI_MenuBar() {
  Enable_MenuBar(true);
  OffBottomButtons();
  Highlight(button_MainHome);
}

void UI_MenuBar::OffBottomButtons() {
  for (int i = 0; Tab* tab = Tabs(i); ++i) {
    if (!tab->button) continue;
    tab->button->SetInteractable(true);
    RestAnimation(*tab);
  }
  LockBtns();
}

void UI_MenuBar::LockBtns() {
  const int level = PlayerLevel();
  for (int i = 0; Tab* tab = Tabs(i); ++i) {
    if (!tab->button) continue;
    // Only the look changes here: a locked button stays pressable so that PassesGate can answer
    // with the level message. A lockedUpTo of 2 looks locked at level 2 and open at level 3, which
    // matches PassesGate(3), so the two must be kept in step.
    const bool locked = tab != &button_MainHome && level <= tab->lockedUpTo;
    if (tab->lockIcon) tab->lockIcon->SetActive(locked);
    if (tab->button->image) tab->button->image->color = locked ? kLockedTint : platform::Color::White();
    if (tab->icon) tab->icon->color = locked ? kLockedIcon : platform::Color::White();
  }
}

void UI_MenuBar::Highlight(Tab& tab) {
  if (!tab.button) return;
  // A raised tab's button shows its disabled look: the lit tab, untinted (the builder sets it so).
  tab.button->SetInteractable(false);
  // Clears a lock tint, which would otherwise darken the raised look.
  if (Image* image = tab.button->image.Get()) image->color = platform::Color::White();
  // Stops whichever tab was raised before, so that one tab at most is in motion.
  for (int i = 0; Tab* other = Tabs(i); ++i) RestAnimation(*other);
  if (Animator* animation = tab.animation.Get(); animation && animation->HasState(kRaisedState)) {
    animation->SetEnabled(true);
    animation->Play(kRaisedState);
  }
}

void UI_MenuBar::RestAnimation(Tab& tab) {
  Animator* animation = tab.animation.Get();
  if (!animation) return;
  if (animation->CurrentClip()) animation->Sample(0);  // back to the first pose before it stops
  animation->SetEnabled(false);
}

void UI_MenuBar::Exit_MainHome() { OffBottomButtons(); }

bool UI_MenuBar::PassesGate(int level) {
  // A level that does not read counts as 0 and fails the gates of 2 and 3 used here.
  if (PlayerLevel() >= level) return true;
  if (lobby && lobby->uI_Popup) lobby->uI_Popup->EnableMessageLevel(level);
  return false;
}

bool UI_MenuBar::SwitchTo(const std::function<void()>& opener, Tab& tab) {
  // A screen nobody has built yet keeps the player where they are.
  if (!lobby || !opener) return false;
  // Hiding comes first, or DisableAllUI would close the screen just opened.
  lobby->DisableAllUI();
  opener();
  OffBottomButtons();
  Highlight(tab);
  return true;
}

void UI_MenuBar::ClickButton_MainHome() {
  ClickSound();
  if (lobby) {
    lobby->DisableAllUI();
    if (lobby->uI_MainHome) lobby->uI_MainHome->Start_UI_MainHome();
  }
  OffBottomButtons();
  Highlight(button_MainHome);
  lobby_tutorial::Call();
  // Back on the home page opens the exit pop-up, replacing what mail or the mission pop-up had
  // set.
  if (BackButton* back = MainManager::Instance().backButton.Get()) {
    back->SetActionBackButton(Bind(*this, &UI_MenuBar::ActionMenuBar));
  }
}

void UI_MenuBar::ClickButton_Shop() {
  if (!PassesGate(3)) return;
  ClickSound();
  // The tutorial hears of the press only if the shop did open.
  if (lobby && SwitchTo(lobby->startShop, button_Shop)) lobby_tutorial::Call();
}

void UI_MenuBar::ClickButton_TroopSetting() {
  if (!PassesGate(2)) return;
  if (lobby) SwitchTo(lobby->startTroopSetting, button_TroopSetting);
}

void UI_MenuBar::ClickButton_Dungeon() {
  if (!PassesGate(3)) return;
  ClickSound();
  if (lobby) SwitchTo(lobby->startDungeon, button_Dungeon);
}

void UI_MenuBar::ClickButton_RunePanel() {
  if (!PassesGate(3)) return;
  ClickSound();
  if (lobby && SwitchTo(lobby->startRunePanel, button_RunePanel)) lobby_tutorial::Call();
}

// Skips the level gate and the click sound as well, so the player's level does not matter.
void UI_MenuBar::OpenRunePanelTab() {
  if (lobby) SwitchTo(lobby->startRunePanel, button_RunePanel);
}

void UI_MenuBar::OpenShopTab() {
  if (lobby) SwitchTo(lobby->startShop, button_Shop);
}

// Reaches the shop without a level check and leaves the tabs as they are.
void UI_MenuBar::ClickButton_Gold() {
  ClickSound();
  if (!lobby || !lobby->startShop) return;
  lobby->DisableAllUI();
  lobby->startShop();
}

void UI_MenuBar::ClickButton_Settings() {
  ClickSound();
  if (lobby) LobbyScreens::Run(lobby->openSettings);
}

void UI_MenuBar::ClickButton_Chatting() {
  ClickSound();
  if (lobby) LobbyScreens::Run(lobby->openChatting);
}

void UI_MenuBar::ClickButton_Profile() {
  ClickSound();
  if (lobby) LobbyScreens::Run(lobby->openProfile);
  lobby_tutorial::Call();
}

void UI_MenuBar::ActionMenuBar() {
  if (lobby && lobby->uI_Popup) lobby->uI_Popup->EnableExitPopup();
}

void UI_MenuBar::SetVisible_HomeNotice(bool isOn) {
  if (notice_Home) notice_Home->SetActive(isOn);
}

}  // namespace ember
