/*
 * Runs the lobby: it loads the player's record into the shared DataContainer, shows gold and food,
 * wires the back key and starts battles. OnCreate fills the data, and OnFirstFrame then reads it
 * for the texts and hooks up the other managers. Each mode start first pushes the team's base
 * stats to the stat holder; the modes other than the mission then check food and team, and
 * EnterBattle stores the run before it loads the battle scene.
 */
#include "core/LevelMain.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/BattleRun.h"
#include "core/BackButton.h"
#include "core/MainManager.h"
#include "core/SceneLoadManager.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "data/BackupFile.h"
#include "data/ContentFiles.h"
#include "data/DataFileError.h"
#include "data/LanguageManager.h"
#include "data/PackedList.h"
#include "data/PreferenceKeys.h"
#include "data/TeamPassives.h"
#include "engine/Services.h"
#include "engine/scene/World.h"
#include "net/CallApiManager.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "ui/lobby/heroes/TroopRules.h"

namespace ember {

namespace {
constexpr int kInfiniteMap = 17, kCowMap = 18, kFirstStageMap = 6;
}

void LevelMain::OnCreate() {
  isDataContainerAPICharacterList = false;
  MainManager& mm = MainManager::Instance();
  // The managers are built here if they do not exist yet, since the code below dereferences
  // callApiManager and uiManager without a test.
  if (!mm.childChildMainManager) mm.InitMainManager();
  DataContainer& data = mm.dataContainer();
  // The reset comes before LoadUserData so that it cannot wipe the values loaded below.
  data.SpecialResetDataContainer();
  if (mm.holderDPS) mm.holderDPS->ClearAll();

  CallApiManager& api = *mm.callApiManager;
  // CallAPI takes no arguments, so the request is described in apiCallData before it is started.
  api.apiCallData.apiType = "SetRelicItemAction";
  api.apiCallData.actionType = "1";
  api.apiCallData.itemSeq = "0";
  api.apiCallData.senderName = "LoadMainScene";
  Start(api.CallAPI());

  mm.uiManager->Register(UIManager::Slot::Lobby, *this);
  if (const platform::Files* files = Services::Get().files) {
    try {
      popupTexts = ContentFiles(files->Assets()).Texts("lobby_popup.json");
    } catch (const DataFileError& error) {
      platform::Log::Error("{}", error.what());
    }
  }
  const api::UserInfoClass& user = mm.records().userInfo;
  // An unreadable record is logged and the lobby goes on; the hero list and attack team below are
  // set either way.
  try {
    data.LoadUserData(user.nickname, user.userLevel, user.goldPoint, user.meatPoint, user.meatMaxPoint, user.stage,
                      user.stageLevel);
  } catch (const PackedListError& error) {
    platform::Log::Warning("the player's record does not read: {}", error.what());
  }
  data.pocketCharacters = user.characterInfoList;
  SetAttackTeamFromRecord(data.pocketCharacters, data);
  isLoadCharacterInfoList = false;
}

void LevelMain::OnFirstFrame() {
  MainManager& mm = MainManager::Instance();
  platform::Preferences* store = Services::Get().preferences;
  if (store) {
    isClearMission1_1 = prefs::ReadFlag(*store, prefs::kClearMission1_1);
    isClearMission1_2 = prefs::ReadFlag(*store, prefs::kClearMission1_2);
    isClearMission1_3 = prefs::ReadFlag(*store, prefs::kClearMission1_3);
  }
  auto flag = [](bool value) { return value ? "True" : "False"; };
  platform::Log::Debug("미션 성공 여부 : 1_1{}1_2{}1_3{}", flag(isClearMission1_1), flag(isClearMission1_2),
                       flag(isClearMission1_3));
  mm.saveSpeedUpValue = 0;
  mm.bSelectedMissionClear = false;
  // Debug mode stops here: no music, no gold or food text, no back-key wiring and no check of the
  // hero table.
  if (debuggingTestState == DebuggingTest::Debuging) return;

  SoundManager::Instance().PlayMainBGM();
  mm.dataContainer().gameMode = GameMode::MissionMode;
  if (store) platform::Log::Debug("language {}", store->GetInt(prefs::kLanguage));
  ResetGold();
  ResetFood();
  // The player's own copy of the account id; the log never sees it.
  const platform::Files* files = Services::Get().files;
  if (store && files) BackupFile::Write(files->Data(), store->GetString(prefs::kUuid));
  if (TutorialScreen* tutorial = mm.uiManager->Tutorial(); tutorial && !tutorial->TutoClear()) {
    tutorial->TutorialCall();
  }
  RepairTutorial();
  if (Ref<BackButton>& back = mm.backButton) {
    // Reset first, because it empties the slot that SetActionBackButton fills below.
    back->ResetBackButton();
    back->isBack = true;
    auto quitQuestion = [lobby = Ref<LevelMain>(this)] { lobby->EnableExitPopup(); };
    back->exitQuestion = quitQuestion;
    // The screen is looked up on each call, not captured; with no tutorial screen the answer is
    // no.
    back->tutorialRunning = [] {
      TutorialScreen* tutorial = MainManager::Instance().uiManager->Tutorial();
      return tutorial && !tutorial->TutoClear();
    };
    back->SetActionBackButton(quitQuestion);
  }
  YesTouch();
  // The hero table may have come in before the lobby was there to hear it.
  if (!mm.dataContainer().characterInfoList.empty()) isDataContainerAPICharacterList = true;
}

void LevelMain::RepairTutorial() {
  platform::Preferences* store = Services::Get().preferences;
  if (!store) return;
  const int progress = store->GetInt(prefs::kTutorialProgress);
  const int content = store->GetInt(prefs::kTutorialContent);
  // Content steps 3 to 5 of progress 3 go back to step 1: a stored progress 3, content 4 becomes
  // progress 3, content 1. Other pairs are left alone, and the log below shows the values read
  // before the change.
  if ((content == 3 || content == 4 || content == 5) && progress == 3) {
    store->SetInt(prefs::kTutorialProgress, 3);
    store->SetInt(prefs::kTutorialContent, 1);
    if (TutorialScreen* tutorial = MainManager::Instance().uiManager->Tutorial()) tutorial->Tuto_StageClear();
  }
  platform::Log::Debug("Test : currentTutoProgress = {},  currentTutoContentNum = {}", progress, content);
}

void LevelMain::OnFrame() {
  // The flag is used up here, so the profile is refreshed once for each time it is raised, not
  // every frame.
  if (!isDataContainerAPICharacterList) return;
  isDataContainerAPICharacterList = false;
  MainManager& mm = MainManager::Instance();
  DataContainer& data = mm.dataContainer();
  const std::string& picture = mm.records().userInfo.representChar;
  // A picture the hero table does not know keeps the old one.
  if (!packed::IsInt(picture)) return;
  data.userProfileCharIdx = packed::Int(picture);
  // An unknown hero number has still updated the index above; only the picture stays as it was.
  if (const CharacterInfo* hero = data.FindCharacterInfo(picture)) data.userProfileImage = hero->chrSprite;
}

void LevelMain::OnStep() {
  if (!MainManager::Instance().dataContainer().characterInfoList.empty()) isLoadCharacterInfoList = true;
}

std::string LevelMain::GoldText(int gold) {
  // Widened before negating, because the lowest int has no positive int counterpart.
  std::string digits = std::to_string(gold < 0 ? -static_cast<long long>(gold) : gold);
  // Works from the right so that an insertion does not shift the places still to come: 1234567
  // gets a comma at 4, then at 1, giving 1,234,567.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
  return gold < 0 ? "-" + digits : digits;
}

void LevelMain::ResetGold() { goldText = GoldText(MainManager::Instance().dataContainer().userGold); }

void LevelMain::ResetFood() {
  const DataContainer& data = MainManager::Instance().dataContainer();
  foodText = fmt::format("{}/{}", data.userFood, data.userFoodMax);
}

void LevelMain::SetAllLanguage() {
  if (Ref<LanguageManager>& manager = MainManager::Instance().languageManager) manager->ChangeLanguage();
}

void LevelMain::QuitApplication() {
  platform::Log::Debug("Application quit");
  GetWorld().RequestQuit();
}

void LevelMain::NoTouch() {
  if (noTouch) noTouch->SetActive(true);
}

void LevelMain::YesTouch() {
  if (noTouch) noTouch->SetActive(false);
}

void LevelMain::ShowPopup(const std::string& message) {
  popupMessage = message;
  popupShown = true;
  if (Ref<BackButton>& back = MainManager::Instance().backButton) {
    // Takes over the lobby's general back-key slot, so a press that reaches it closes the popup
    // instead of asking to quit.
    back->SetActionBackButton([lobby = Ref<LevelMain>(this)] { lobby->popupShown = false; });
  }
}

const CharacterInfo* LevelMain::GetTeamInfo(const std::string& objName) const {
  for (const CharacterInfo& hero : MainManager::Instance().dataContainer().characterInfoList) {
    if (hero.objName == objName) return &hero;
  }
  return nullptr;
}

void LevelMain::CharacterTroopSettingDPS() {
  MainManager& mm = MainManager::Instance();
  TeamPassives* team = mm.holderDPS;
  int slot = 0;
  for (const api::CharInfoData& owned : mm.dataContainer().pocketCharacters) {
    if (!owned.charAttackType.starts_with('1')) continue;
    // Hero names count from 0 and charType from 1, so charType 3 looks up hero_2.
    const CharacterInfo* hero = GetTeamInfo(fmt::format("hero_{}", owned.charType - 1));
    // A hero the table lacks leaves its slot empty; the next member takes the next slot all the same.
    if (hero && team) {
      try {
        // All three stats are parsed before the slot is cleared, so an unreadable one leaves the
        // slot's earlier stats in place.
        const float attack = packed::Float(hero->stat_Attack), defense = packed::Float(hero->stat_Defense);
        const float life = packed::Float(hero->stat_Life);
        team->ClearCharacterPassives(slot);
        team->SetApplyCharacterDPS(slot, attack, defense, life);
      } catch (const PackedListError& error) {
        platform::Log::Warning("hero {} has unreadable stats: {}", hero->chrNum, error.what());
      }
    }
    ++slot;
  }
}

void LevelMain::SetAttackTeamFromRecord(const std::vector<api::CharInfoData>& owned, DataContainer& data) {
  // The troop screen's rule, so that the lobby starts with the team that screen shows.
  const std::vector<api::CharInfoData> team = troop::TeamOf(owned);
  // Always three entries: a shorter team leaves empty names at the end, and CanStartRun reads an
  // empty first name as no team.
  std::vector<std::string> names(3), levels(3);
  for (size_t i = 0; i < std::min<size_t>(team.size(), 3); ++i) {
    names[i] = fmt::format("hero_{}", team[i].charType - 1);
    levels[i] = team[i].charLevel;
  }
  data.SetAttackTeam(names, levels);
}

// Food is tested first, so a player short of both sees only message 2. Nothing is deducted here.
bool LevelMain::CanStartRun() {
  const DataContainer& data = MainManager::Instance().dataContainer();
  if (data.userFood < 1) {
    ShowPopupMessage(2);
    return false;
  }
  if (data.GetAttackTeam()[0].empty()) {
    ShowPopupMessage(3);
    return false;
  }
  return true;
}

void LevelMain::EnterBattle(int mapScene) {
  MainManager& mm = MainManager::Instance();
  TutorialScreen* tutorial = mm.uiManager->Tutorial();
  // The run is captured before the scene load is requested. Without a tutorial screen the tutorial
  // counts as cleared, with progress 0.
  BattleRun::Current() = BattleRun::FromLobby(mm.dataContainer(), mm.saveSpeedUpValue,
                                              !tutorial || tutorial->TutoClear(), tutorial ? tutorial->Progress() : 0);
  SceneLoadManager& loader = *mm.sceneLoadManager;
  loader.LoadScene(SceneLoadManager::kBattle);
  if (mapScene > 0) loader.AddScene(mapScene);
}

void LevelMain::StartMissoin() {
  CharacterTroopSettingDPS();
  const int stage = MainManager::Instance().dataContainer().selectedStage;
  // Stage 1 maps to scene 6 and stage 10 to scene 15; any other stage passes 0, and EnterBattle
  // then adds no map scene.
  EnterBattle(stage >= 1 && stage <= 10 ? kFirstStageMap - 1 + stage : 0);
}

void LevelMain::StartInfiniteMode() {
  CharacterTroopSettingDPS();
  if (CanStartRun()) EnterBattle(kInfiniteMap);
}

void LevelMain::StartPvpMode() {
  CharacterTroopSettingDPS();
  // Uses the same map scene as the infinite mode.
  if (CanStartRun()) EnterBattle(kInfiniteMap);
}

void LevelMain::StartCowMode() {
  CharacterTroopSettingDPS();
  if (CanStartRun()) EnterBattle(kCowMap);
}

}  // namespace ember
