/*
 * Runs the level-up choice from offer to applied card. OpenPanel stops the battle through the host
 * and fills the buttons; a press goes through ChooseCard to Upgrade, which hands the button's
 * index to the level and closes the panel. Refresh swaps the offer while the panel stays open. The
 * Show methods at the end forward the level's progress to the head-up display and keep this
 * screen's strips and the pause screen's the same.
 */
#include "ui/ingame/UI_WeaponSelect.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "battle/Level.h"
#include "platform/Log.h"
#include "ui/ingame/IngameHost.h"
#include "ui/ingame/UI_Ingame.h"
#include "ui/ingame/UI_Pause.h"
#include "ui/ingame/UpgradeButton.h"

namespace ember {
namespace {
// The level at which a card gets the purple frame.
constexpr int kTopLevel = 8;
/// The tutorial's step that waits for the first card.
constexpr int kTutorialCardStep = 3;

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

// Closing the panel also calls ResumeBattle when the host is already set.
void UI_WeaponSelect::Init_UI_WeaponSelect() {
  Enable_WeaponSelect(false);
  weapons.HideIcons();
  items.HideIcons();
}

void UI_WeaponSelect::OnFirstFrame() {
  weapons.HideLevels();
  items.HideLevels();
  Show(buttonSpeedx0_5, host && host->SelectedMissionCleared());
}

// Both refresh controls are reset here: each opening offers the ad redraw again, while the plain
// refresh button and the explanation stay hidden either way.
void UI_WeaponSelect::Enable_WeaponSelect(bool isOn) {
  if (host) {
    if (isOn) {
      host->PauseBattle();
    } else {
      host->ResumeBattle();
    }
  }
  Show(all_WeaponSelect, isOn);
  Show(IgnorePanel, isOn);
  Show(button_Refresh_ad, isOn);
  Show(ItemPopUp, isOn);
  Show(text_Explanation, false);
  Show(button_Refresh, false);
}

bool UI_WeaponSelect::IsOpen() const { return all_WeaponSelect && all_WeaponSelect->ActiveSelf(); }

// The order decides: a weapon at level 8 is purple, not blue, and the gold card is caught before
// the weapon test, which would otherwise make it blue or green.
std::string UI_WeaponSelect::CardFrame(const UpgradeData& card) const {
  if (card.upgradeLevel == kTopLevel) return btn_Purple;
  if (card.upgradeType == UpgradeType::Gold) return btn_Yellow;
  return card.isWeapon ? btn_Blue : btn_Green;
}

void UI_WeaponSelect::OpenPanel(const std::vector<CardPtr>& upgradeDatas) {
  // A stopped battle with no card to press could never go on.
  if (std::none_of(upgradeDatas.begin(), upgradeDatas.end(), [](const CardPtr& card) { return bool(card); })) {
    platform::Log::Warning("UI_WeaponSelect: an offer without cards, not shown");
    return;
  }
  // The old texts and buttons go first, so a shorter offer leaves no card of the previous one on
  // show.
  Clean();
  Enable_WeaponSelect(true);
  if (host) host->PlaySound(IngameHost::Sound::LevelUp);
  HideButtons();
  for (size_t i = 0; i < upgradeDatas.size() && i < upgradeButtons.size(); ++i) {
    // A missing card leaves its button hidden but keeps its place, so the button's index stays the
    // card's index in the offer: with cards at 0 and 2 only, the third button still sends 2.
    if (!upgradeDatas[i] || !upgradeButtons[i]) continue;
    UpgradeButton& button = *upgradeButtons[i];
    if (button.background) button.background->sprite = CardFrame(*upgradeDatas[i]);
    button.Owner().SetActive(true);
    button.Set(*upgradeDatas[i]);
  }
}

void UI_WeaponSelect::Clean() {
  for (Ref<UpgradeButton>& button : upgradeButtons)
    if (button) button->Clean();
}

void UI_WeaponSelect::HideButtons() {
  for (Ref<UpgradeButton>& button : upgradeButtons)
    if (button) button->Owner().SetActive(false);
}

// Falls back to the level beside the game manager when none is linked; with neither, the panel
// still closes so the battle can go on.
void UI_WeaponSelect::Upgrade(int pressedButtonID) {
  Level* chosen = level.Get();
  if (!chosen && GameManager::instance) chosen = GameManager::instance->Owner().Get<Level>();
  if (chosen) chosen->Upgrade(pressedButtonID);
  Enable_WeaponSelect(false);
}

void UI_WeaponSelect::ChooseCard(int index) {
  Click();
  // The buttons are hidden before the card is applied, so none is left to press meanwhile.
  HideButtons();
  Enable_WeaponSelect(false);
  Upgrade(index);
  if (host && host->TutorialStep() == kTutorialCardStep) host->TutorialCall();
}

void UI_WeaponSelect::Refresh() {
  if (level) OpenPanel(level->RedrawOffer());
  // Must follow OpenPanel, which shows the ad button again; this order keeps it to one redraw per
  // level-up.
  Show(button_Refresh_ad, false);
}

void UI_WeaponSelect::ClickButton_Refresh() {
  Click();
  Refresh();
}

void UI_WeaponSelect::ClickButton_RefreshAD() {
  Click();
  // The redraw waits for the host to run this callback; the press alone changes no card.
  if (host) host->ShowRewardedAd(kRedrawAd, [screen = Ref<UI_WeaponSelect>(*this)] { screen->Refresh(); });
}

void UI_WeaponSelect::ClickButton_SpeedUp() {
  Click();
  if (host) host->ShowRewardedAd(kSpeedUpAd, [screen = Ref<UI_WeaponSelect>(*this)] { screen->SpeedUpAD(); });
}

void UI_WeaponSelect::SpeedUpAD() {
  if (host) host->AddBattleSpeed(kSpeedUpStep);
  // Hidden once the step is added, and only the first frame shows it, so the speed-up is offered
  // once.
  Show(buttonSpeedx0_5, false);
}

void UI_WeaponSelect::Click() {
  if (host) host->PlaySound(IngameHost::Sound::Click);
}

void UI_WeaponSelect::ShowExperience(int experience, int threshold) {
  if (uI_Ingame) uI_Ingame->UpdateExperienceSlider(experience, threshold);
}

void UI_WeaponSelect::ShowLevel(int newLevel) {
  if (uI_Ingame) uI_Ingame->SetLevelText(newLevel);
}

// The slot is written to both strips, because the pause screen does not fill its own.
void UI_WeaponSelect::ShowWeaponSlot(int slot, const UpgradeData& card) {
  weapons.ShowIcon(slot, card.icon);
  if (uI_Pause) uI_Pause->weapons.ShowIcon(slot, card.icon);
}

void UI_WeaponSelect::ShowItemSlot(int slot, const UpgradeData& card) {
  items.ShowIcon(slot, card.icon);
  if (uI_Pause) uI_Pause->items.ShowIcon(slot, card.icon);
}

void UI_WeaponSelect::ShowWeaponLevel(int slot, int newLevel) {
  weapons.ShowLevel(slot, newLevel);
  if (uI_Pause) uI_Pause->weapons.ShowLevel(slot, newLevel);
}

void UI_WeaponSelect::ShowItemLevel(int slot, int newLevel) {
  items.ShowLevel(slot, newLevel);
  if (uI_Pause) uI_Pause->items.ShowLevel(slot, newLevel);
}

}  // namespace ember
