/*
 * Answers the battle screens' requests by looking up the manager concerned at each call and
 * passing the request on. The battle and the root object are not kept here, so when either is
 * absent a query gives a neutral value such as false, 0 or an empty string, and a command does
 * nothing or takes a fallback. OnCreate registers this object with the UI manager and OnFirstFrame
 * then readies the screens. The tutorial queries read the scene's tutorial, or BattleRun's saved
 * values while there is none.
 */
#include "ui/ingame/BattleScreensHost.h"

#include "battle/BattleRun.h"
#include "battle/EnemyWaves.h"
#include "battle/LevelMainGame.h"
#include "battle/PauseManager.h"
#include "battle/StageEventManager.h"
#include "battle/StageTime.h"
#include "core/BackButton.h"
#include "core/MainManager.h"
#include "core/RewardedAdManager.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "data/ContentFiles.h"
#include "data/DataContainer.h"
#include "data/DataFileError.h"
#include "engine/Services.h"
#include "net/CallApiManager.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "ui/ingame/UI_GameResult.h"
#include "ui/ingame/UI_Ingame.h"
#include "ui/ingame/UI_Pause.h"
#include "ui/ingame/UI_SettingMainGame.h"
#include "ui/ingame/UI_WeaponSelect.h"
#include "ui/tutorial/UI_Tutorial.h"

