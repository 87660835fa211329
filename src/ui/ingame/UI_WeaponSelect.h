#pragma once
#include <string>
#include <vector>

#include "battle/LevelUpScreens.h"
#include "engine/scene/World.h"
#include "ui/ingame/AcquiredStrip.h"

namespace ember {

class IngameHost;
class Level;
class UI_Ingame;
class UI_Pause;
class UpgradeButton;

/// The level-up choice: the battle stops and up to three cards are offered; a card's press applies it and the
/// battle runs on. One redraw per level-up is offered for a rewarded ad, and after a cleared stage an ad that
/// speeds the battle up by half a step. It is also the level's window on the other screens: the experience
/// bar and level of the head-up display, and the acquired strips that it shares with the pause screen.
class UI_WeaponSelect : public Behaviour<UI_WeaponSelect>, public LevelUpScreens {
public:
  static constexpr int kRedrawAd = 9999, kSpeedUpAd = 3251;
  static constexpr float kSpeedUpStep = 0.5f;

  Ref<Object> all_WeaponSelect, IgnorePanel, text_Explanation, button_Refresh, button_Refresh_ad, ItemPopUp,
      buttonSpeedx0_5;
  Ref<Level> level;
  std::vector<Ref<UpgradeButton>> upgradeButtons;
  AcquiredStrip weapons, items;
  std::string btn_Blue = "card_blue", btn_Green = "card_green", btn_Yellow = "card_gold", btn_Purple = "card_purple";
  Ref<IngameHost> host;
  Ref<UI_Ingame> uI_Ingame;
  Ref<UI_Pause> uI_Pause;

  void Init_UI_WeaponSelect();
  void OnFirstFrame() override;
  void Enable_WeaponSelect(bool isOn);
  bool IsOpen() const;
  void OpenPanel(const std::vector<CardPtr>& upgradeDatas);
  void Clean();
  void HideButtons();
  void Upgrade(int pressedButtonID);
  void ClickButton_Bar1() { ChooseCard(0); }
  void ClickButton_Bar2() { ChooseCard(1); }
  void ClickButton_Bar3() { ChooseCard(2); }
  void Refresh();
  void ClickButton_Refresh();
  void ClickButton_RefreshAD();
  void ClickButton_SpeedUp();
  void SpeedUpAD();

  /// The frame of a card: gold for the filler, blue for a weapon, green for an item, purple at level 8.
  std::string CardFrame(const UpgradeData& card) const;

  // What the level shows.
  void ShowExperience(int experience, int threshold) override;
  void ShowLevel(int level) override;
  void OpenOffer(const std::vector<CardPtr>& offer) override { OpenPanel(offer); }
  void ShowWeaponSlot(int slot, const UpgradeData& card) override;
  void ShowItemSlot(int slot, const UpgradeData& card) override;
  void ShowWeaponLevel(int slot, int level) override;
  void ShowItemLevel(int slot, int level) override;

private:
  void ChooseCard(int index);
  void Click();
};

}  // namespace ember
