/*
 * Drives one battle from setup to result as a chain of timed routines. OnFirstFrame prepares the
 * scene, and outside the intro SetupStage starts GameProgress, leaves the start to the tutorial,
 * or hands over to the cow or opponent mode. GameProgress ends at a boss spawn; TakeDownMidBoss
 * resumes the timeline with AfterMidBoss, which starts QuestProcess and leads to the final boss.
 * SpawnMonster runs beside them and reads the spawn pair that the timeline changes. WinGame and
 * GameOver set the end flags and start presentations whose listeners finish the work.
 */
#include "battle/LevelMainGame.h"
#include "enemies/opponent/PvpManager.h"

#include <algorithm>

#include "battle/BattleRun.h"
#include "battle/BattleScreens.h"
#include "battle/Character.h"
#include "battle/CharacterUpgradeHolder.h"
#include "battle/DataInfoPlayer.h"
#include "battle/EnableEventObject.h"
#include "battle/EnemyWaves.h"
#include "battle/FirstFrameOrder.h"
#include "battle/Formation.h"
#include "battle/GameManager.h"
#include "battle/HandleDirection.h"
#include "battle/HolderDPS.h"
#include "battle/PauseManager.h"
#include "battle/PlayerMove.h"
#include "battle/QuestWindow.h"
#include "battle/StageData.h"
#include "battle/StageEventManager.h"
#include "battle/StageTime.h"
#include "core/MainManager.h"
#include "core/UIManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/render/Camera.h"
#include "platform/Log.h"
#include "weapons/WeaponsPassive.h"