namespace ember {
namespace {
// Exists is asked before Instance, so that callers get a null they can test when a battle scene
// runs without the root object.
MainManager* Root() { return MainManager::Exists() ? &MainManager::Instance() : nullptr; }
PauseManager* Pauser() {
  LevelMainGame* battle = LevelMainGame::Current();
  return battle ? battle->pauseManager.Get() : nullptr;
}
}  // namespace

LevelMainGame* BattleScreensHost::Battle() { return LevelMainGame::Current(); }

// When the table can't be read, the error is logged and the battle goes on: the assignment never
// happens, so texts keeps what it held before.
void BattleScreensHost::LoadTexts() {
  const platform::Files* files = Services::Get().files;
  if (!files) return;
  try {
    texts = ContentFiles(files->Assets()).Texts("ingame.json");
  } catch (const DataFileError& error) {
    platform::Log::Error("{}", error.what());
  }
}

void BattleScreensHost::OnCreate() {
  // The table may already have been loaded for the builders; an empty lang shows that it has not,
  // and only then is it read here.
  if (texts.lang.empty()) LoadTexts();
  if (MainManager* root = Root())
    if (root->uiManager) root->uiManager->Register(UIManager::Slot::Battle, *this);
}

// Each reference is tested on its own, so a scene that links only some of the screens still
// readies those.
void BattleScreensHost::OnFirstFrame() {
  // What the battle controller readies at the battle's start.
  if (uI_Ingame) uI_Ingame->Init_UI_Ingame();
  if (uI_WeaponSelect) uI_WeaponSelect->Init_UI_WeaponSelect();
  if (uI_Pause) uI_Pause->Init_UI_Pause();
  if (uI_SettingMainGame) uI_SettingMainGame->Init_UI_SettingMainGame();
  if (uI_GameResult) uI_GameResult->Init_UI_GameResult();
  // The back key leaves the battle alone while cards or the result cover it.
  MainManager* root = Root();
  if (root && root->backButton) {
    // The function holds its own copies of the two references and asks the screens at each call,
    // so the answer follows what is open at that moment. A screen that is not linked counts as
    // closed.
    root->backButton->battleCovered = [select = uI_WeaponSelect, result = uI_GameResult] {
      return (select && select->IsOpen()) || (result && result->IsOpen());
    };
  }
}

void BattleScreensHost::PlaySound(Sound sound) {
  SoundManager& sounds = SoundManager::Instance();
  switch (sound) {
    case Sound::Click: sounds.Instance_ClickSound(); break;
    case Sound::LevelUp: sounds.PlayEffectSound(sounds.levelupSound); break;
    case Sound::BossAppear: sounds.PlayEffectSound(sounds.boss_AppearSound); break;
    case Sound::GameOver: sounds.PlayEffectSound(sounds.gameoverSound); break;
  }
}

void BattleScreensHost::StopMusic() { SoundManager::Instance().StopBGM(); }

void BattleScreensHost::SetMusicOn(bool on) {
  if (on) {
    SoundManager::Instance().PlayMuteBGM2();
  } else {
    SoundManager::Instance().MuteBGM2();
  }
}

void BattleScreensHost::SetEffectsOn(bool on) {
  if (on) {
    SoundManager::Instance().PlayMuteEffect();
  } else {
    SoundManager::Instance().MuteEffect();
  }
}

int BattleScreensHost::Language() const { return CurrentLanguage(); }
int BattleScreensHost::GameMode() const { return BattleRun::Current().gameMode; }

void BattleScreensHost::PauseBattle() {
  if (PauseManager* pause = Pauser()) pause->PauseGame();
}

void BattleScreensHost::ResumeBattle() {
  if (PauseManager* pause = Pauser()) pause->UnPauseGame();
}

// Steps add up: from a debugingSpeed of 1, two calls with 0.5 leave 2. The battle is not resumed
// here, unlike in SetTestSpeed, so a screen can take the offer while the battle stays paused.
void BattleScreensHost::AddBattleSpeed(float step) {
  if (PauseManager* pause = Pauser()) {
    pause->isdebugingModeSpeed = true;
    pause->debugingSpeed += step;
  }
}

void BattleScreensHost::SetTestSpeed(float speed) {
  PauseManager* pause = Pauser();
  if (!pause) return;
  // A speed of 2 raises the flag and stores 2; a speed of 1 only lowers the flag and leaves
  // debugingSpeed at its last value. A later AddBattleSpeed therefore counts on from that value,
  // not from 1.
  pause->isdebugingModeSpeed = speed != 1;
  if (speed != 1) pause->debugingSpeed = speed;
  // Resuming comes last, so that the flag and the speed are already in place when the pause
  // manager restarts the battle.
  pause->UnPauseGame();
}

bool BattleScreensHost::IsBattleWon() const { return Battle() && Battle()->isWin; }
int BattleScreensHost::CoinCount() const { return Battle() ? Battle()->coinCount : 0; }

// The time sits three links away: battle, event manager, stage time. A gap at any of them gives 0.
float BattleScreensHost::InfiniteTime() const {
  LevelMainGame* battle = Battle();
  StageEventManager* events = battle ? battle->stageEventManager.Get() : nullptr;
  return events && events->stageTime ? events->stageTime->infiniteTime : 0;
}

std::string BattleScreensHost::StageDataName() const {
  LevelMainGame* battle = Battle();
  EnemyWaves* waves = battle ? battle->enemiesManager.Get() : nullptr;
  return waves && waves->stageData ? waves->stageData->name : std::string();
}

bool BattleScreensHost::SelectedMissionCleared() const {
  MainManager* root = Root();
  return root && root->bSelectedMissionClear;
}

void BattleScreensHost::ReturnToLobby() {
  if (LevelMainGame* battle = Battle()) battle->LoadLobby();
}

// The flag is raised before the battle resumes, so it is already set when play goes on. Without a
// battle both steps do nothing.
void BattleScreensHost::ClearStage() {
  if (LevelMainGame* battle = Battle()) battle->endTutorial = true;
  ResumeBattle();
}

void BattleScreensHost::QuitApp() { GetWorld().RequestQuit(); }

void BattleScreensHost::AddGold(int gold) {
  if (MainManager* root = Root()) root->dataContainer().SetAddUserGold(gold);
}

void BattleScreensHost::SendGameResult(const GameResultReport& report) {
  MainManager* root = Root();
  if (!root || !root->callApiManager) {
    // A battle started on its own has no server to tell: it goes back as the reply would take it.
    ReturnToLobby();
    return;
  }
  // This is a reference to the client's own record, filled in place, and Chain takes no arguments.
  // All the fields must therefore be written before that call, and one left out would keep
  // whatever it held before.
  CallApiManager::ApiCallData& record = root->callApiManager->apiCallData;
  record.apiType = "SetGameResult";
  record.gameCode = report.gameCode;
  record.stage = report.stage;
  record.stageLevel = report.stageLevel;
  record.winlose = report.winlose;
  record.gameTime = report.gameTime;
  record.gameResource = report.gameResource;
  record.gameData = report.gameData;
  // On the client, which outlives the battle scene, so that the reply is read whatever happens here.
  root->callApiManager->Chain();
}

void BattleScreensHost::ShowRewardedAd(int code, std::function<void()> reward) {
  MainManager* root = Root();
  if (!root || !root->rewardedAdManager) {
    if (reward) reward();  // no ad service: granted at once, as for a player without ads
    return;
  }
  // The reward is registered before the ad is asked for, and under the same code, so that it is in
  // place however soon the grant comes. It is moved from here, so it can't be used afterwards.
  root->rewardedAdManager->RegisterReward(code, std::move(reward));
  root->rewardedAdManager->OnBtnViewAdClicked(code);
}

void BattleScreensHost::SetBackAction(std::function<void()> action) {
  // Without a root object or a back button the action is dropped, and nothing tells the caller.
  if (MainManager* root = Root())
    if (root->backButton) root->backButton->SetActionBackButton_InGame(std::move(action));
}

namespace {
/// The battle's own tutorial, once the scene has made it.
UI_Tutorial* SceneTutorial() {
  MainManager* root = MainManager::Exists() ? &MainManager::Instance() : nullptr;
  // The cast gives null when the manager holds no tutorial or one of another type. Callers treat
  // both as having no tutorial in the scene.
  return root && root->uiManager ? dynamic_cast<UI_Tutorial*>(root->uiManager->Tutorial()) : nullptr;
}
}  // namespace

bool BattleScreensHost::TutorialFinished() const {
  const UI_Tutorial* tutorial = SceneTutorial();
  return tutorial ? tutorial->TutoClear() : BattleRun::Current().tutorialCleared;
}

int BattleScreensHost::TutorialStep() const {
  const UI_Tutorial* tutorial = SceneTutorial();
  return tutorial ? tutorial->Progress() : BattleRun::Current().savedTutorialStep;
}

void BattleScreensHost::SetTutorialPanelVisible(bool visible) {
  // The panel is tested as well as the tutorial, since a tutorial may exist with no panel linked.
  if (UI_Tutorial* tutorial = SceneTutorial(); tutorial && tutorial->allTutoPanel)
    tutorial->allTutoPanel->SetActive(visible);
}

// Works through the TutorialScreen interface instead of SceneTutorial, so the call also reaches a
// tutorial that is not a UI_Tutorial.
void BattleScreensHost::TutorialCall() {
  MainManager* root = Root();
  if (!root || !root->uiManager) return;
  if (TutorialScreen* tutorial = root->uiManager->Tutorial()) tutorial->TutorialCall();
}

}  // namespace ember
