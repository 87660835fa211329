#pragma once

#include <functional>
#include <string>

#include "enemies/BattleLinks.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace ember {

class Camera;
class IntroAnimationEvent;
class LevelMainGame;
struct EnemyData;
struct UpgradeData;
struct WeaponData;

/// The short story run that a new player meets before the lobby: a first cut-scene, a fight against a
/// hundred weak enemies, a second cut-scene, ten seconds against a boss that cannot fall, a third cut-scene,
/// and the end, which tells the server the intro was played and goes on to the lobby. It lives in the battle
/// scene and does nothing outside the intro mode; the cut-scenes live in a scene of their own.
class IntroGameSystem : public Behaviour<IntroGameSystem>, public IntroKillCounter, public IntroBossShots {
public:
  /// The intro boss's skill hands over the parent of its shots, which the last story step hides.
  void SetBossBullet(Object& bulletParent) override { bossBullet = bulletParent; }
  enum class IntroGameState {
    None = 0,
    Story01 = 1,
    EnemyAttack = 2,
    CowKingStroy = 3,
    CowKingEnemyAttack = 4,
    CowWinStory01 = 5,
    EndIntro = 6
  };

  Ref<LevelMainGame> levelMainGame;
  Ref<Camera> followCamera;
  /// The weak enemies and the boss; the first stage's own kinds when left unset.
  const EnemyData* enemyData = nullptr;
  const EnemyData* enemyBossData = nullptr;
  /// The weapons of the first and the second member, each at its first level.
  WeaponData* chr1weaponData = nullptr;
  WeaponData* chr2weaponData = nullptr;
  int countSpawn = 100;
  int missionCountEnemy = 0;
  float bossTimer = 0;
  static constexpr float kBossFightSeconds = 10;
  /// The enemy manager's object, the boss's bullets and the eagle's pool: hidden while a cut-scene plays.
  Ref<Object> enemies, bossBullet, eaglePool;
  Ref<IntroAnimationEvent> introAnimationEvent;
  IntroGameState introGameState = IntroGameState::None;
  bool isEnemyAttack = false, isCowKingStroy = false, isCowKingEnemyAttack = false, isCowWinStory01 = false,
       isEndIntro = false;
  /// Shows and hides the intro display's pause button; set by the display.
  std::function<void(bool)> showIntroControls;

  static constexpr float kStoryLens = 6, kFightLens = 9;
  static constexpr int kCutsceneScene = 4, kLobbyScene = 2;
  static constexpr float kLeaveDelay = 1.5f;

  void OnFirstFrame() override;
  void OnFrame() override { StartIntroGame(); }

  /// One step of the story, once a frame.
  void StartIntroGame();
  void SpawnIntroSpawnEnemy();
  void SpawnIntroBossSpawnEnemy();
  /// The display's skip: straight to the end, whatever step the run is in.
  void SkipButton();
  void LoadMain();
  /// One of the hundred fell.
  void OnIntroEnemyDied() override { --missionCountEnemy; }

private:
  void ShowMembers(bool shown);
  void Lens(float size);
  void MuteDamageNumbers(bool muted);
  void Fade();
  /// The team takes the stick and the field again, behind a fade, under the fight's lens.
  void BeginFight();
  void GiveWeapon(size_t member, WeaponData* weapon);
};

}  // namespace ember
