#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "net/ReplyScreens.h"
#include "ui/lobby/heroes/TroopRules.h"

namespace ember {

class MyCharacter_Btn;

/// The troop screen: the attack team's three slots, the owned heroes outside it, the hero pop-up with its
/// upgrade and the put-in and take-out buttons, and the formation. It never changes the team itself: each
/// change is a request, and the screen is rebuilt from the user record that follows.
class UI_TroopSetting : public Behaviour<UI_TroopSetting>, public TroopSettingScreen {
public:
  /// One slot of the weapon page: the member and the weapon it fights with.
  struct TeamWeaponSlot {
    Ref<MyCharacter_Btn> hero;
    Ref<Object> weapon, emptyText;
    Ref<Image> weaponIcon;
    Ref<Label> weaponName, weaponInfo;
  };

  Ref<Object> all_TroopSettingPanel, Page_Team, Page_Fomation, Page_Weapon, NoticeText, popup_MyteamInfo;
  Ref<Button> Button_Team, Button_Fomation, Button_Employ, Button_Collection, Button_Weapon;
  std::vector<TeamWeaponSlot> content_MyTeamWeapon;
  // The collection of every hero.
  Ref<Object> Page_Collection, content_Collection, popup_Collection;
  Ref<MyCharacter_Btn> Button_CollectionChr;
  std::vector<Ref<MyCharacter_Btn>> myCharacter_Btns;
  Ref<Image> image_CollChr;
  Ref<Label> text_CollChrName, text_CollChrStat;
  Ref<ScrollView> skillScrollViewCollection;
  std::vector<Ref<Label>> text_CollectionMyChrSkillTextList;
  std::vector<Ref<MyCharacter_Btn>> teamSlots;
  std::vector<Ref<Object>> slotLocks;
  /// The locks on the collection and recruit tabs, shown below level 3.
  std::vector<Ref<Object>> tabLocks;
  Ref<Object> content_MyCharacter;
  Ref<MyCharacter_Btn> Button_Chr;
  Ref<Object> fomationChecker;
  std::vector<Ref<Object>> formationButtons;
  std::string tierFrames[4];
  troop::UpgradeCopies upgradeCopies;
  // The hero pop-up.
  Ref<Image> image_MyChr;
  Ref<Label> text_MyChrName, text_MyChrStat, currentLevelText, currentCharCountText, maxCharCountText;
  Ref<Button> button_Upgrade, button_On, button_Off;
  /// The two words on the put-in button: its own, and why it is closed when the team is full.
  Ref<Object> putInText, teamFullText;
  /// The upgrade button's words, and why it is closed when the copies are too few.
  Ref<Object> upgradeText, noCopiesText;
  Ref<Object> image_NextUpgradeInfo;
  Ref<ScrollView> skillScrollView;
  /// One label per level line, from level 2 on.
  std::vector<Ref<Label>> text_MyChrSkillTextList;

  std::vector<api::CharInfoData> teamList;
  std::vector<Ref<MyCharacter_Btn>> myCharacterBtnList;
  int maxTeamChar = 1;
  int selectedSeq = 0;
  std::function<void()> goHome;
  /// The recruit tab's page.
  std::function<void()> openEmploy;
  std::function<void(bool)> blockBars;

  void Init_UI_TroopSetting();
  void Enable_TroopSetting(bool isOn);
  void Start_UI_TroopSetting();
  void ActionEnable_TroopSetting();
  /// The back key leads home again, after a lobby message over the screen.
  void ActionTroopSetting();
  void ClickButton_Team();
  void ClickButton_Fomation();
  void ClickButton_Weapon();
  void OnClick_Employ() override;
  void ClickButton_Collection();
  void Init_Collection();
  void ResetCollection();
  /// 2 by number, 1 by name; the order is not kept.
  void Sort_CharDictionary(int sortMethod);
  void ClickButton_CollectionChr(MyCharacter_Btn& button);
  void ClickButton_CloseCollPopup();
  bool IsHaveChar(const std::string& chrNum) const;
  void ClickButton_SetFomation(int formation);
  void CheckFomation();
  void ClickButton_MyCharacter(MyCharacter_Btn& button);
  void ClickButton_TeamCharacter(MyCharacter_Btn& button);
  void ClickButton_On();
  void ClickButton_Off();
  void ClickButtonUpgrade();
  void CloseMyCharPopup();
  /// The level lines of a hero in the hero pop-up, those not reached yet in grey.
  void SetMyCharPopupSkill(const MyCharacter_Btn& myChar);
  /// The level lines of a hero in the collection's pop-up.
  void SetMyCollectionPopupSkill(const MyCharacter_Btn& myChar);

  void Set_My_Character() override;
  void OpenPanel_My_Team() override;
  void Set_Team_Weapon() override;
  void UpgradePopup() override;
  void ClearAttackTeamDPS() override;

private:
  void Fill(MyCharacter_Btn& button, const api::CharInfoData& record);
  void HideAllPages();
  void SendTeam(const char* action, const char* attackType);
  MyCharacter_Btn* Selected();
  void SetBack(std::function<void()> action);
};

}  // namespace ember