namespace ember {
namespace {
void PlaySound(const std::string& name) {
  if (SoundBank* sounds = SoundBank::Current()) sounds->PlayEffect(name, 0.5f);
}
}  // namespace

int LevelMainGame::Priority() const { return first_frame::kController; }

void LevelMainGame::OnCreate() {
  current_ = this;
  // A battle started on its own (no lobby before it) brings its own stat holder with the run's hero stats. The
  // intro story comes before any lobby too: its guardians take the stand-in stats on the root's holder.
  HolderDPS* existing = GetWorld().FindObjectOfType<HolderDPS>(true);
  const bool intro = BattleRun::Current().gameMode == game_mode::kIntro;
  if (!existing || intro) {
    // An existing holder is refilled, not doubled. Outside the intro, a holder that is already
    // there skips this block and keeps its stats.
    HolderDPS& holder = existing ? *existing : GetWorld().Create("HolderDPS").Add<HolderDPS>();
    GetWorld().KeepAcrossLoads(holder.Owner());
    const auto& stats = BattleRun::Current().standaloneStats;
    for (int slot = 0; slot < HolderDPS::kSlots; ++slot)
      holder.SetApplyCharacterDPS(slot, stats[size_t(slot)].attack, stats[size_t(slot)].defense,
                                  stats[size_t(slot)].life);
  }
  isWin = endTutorial = endBGM = isGameOver = false;
  if (safeZone) safeZone->SetActive(!intro);
  for (const Ref<Object>& tower : safeZoneTowers)
    if (tower) tower->SetActive(!intro);
  if (cameraObject) cameraObject->SetActive(true);
  coinCount = 0;
}

void LevelMainGame::OnDestroy() {
  // Clears the shared pointer only while it still names this controller, so a successor that
  // registered first stays reachable through Current().
  if (current_.Get() == this) current_.Reset();
}

StageTime* LevelMainGame::Clock() const { return stageEventManager ? stageEventManager->stageTime.Get() : nullptr; }

void LevelMainGame::OnFirstFrame() {
  const BattleRun& run = BattleRun::Current();
  const bool intro = run.gameMode == game_mode::kIntro;
  if (music) {
    music->Stop();
    music->Play(intro ? introMusic : battleMusic);
  }
  OnJoystic(!intro);
  if (DataInfoPlayer* statistics = GetWorld().FindObjectOfType<DataInfoPlayer>(true)) statistics->InitStat();
  if (GameManager* battle = GameManager::instance.Get()) battle->InitGameManager();
  if (!stageEventManager) stageEventManager = GetWorld().FindObjectOfType<StageEventManager>(true);
  if (!questManager) questManager = GetWorld().FindObjectOfType<QuestWindow>(true);
  isMiddleBossClear = isBossSpawned = isInfinitySpawn = false;
  if (intro) {
    if (bouseDiamond) bouseDiamond->SetActive(false);
  } else {
    SetupStage();
  }
  if (auto* perks = GetWorld().FindObjectOfType<CharacterUpgradeHolder>(true))
    if (GameManager* battle = GameManager::instance.Get())
      if (HolderDPS* holder = battle->Holder()) perks->StartCharacterLeveling(*holder, *battle);
}

void LevelMainGame::SetupStage() {
  const BattleRun& run = BattleRun::Current();
  if (uI_Ingame)
    for (auto phase : {IngameHud::Phase::Quest, IngameHud::Phase::MiddleBoss, IngameHud::Phase::FinalBoss})
      uI_Ingame->SetPhaseDone(phase, false);
  if (safeZone && formation && !formation->playerCharacterList.empty() && formation->playerCharacterList[0])
    safeZone->SetPosition(formation->playerCharacterList[0]->Position());
  if (safeZoneControl) safeZoneControl->ResizeSafeZone(safeZoneX, safeZoneY);
  if (globalVolume) globalVolume->SetActive(false);
  if (enemiesManager && enemiesManager->stageData) {
    enemiesManager->stageData->playQuestCount = 0;
    questNum = enemiesManager->stageData->questNum;
  }
  if (followCamera) followCamera->halfHeight = normalCameraSize;
  // These modes hide the stage slider, set the stop flags and return before the timeline starts,
  // so neither GameProgress nor SpawnMonster is started from here.
  if (run.gameMode == game_mode::kCow || run.gameMode == game_mode::kPvp) {
    if (uI_Ingame) uI_Ingame->SetStageSliderVisible(false);
    if (bouseDiamond) bouseDiamond->SetActive(run.gameMode == game_mode::kCow);
    if (run.gameMode == game_mode::kCow) {
      if (safeZone) safeZone->SetActive(false);
      for (const Ref<Object>& tower : safeZoneTowers)
        if (tower) tower->SetActive(false);
    }
    if (enemiesManager) enemiesManager->isStopSpawn = enemiesManager->isStopDragon = true;
    if (PvpManager* opponent = pvpManager.Get(); opponent && run.gameMode == game_mode::kPvp) opponent->InitPvp();
    return;  // the cow mode and the opponent mode run their own battles
  }
  // Only an uncleared tutorial saved at step 3 holds the timeline back; Delay_Tutorial is then the
  // way to start it.
  if (run.tutorialCleared || run.savedTutorialStep != 3) {
    nowGameProcess = Start(GameProgress(), "GameProgress");
  } else if (MainManager::Exists() && MainManager::Instance().uiManager) {
    // The tutorial teaches the first stage and starts its timeline once the first card is chosen.
    if (TutorialScreen* tutorial = MainManager::Instance().uiManager->Tutorial()) tutorial->TutorialCall();
  }
  if (bouseDiamond) bouseDiamond->SetActive(true);
}

void LevelMainGame::Delay_Tutorial() { nowGameProcess = Start(GameProgress(), "GameProgress"); }

// Announces the rush and raises the flag, no more: the calling routine sets the spawn pair and
// clears isNowRush when the rush is over.
void LevelMainGame::Rush() {
  PlaySound(monsterRushSound);
  if (uI_Ingame) uI_Ingame->ShowRushMessage();
  isNowRush = true;
}

void LevelMainGame::CameraTo(float size) {
  // Two resizes at once would both write halfHeight on each frame, so the older one is stopped.
  // The new one starts from the current size and does not jump.
  if (cameraCoru) Stop(cameraCoru);
  cameraCoru = Start(ReSizeCamera(size, 5), "ReSizeCamera");
}

// Counted from its start: normal waves until 90 seconds, a rush until 150, then the boss. The
// routine ends there, and the lock on the time slider is released in TakeDownMidBoss.
Routine LevelMainGame::GameProgress() {
  SetSpawnPair(2, 3);
  // The handle is kept through ResetStartGameProgress, so a restarted timeline goes on with the
  // running spawner and does not add a second one.
  if (!monsterSpawnProcess) monsterSpawnProcess = Start(SpawnMonster(), "SpawnMonster");
  co_await Seconds(90);
  CameraTo(rushCameraSize);
  Rush();
  SetSpawnPair(1.5f, 6);
  co_await Seconds(60);
  CameraTo(normalCameraSize);
  SetSpawnPair(2, 3);
  isNowRush = false;
  if (uI_Ingame) uI_Ingame->isTimeSliderLock = true;
  if (BattleRun::Current().gameMode == game_mode::kInfinite) {
    SpawnFinalBoss();
  } else {
    SpawnMiddleBoss();
  }
}

// Tries a first wave after 5 seconds and then one every 10. isInfinitySpawn is both guard and
// switch: a second start finds it true and leaves, and clearing it ends the loop at its next
// check.
Routine LevelMainGame::SpawnMonster() {
  co_await Seconds(5);
  if (isInfinitySpawn) co_return;
  isInfinitySpawn = true;
  while (isInfinitySpawn) {
    StageData* stage = enemiesManager ? enemiesManager->stageData : nullptr;
    if (stage && !enemiesManager->isStopSpawn && !stage->enemyDatasList.empty()) {
      const int pick = GetWorld().GetRandom().Range(0, int(stage->enemyDatasList.size()));
      const EnemyData* enemy = stage->enemyDatasList[size_t(pick)];
      if (enemy) {
        StageEvent wave;
        wave.shapeType = 7;  // a formation drawn at random
        wave.isRepeatedSpawmShape = true;
        // The pair is read as the wave is built, so a change in the timeline shows from the next
        // wave on. The pairs in use, 2 × 3, 1.5 × 6 and 1 × 9, span 6 to 9 seconds and so fit into
        // the 10 before the next wave.
        wave.repeatedSpawmShapeTimer = spawnTime;
        wave.repeatedSpawmShapeCount = spawnCount;
        StageTime* clock = Clock();
        const StageMoment now = clock ? clock->Moment() : StageMoment{BattleRun::Current().gameMode};
        enemiesManager->SpawnShapeEnemy(
            *enemy, false, stage->ServerNormalMonster_MultiplyStat(enemiesManager->TemplateMoveSpeed(*enemy), now),
            wave);
      }
    }
    co_await Seconds(10);
  }
}

// Moves halfHeight in a straight line: from 10 to 13 in 5 seconds, it stands at 11.5 after 2.5. A
// time of zero skips the loop, and with it the division, and sets the size at once.
Routine LevelMainGame::ReSizeCamera(float size, float time) {
  if (!followCamera) co_return;
  const float start = followCamera->halfHeight;
  float elapsed = 0;
  while (elapsed < time) {
    elapsed += GetWorld().GetTime().delta;
    if (!followCamera) co_return;
    followCamera->halfHeight = start + (size - start) * std::clamp(elapsed / time, 0.0f, 1.0f);
    co_await NextFrame();
  }
  if (followCamera) followCamera->halfHeight = size;
}

void LevelMainGame::SpawnMiddleBoss() {
  StageData* stage = enemiesManager ? enemiesManager->stageData : nullptr;
  if (!stage || !stageEventManager) return;
  const EnemyData* boss = stage->middleBoss;
  if (BattleRun::Current().gameMode == game_mode::kInfinite && !stage->enemyDataMiddleBoss.empty())
    boss = stage->enemyDataMiddleBoss[size_t(GetWorld().GetRandom().Range(0, int(stage->enemyDataMiddleBoss.size())))];
  if (boss) stageEventManager->MiddleBossSpawnEnemy(*boss, 1);
}

void LevelMainGame::SpawnFinalBoss() {
  StageData* stage = enemiesManager ? enemiesManager->stageData : nullptr;
  if (stage && stageEventManager) {
    const EnemyData* boss = stage->finalBoss;
    if (BattleRun::Current().gameMode == game_mode::kInfinite && !stage->enemyDataFinalBoss.empty())
      boss = stage->enemyDataFinalBoss[size_t(GetWorld().GetRandom().Range(0, int(stage->enemyDataFinalBoss.size())))];
    if (boss) stageEventManager->FinalBossSpawnEnemy(*boss, 1);
  }
  // The phase is marked as the boss appears, not when it falls, and also when there was no boss to
  // spawn.
  if (uI_Ingame) uI_Ingame->SetPhaseDone(IngameHud::Phase::FinalBoss, true);
}

void LevelMainGame::TakeDownMidBoss() {
  if (uI_Ingame) uI_Ingame->isTimeSliderLock = false;
  nowGameProcess = Start(AfterMidBoss(), "AfterMidBoss");
}

// Counted from the start of this routine: rush at 60 seconds, quest announced at 117, quest
// checked at 240, second rush at 250, final boss at 300.
Routine LevelMainGame::AfterMidBoss() {
  SetSpawnPair(2, 3);
  co_await Seconds(60);
  CameraTo(rushCameraSize);
  Rush();
  SetSpawnPair(1, 9);
  // QuestProcess waits 3 seconds after its message before the quest starts, so 57 + 3 puts that
  // start a full minute after the rush began, and 123 - 3 leaves 120 seconds to finish the quest.
  co_await Seconds(57);
  questProcess = Start(QuestProcess(), "QuestProcess");
  isNowRush = false;
  SetSpawnPair(1.5f, 6);
  co_await Seconds(123);
  // The battle is lost only for a quest that is running, past its waiting state and not yet
  // cleared; having no quest passes.
  if (questManager && questManager->HasRunningQuest() && !questManager->IsRunningQuestWaiting() &&
      !questManager->isClearQuest) {
    GameOver();
    ShowQuestFailure();
  }
  co_await Seconds(10);
  Rush();  // the camera stays where the first rush put it
  SetSpawnPair(1, 9);
  co_await Seconds(50);
  isNowRush = false;
  SetSpawnPair(1.5f, 6);
  isBossSpawned = true;
  SpawnFinalBoss();
  co_await NextFrame();
}

// A questNum of 0 means no quest, a negative one asks for a random quest, and one past the end of
// the list is treated as 0.
Routine LevelMainGame::QuestProcess() {
  StageData* stage = enemiesManager ? enemiesManager->stageData : nullptr;
  const int quests = questManager ? questManager->QuestCount() : 0;
  if (questNum >= quests) {
    questNum = 0;
  } else if (questNum != 0) {
    if (questNum < 0) {
      // The upper bound is exclusive, so this gives 1 to 11 and leaves out 12, the entry that
      // holds the failure text.
      questNum = GetWorld().GetRandom().Range(1, 12);
      if (stage) {
        stage->playCurrentQuestNum = questNum;
        // Ten draws take the count from 0 to 10; the eleventh sets it back to 0 and raises the
        // quest level.
        if (stage->playQuestCount == 10) {
          stage->playQuestCount = 0;
          stage->playCurrentQuestLevel += 1;
        } else {
          stage->playQuestCount += 1;
        }
      }
    }
    if (uI_Ingame && questManager) uI_Ingame->ShowQuestMessage(questManager->QuestText(questNum));
  }
  co_await Seconds(3);
  if (!questManager) co_return;
  if (questNum != 0) {
    if (!questManager->isClearQuest) {
      if (uI_Ingame) uI_Ingame->HideQuestMessage();
      questManager->StartQuest(questNum, questValue);
    }
  } else if (!questManager->isClearQuest) {
    // Without a quest this step counts as cleared, so the later check in AfterMidBoss does not end
    // the battle.
    questManager->ClearQuest();
    questManager->isClearQuest = true;
  }
}

// Stops the old timeline first, or its pending waits would go on to change spawns and bring bosses
// beside the new one.
void LevelMainGame::ResetStartGameProgress() {
  if (nowGameProcess) Stop(nowGameProcess);
  isMiddleBossClear = false;
  if (questManager) {
    questManager->ResetQuest();
    questManager->isClearQuest = false;
  }
  if (uI_Ingame)
    for (auto phase : {IngameHud::Phase::Quest, IngameHud::Phase::MiddleBoss, IngameHud::Phase::FinalBoss})
      uI_Ingame->SetPhaseDone(phase, false);
  questValue = 1;
  // A resize still running would overwrite the size set on the next line.
  if (cameraCoru) Stop(cameraCoru);
  if (followCamera) followCamera->halfHeight = normalCameraSize;
  nowGameProcess = Start(GameProgress(), "GameProgress");
}

void LevelMainGame::OnJoystic(bool isOn) {
  if (joystick) joystick->SetActive(isOn);
  if (isOn) return;
  if (GameManager* battle = GameManager::instance.Get())
    if (Object* leader = battle->currentCenterCharacter.Get())
      if (PlayerMove* mover = leader->Get<PlayerMove>()) mover->StopMove();
}

void LevelMainGame::StopPlayerMove() {
  for (const Ref<PlayerMove>& mover : playerMoveList)
    if (mover) mover->StopMove();
}

void LevelMainGame::LookTargetCamera(Object& target) {
  if (followCamera) followCamera->follow = target;
}

glm::vec2 LevelMainGame::AttackWeaponDir() const {
  return handleDirection ? handleDirection->handleDir : glm::vec2(0, 0);
}

void LevelMainGame::StartWin() {
  // IsStageCleared reports this flag to the stage clock, so it is dropped first, or the clock
  // could start the win again.
  endTutorial = false;
  WinGame();
  endBGM = true;
}

void LevelMainGame::WinGame() {
  if (StageTime* clock = Clock()) clock->isStopTime = true;
  if (uI_Ingame) uI_Ingame->SetPauseButtonVisible(false);
  // Set a second before WinWait runs, so that a loss during that wait is refused by GameOver.
  isWin = true;
  OnJoystic(false);
  if (playerMove) {
    playerMove->isCanMove = false;
    playerMove->isMoving = false;
  }
  // The delayed call holds a Ref, which tests false once the controller is gone; a plain `this`
  // would dangle.
  Ref<LevelMainGame> self = this;
  Invoke("WinWait", 1, [self] {
    if (self) self->WinWait();
  });
}

void LevelMainGame::WinWait() {
  if (inputBlocker) inputBlocker->SetActive(true);
  if (uI_GameResult) uI_GameResult->Start_UI_GameResult();
  PlaySound(winSound);
  if (!winObject) return;
  Ref<LevelMainGame> self = this;
  if (auto* presentation = winObject->Get<EnableEventObject>()) {
    // The limit and the listener go in before the object is shown, so that both are in place when
    // the presentation begins.
    presentation->limitTime = 2;
    presentation->AddListener([self] {
      if (self) self->OnEventWinGame();
    });
  }
  winObject->SetActive(true);
}

void LevelMainGame::OnEventWinGame() {
  if (playerMove) playerMove->SetEnabled(false);
  if (pauseManager) pauseManager->PauseGame();
  if (stageEventManager) stageEventManager->WinStage();
  if (inputBlocker) inputBlocker->SetActive(false);
}

void LevelMainGame::GameOver() {
  // One ending per battle: a second loss, or a loss after the win began, changes nothing.
  if (isWin || isGameOver) return;
  isGameOver = true;
  if (StageTime* clock = Clock()) clock->isStopTime = true;
  endBGM = true;
  if (uI_Ingame) uI_Ingame->SetPauseButtonVisible(false);
  if (endObject) {
    Ref<LevelMainGame> self = this;
    if (auto* presentation = endObject->Get<EnableEventObject>())
      presentation->AddListener([self] {
        if (self) self->OnEventEndGameOver();
      });
    endObject->SetActive(true);
  }
  if (globalVolume) globalVolume->SetActive(true);
  OnJoystic(false);
  if (playerMove) {
    playerMove->isCanMove = false;
    playerMove->isMoving = false;
  }
}

void LevelMainGame::OnEventEndGameOver() {
  platform::Log::Debug("Game over");
  if (playerMove) playerMove->SetEnabled(false);
  if (uI_GameResult) {
    uI_GameResult->PrintTextResult_GameOver();
    uI_GameResult->Start_UI_GameResult();
  }
  if (inputBlocker) inputBlocker->SetActive(false);
  if (weaponsPassive) weaponsPassive->Enable_WeaponsPassive(false);
  if (globalVolume) globalVolume->SetActive(false);
}

// A holder set up in OnCreate is kept across scene loads, so without this clearing the battle's
// sheets would still be filled in the lobby.
void LevelMainGame::LoadLobby() {
  if (GameManager* battle = GameManager::instance.Get())
    if (HolderDPS* holder = battle->Holder()) holder->AllDPS_Clear();
  GetWorld().GetTime().scale = 1;  // the lobby runs at normal speed whatever the battle ran at
  GetWorld().LoadScene(kLobbyScene);
}

void LevelMainGame::ShowQuestFailure() {
  if (uI_Ingame && questManager) uI_Ingame->ShowQuestMessage(questManager->QuestText(kQuestFailureText));
}

}  // namespace ember
