#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <vector>

#include "battle/StageClockHooks.h"
#include "engine/scene/World.h"

namespace ember {

class AudioSource;
class BattleResultScreen;
class Camera;
class Character;
class CowModeManager;
class PvpManager;
class EnemyWaves;
class Formation;
class HandleDirection;
class IntroGameSystem;
class IngameHud;
class Joystick;
class PauseManager;
class PlayerMove;
class QuestWindow;
class SafeZoneControl;
class StageEventManager;
class StageTime;
class WeaponsPassive;

/// The controller of the battle scene: it sets the battle up for the run's mode, runs the stage's timeline
/// as routines (normal waves, the rushes, the middle boss, the quest window, the final boss, and infinite
/// mode's loop), ends the battle in a win or a loss, and offers the team and the weapons the joystick, the
/// camera and the aim.
class LevelMainGame : public Behaviour<LevelMainGame>, public StageWinTrigger {
public:
  /// The controller of the running battle, or nullptr.
  static LevelMainGame* Current() { return current_.Get(); }

  // Screens.
  Ref<IngameHud> uI_Ingame;
  Ref<BattleResultScreen> uI_GameResult;
  // The team.
  Ref<PlayerMove> playerMove;  // the first member's
  Ref<Character> character;
  std::vector<Ref<PlayerMove>> playerMoveList;
  Ref<PauseManager> pauseManager;
  Ref<Formation> formation;
  Ref<HandleDirection> handleDirection;
  Ref<Object> joystick;
  Ref<Joystick> joystickControl;
  Ref<WeaponsPassive> weaponsPassive;
  // The field.
  Ref<Object> safeZone;
  std::array<Ref<Object>, 4> safeZoneTowers;
  Ref<SafeZoneControl> safeZoneControl;
  float safeZoneX = 60, safeZoneY = 60;
  Ref<Object> cameraObject;
  Ref<Camera> followCamera;
  Ref<EnemyWaves> enemiesManager;
  Ref<Object> enemyShootPool;
  Ref<Object> winObject, endObject;
  Ref<Object> globalVolume;
  /// Shown over the screens to keep touches away from them while a presentation runs.
  Ref<Object> inputBlocker;
  Ref<Object> bouseDiamond;
  Ref<AudioSource> music;
  Ref<StageEventManager> stageEventManager;
  Ref<QuestWindow> questManager;
  Ref<CowModeManager> cowModeManager;  // the cow mode's map registers it
  Ref<PvpManager> pvpManager;          // only in the opponent mode
  /// The intro story run, in intro mode.
  Ref<IntroGameSystem> introGameSystem;

  int questNum = 0, questValue = 0;
  int coinCount = 0;
  float spawnTime = 2;
  int spawnCount = 3;
  bool isNowRush = false;
  bool isMiddleBossClear = false;
  bool isBossSpawned = false;
  bool isInfinitySpawn = false;
  bool endTutorial = false;  // the stage is cleared; the clock turns it into the win
  bool endBGM = false;       // the battle has ended
  bool isWin = false;
  bool isGameOver = false;

  // Tuning.
  float normalCameraSize = 10;
  float rushCameraSize = 13;
  std::string battleMusic = "music/battle";
  std::string introMusic = "music/intro";
  std::string monsterRushSound = "boss_warning";
  std::string winSound = "win_fanfare";

  RoutineHandle monsterSpawnProcess, nowGameProcess, questProcess, cameraCoru;

  int Priority() const override;
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  // The timeline.
  Routine GameProgress();
  Routine AfterMidBoss();
  Routine QuestProcess();
  Routine SpawnMonster();
  Routine ReSizeCamera(float size, float time);
  void SpawnMiddleBoss();
  void SpawnFinalBoss();
  void TakeDownMidBoss();
  void ResetStartGameProgress();
  void Delay_Tutorial();
  /// The spawn pair of the next waves: seconds between repeats, and repeats.
  void SetSpawnPair(float time, int count) {
    spawnTime = time;
    spawnCount = count;
  }

  // Services to the team and the weapons.
  void OnJoystic(bool isOn);
  void StopPlayerMove();
  void LookTargetCamera(Object& target);
  /// The knob's direction back to the ring; shots without a target fly along its negative.
  glm::vec2 AttackWeaponDir() const;
  void ClearMission() { ++clearedMissions; }
  int clearedMissions = 0;

  // The end of the battle.
  void WinGame();
  void WinWait();
  void OnEventWinGame();
  /// Starts the loss; ignored once a win or a loss has begun.
  void GameOver();
  void OnEventEndGameOver();
  /// Back to the lobby at normal speed, with the stat sheets cleared.
  void LoadLobby();
  /// The quest failure text on the head-up display.
  void ShowQuestFailure();

  // The stage clock's side.
  bool IsStageCleared() const override { return endTutorial; }
  void StartWin() override;

  static constexpr int kLobbyScene = 2;
  static constexpr int kQuestFailureText = 12;

private:
  void Rush();
  void CameraTo(float size);
  void SetupStage();
  StageTime* Clock() const;
  static inline Ref<LevelMainGame> current_;
};

}  // namespace ember
