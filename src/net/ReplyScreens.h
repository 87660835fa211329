#pragma once

#include <string>
#include <vector>

#include "data/UmulData.h"
#include "net/ReplyRecords.h"

namespace ember {

class DataContainer;

// What the reply handlers ask of the screens and managers they refresh. Each screen implements its part; a
// screen that the current scene lacks is simply not there (the directory gives nullptr) and its step is skipped.

/// The root's pop-ups and the title, which carry the start-up.
class StartupScreens {
public:
  virtual ~StartupScreens() = default;
  virtual void ShowSpinner(bool shown) = 0;
  /// The fatal pop-up: its only way on is to quit.
  virtual void ErrorPopup(int code) = 0;
  virtual void ShowUpdatePopup(const std::string& lastVersion, const std::string& appVersion) = 0;
  virtual void HideUpdatePopup() = 0;
  virtual void ShowMaintenancePopup() = 0;
  /// The login chain and the tables after it are done: the title loads the lobby or the intro run.
  virtual void LangCheck() = 0;
};

/// The lobby controller.
class LobbyHooks {
public:
  virtual ~LobbyHooks() = default;
  virtual void ResetGold() {}
  virtual void ResetFood() {}
  virtual void ShowPopupMessage(int) {}
  virtual void YesTouch() {}
  /// The hero table has been read; the lobby then picks the profile picture and the hero perks.
  virtual void HeroTableArrived() {}
};

class ShopScreen {
public:
  virtual ~ShopScreen() = default;
  virtual void RefreshPackageBtn() {}
  virtual void RebuildCharacterList() {}
};

class TroopSettingScreen {
public:
  virtual ~TroopSettingScreen() = default;
  virtual void Set_My_Character() {}
  virtual void OpenPanel_My_Team() {}
  virtual void Set_Team_Weapon() {}
  virtual void UpgradePopup() {}
  virtual void OnClick_Employ() {}
  virtual void ClearAttackTeamDPS() {}
};

class EmployScreen {
public:
  virtual ~EmployScreen() = default;
  virtual void StartFirstFaze(const api::CharGambleResult&) {}
  virtual void StartSecondFaze(const api::CharGambleResult&) {}
  virtual void AfterBuy() {}
  virtual void ShowTicketCount(const std::string&) {}
};

class PurchaseScreen {
public:
  virtual ~PurchaseScreen() = default;
  virtual void PurchaseCharacter() {}
};

class TutorialScreen {
public:
  virtual ~TutorialScreen() = default;
  virtual void TutorialCall() {}
  virtual void SetNicknameChangeCode(int) {}
  /// The stage step repaired at the lobby's start.
  virtual void Tuto_StageClear() {}
  virtual bool TutoClear() const { return true; }
  /// The step the tutorial stands at now (the stored one may lag behind it).
  virtual int Progress() const { return 0; }
  /// The achievement list knows which steps the server has seen done.
  virtual void SetProgress(int) {}
};

class ProfileScreen {
public:
  virtual ~ProfileScreen() = default;
  virtual void ChangeNickname() {}
  /// The server refused the new nickname: the old one comes back.
  virtual void NicknameRefused() {}
  virtual void RefreshProfileImage() {}
};

/// The mail box and its detail pop-up.
class MailScreen {
public:
  virtual ~MailScreen() = default;
  virtual bool ShowsNews() const { return false; }
  virtual void RefreshMailList() {}
  virtual void RefreshNewsList() {}
  /// The mail open in the detail pop-up, or nullptr.
  virtual api::MailListInfo* CurrentMail() { return nullptr; }
  virtual void ClearCurrentMail() {}
  virtual void RefreshMailDetail(const api::MailListInfo&) {}
  virtual void CloseMailDetail() {}
};

class RankingScreen {
public:
  virtual ~RankingScreen() = default;
  virtual void CreateRankPool_RankStage() {}
  virtual void CreateRankPool_RankInfinity() {}
  virtual void Reset_RanktoStage() {}
  /// The other player's pop-up.
  virtual void ShowTargetUser() {}
  virtual void BlockProcessDone() {}
};

class SettingsScreen {
public:
  virtual ~SettingsScreen() = default;
  virtual void ShowSaveCode(const std::string&) {}
  /// A saved game loaded (or not): the load pop-up says which.
  virtual void ShowLoadResult(bool loaded) { (void)loaded; }
};

class EventPopup {
public:
  virtual ~EventPopup() = default;
  virtual void EnableEventMessageGoods() {}
};

class AchieveScreen {
public:
  virtual ~AchieveScreen() = default;
  /// Opens on the tutorial tab at the lobby's start.
  virtual void StartOnTutorialTab() {}
  virtual void Reset_UI_AchivePanel() {}
  virtual void Call_QuestApi() {}
};

/// The relic screen: its collection of relic buttons and its equip slots.
class RelicScreen {
public:
  virtual ~RelicScreen() = default;
  virtual void ClearEquipSlots() {}
  /// First relic list of a lobby: builds the collection from the relic table.
  virtual void BuildCollection() {}
  /// Puts the owned relics on their buttons and the equipped ones into the slots.
  virtual void ShowOwnedRelics(const api::TotalUmulInfo&) {}
  virtual void RefreshView() {}
  /// Renames the designers' relic records from the relic table; `full` also rewrites stat, tier and value.
  virtual void RefreshMostRelics(bool full) { (void)full; }
  virtual std::vector<RelicSlot> EquipSlots() const { return {}; }
  /// The drawn relic; `copy` when the player owned it already, so that the draw gave a spare copy.
  virtual void ShowDrawResult(const std::string& code, bool copy) { (void)code, (void)copy; }
  virtual void ReselectRelic() {}
  /// A refused request: the picks made for it are cleared.
  virtual void ClearPickFlags() {}
};

/// The rune tree.
class RuneScreen {
public:
  virtual ~RuneScreen() = default;
  virtual bool IsRuneSet() const { return false; }
  virtual int SelectedRuneKey() const { return 0; }
  virtual void ShowPoints(int) {}
  virtual void AfterEnableRune() {}
  /// The server refused the activation the screen had already counted.
  virtual void ActivationRefused() {}
  /// Builds the pages once per lobby and marks each activated rune by its floor and key.
  virtual void BuildPages(const DataContainer&) {}
  virtual int BackgroundFloor() const { return 0; }
  virtual void BackgroundUp() {}
};

/// The battle, which goes back to the lobby once the result is in.
class BattleHooks {
public:
  virtual ~BattleHooks() = default;
  virtual void ReturnToLobby() {}
};

/// Finds the screens of the current scene.
class ScreenDirectory {
public:
  virtual ~ScreenDirectory() = default;
  virtual LobbyHooks* Lobby() { return nullptr; }
  virtual ShopScreen* Shop() { return nullptr; }
  virtual TroopSettingScreen* TroopSetting() { return nullptr; }
  virtual EmployScreen* Employ() { return nullptr; }
  virtual PurchaseScreen* Purchase() { return nullptr; }
  virtual TutorialScreen* Tutorial() { return nullptr; }
  virtual ProfileScreen* Profile() { return nullptr; }
  virtual MailScreen* Mail() { return nullptr; }
  virtual RankingScreen* Ranking() { return nullptr; }
  virtual SettingsScreen* Settings() { return nullptr; }
  virtual EventPopup* Event() { return nullptr; }
  virtual AchieveScreen* Achieve() { return nullptr; }
  virtual RelicScreen* Relic() { return nullptr; }
  virtual RuneScreen* Rune() { return nullptr; }
  virtual BattleHooks* Battle() { return nullptr; }
  /// The hero perk holder re-reads the hero table.
  virtual void HeroTableRead() {}
};

}  // namespace ember
