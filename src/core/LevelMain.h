#pragma once

#include <string>
#include <vector>

#include "data/GameRecords.h"
#include "data/LanguageData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "net/ReplyRecords.h"
#include "net/ReplyScreens.h"

namespace ember {

class DataContainer;
class MainManager;

/// The lobby scene's controller: when the lobby loads it asks for the relics (which chain the quests and runes),
/// copies the player's record into the data container and arms the lobby; while it runs it keeps the gold and
/// food texts fresh and offers the lobby pop-up and the input blocker; and it is the one way from the lobby into
/// a battle.
class LevelMain : public Behaviour<LevelMain>, public LobbyHooks {
public:
  enum class DebuggingTest { NonDebugging = 0, Debuging = 1 };

  Ref<Object> noTouch;
  bool isClearMission1_1 = false, isClearMission1_2 = false, isClearMission1_3 = false;
  DebuggingTest debuggingTestState = DebuggingTest::NonDebugging;
  bool isDataContainerAPICharacterList = false;
  bool isLoadCharacterInfoList = false;
  /// The lobby pop-up's texts, and what it shows.
  LanguageData popupTexts;
  bool popupShown = false;
  std::string popupMessage;
  /// The menu bar's gold and the home screen's food, as shown.
  std::string goldText;
  std::string foodText;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnStep() override;

  // What the replies ask of the lobby.
  void ResetGold() override;
  void ResetFood() override;
  void ShowPopupMessage(int number) override { ShowPopup(GetPopupMessage(number)); }
  void YesTouch() override;
  void HeroTableArrived() override { isDataContainerAPICharacterList = true; }

  /// Rewrites every text in the language just chosen.
  void SetAllLanguage();
  void NoTouch();
  /// The lobby pop-up's quit question.
  void EnableExitPopup() { ShowPopupMessage(kQuitQuestion); }
  void QuitApplication();
  static constexpr int kQuitQuestion = 4;
  const std::string& GetPopupMessage(int i) const { return popupTexts.GetText(i); }
  void ShowPopup(const std::string& message);
  const CharacterInfo* GetTeamInfo(const std::string& objName) const;

  /// Gives the team's stat slots the base stats of the attack team's heroes, in the owned list's order.
  void CharacterTroopSettingDPS();
  void StartMissoin();
  void StartInfiniteMode();
  void StartPvpMode();
  void StartCowMode();

  /// The attack team as the player's record has it: the owned heroes whose attack type starts with "1", in
  /// the order they joined (`updateTime`), at positions 0 to 2 with their levels; free positions stay empty.
  static void SetAttackTeamFromRecord(const std::vector<api::CharInfoData>& owned, DataContainer& data);

  /// 12900 reads "12,900".
  static std::string GoldText(int gold);

private:
  /// The food and team checks of the modes other than missions; false shows the lobby message.
  bool CanStartRun();
  /// Hands the run to the battle and loads the battle scene with the mode's map (none for 0).
  void EnterBattle(int mapScene);
  void RepairTutorial();
};

}  // namespace ember
