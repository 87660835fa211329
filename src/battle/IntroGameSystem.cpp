/*
 * Runs the intro as a state machine stepped once a frame, alternating cut-scenes with two fights.
 * Cut-scene states wait for the end flags of the linked IntroAnimationEvent; the first fight ends
 * when the kill count reaches zero, the second when a timer runs out. From the first fight on, a
 * flag per state lets its entry work run once, while the exit test runs every frame. The last
 * state, which the skip button reaches directly, reports to the server and schedules the lobby
 * load.
 */
#include "battle/IntroGameSystem.h"

#include "battle/BattleRun.h"
#include "battle/EnemyWaves.h"
#include "battle/IntroAnimationEvent.h"
#include "battle/LevelMainGame.h"
#include "battle/MessageSystem.h"
#include "battle/NormalMonsStat.h"
#include "battle/PlayerMove.h"
#include "battle/StageData.h"
#include "core/FadeManager.h"
#include "core/MainManager.h"
#include "core/SceneLoadManager.h"
#include "core/SoundManager.h"
#include "data/PreferenceKeys.h"
#include "enemies/EnemiesManager.h"
#include "engine/Services.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "net/CallApiManager.h"
#include "platform/Preferences.h"
#include "weapons/WeaponData.h"
#include "weapons/WeaponManager.h"

namespace ember {
namespace {

constexpr float kFadeRate = 0.5f;

// Null when no main manager exists; callers test for it and go on without fades or the server
// report.
MainManager* Root() { return MainManager::Exists() ? &MainManager::Instance() : nullptr; }

// The intro's own sound switches: both on at a first start, then as the player left them.
void ApplySoundSwitches() {
  platform::Preferences* store = Services::Get().preferences;
  if (!store || !SoundManager::Exists()) return;
  if (store->GetString(prefs::kSoundBgm).empty() && store->GetString(prefs::kSoundEffect).empty()) {
    store->SetString(prefs::kSoundBgm, "True");
    store->SetString(prefs::kSoundEffect, "True");
  }
  SoundManager& sound = SoundManager::Instance();
  if (prefs::ReadFlag(*store, prefs::kSoundBgm)) {
    sound.PlayMuteBGM2();
  } else {
    sound.MuteBGM2();
  }
  if (prefs::ReadFlag(*store, prefs::kSoundEffect)) {
    sound.PlayMuteEffect();
  } else {
    sound.MuteEffect();
  }
}

}  // namespace

void IntroGameSystem::OnFirstFrame() {
  // Returning here leaves the state at None, for which the per-frame step does nothing, so other
  // game modes are unaffected.
  if (BattleRun::Current().gameMode != game_mode::kIntro) return;
  introGameState = IntroGameState::None;
  if (!levelMainGame) levelMainGame = LevelMainGame::Current();
  if (EnemiesManager* manager = EnemiesManager::instance.Get()) enemies = manager->Owner();
  Fade();
  ShowMembers(false);
  if (showIntroControls) showIntroControls(false);
  missionCountEnemy = countSpawn;
  // Added to the running battle scene, not replacing it. The cut-scene object registers itself
  // here on its own first frame, so introAnimationEvent stays unset until then and every use of it
  // is tested.
  GetWorld().LoadScene(kCutsceneScene, World::LoadMode::Added);
  Lens(kStoryLens);
  bossTimer = 0;
  introGameState = IntroGameState::Story01;
  ApplySoundSwitches();
}

void IntroGameSystem::ShowMembers(bool shown) {
  if (!levelMainGame) return;
  // Only the first two members take part in showing and hiding, and a shorter list is accepted.
  for (size_t i = 0; i < 2 && i < levelMainGame->playerMoveList.size(); ++i)
    if (const Ref<PlayerMove>& member = levelMainGame->playerMoveList[i]) member->Owner().SetActive(shown);
}

void IntroGameSystem::MuteDamageNumbers(bool muted) {
  if (auto* messages = GetWorld().FindObjectOfType<MessageSystem>(true)) messages->isMuted = muted;
}

void IntroGameSystem::Lens(float size) {
  if (followCamera) followCamera->halfHeight = size;
}

void IntroGameSystem::BeginFight() {
  if (LevelMainGame* battle = levelMainGame.Get()) {
    battle->OnJoystic(true);
    if (battle->cameraObject) battle->cameraObject->SetActive(true);
  }
  Fade();
  Lens(kFightLens);
  ShowMembers(true);
}

void IntroGameSystem::Fade() {
  if (MainManager* mm = Root(); mm && mm->fadeManager) mm->fadeManager->StartFadeIn(kFadeRate);
}

void IntroGameSystem::GiveWeapon(size_t member, WeaponData* weapon) {
  if (!weapon || !levelMainGame || member >= levelMainGame->playerMoveList.size()) return;
  const Ref<PlayerMove>& mover = levelMainGame->playerMoveList[member];
  WeaponManager* arms = mover ? mover->Owner().Get<WeaponManager>() : nullptr;
  if (!arms) return;
  // The first upgrade card is both handed over with the weapon and applied right after. A weapon
  // without cards is added with a null card and no upgrade.
  const UpgradeData* first = weapon->upgrades.empty() ? nullptr : weapon->upgrades.front().get();
  arms->AddWeapon(*weapon, first);
  if (first) arms->UpgradeWeapon(*first);
}

void IntroGameSystem::StartIntroGame() {
  LevelMainGame* battle = levelMainGame.Get();
  switch (introGameState) {
    case IntroGameState::None: break;
    case IntroGameState::Story01:
      // This state has no entry work, since the cut-scene script starts its first timeline by
      // itself. It only waits for the end flag.
      if (introAnimationEvent && introAnimationEvent->isEndAnimation1) {
        if (battle) battle->OnJoystic(false);
        introGameState = IntroGameState::EnemyAttack;
      }
      break;
    case IntroGameState::EnemyAttack:
      // The flag is raised before the work, so weapons and enemies are handed out on the first
      // frame of this state only. The count below is tested in that same frame, after the spawns
      // have corrected it.
      if (!isEnemyAttack) {
        isEnemyAttack = true;
        BeginFight();
        GiveWeapon(0, chr1weaponData);
        GiveWeapon(1, chr2weaponData);
        SpawnIntroSpawnEnemy();
      }
      // Kills by damage zones count too, and may take the count past zero in one frame.
      if (missionCountEnemy <= 0) introGameState = IntroGameState::CowKingStroy;
      break;
    case IntroGameState::CowKingStroy:
      if (!isCowKingStroy) {
        isCowKingStroy = true;
        // Hides the manager's object, and the eagles with it, for the length of the second
        // cut-scene; the boss fight switches both back on.
        for (const Ref<Object>& hidden : {enemies, eaglePool})
          if (hidden) hidden->SetActive(false);
        if (battle) battle->OnJoystic(false);
        Fade();
        ShowMembers(false);
        Lens(kStoryLens);
        if (introAnimationEvent) introAnimationEvent->StartAnimation2();
      }
      if (introAnimationEvent && introAnimationEvent->isEndAnimation2)
        introGameState = IntroGameState::CowKingEnemyAttack;
      break;
    case IntroGameState::CowKingEnemyAttack:
      if (!isCowKingEnemyAttack) {
        isCowKingEnemyAttack = true;
        // The enemy manager sits on the first of these objects, so it is active again before it is
        // asked to spawn the boss.
        for (const Ref<Object>& shown : {enemies, eaglePool})
          if (shown) shown->SetActive(true);
        // Shows the members before the weapon lookup below, which goes by object name: a prefab
        // named Bow is matched as Bow(Clone).
        BeginFight();
        // The first weapon was hidden with its member: it takes up its firing at once.
        if (battle && !battle->playerMoveList.empty() && battle->playerMoveList[0] && chr1weaponData &&
            chr1weaponData->weaponBasePrefab)
          if (auto* arms = battle->playerMoveList[0]->Owner().Get<WeaponManager>())
            for (const Ref<WeaponBase>& weapon : arms->weapons)
              if (weapon && weapon->Owner().Name() == chr1weaponData->weaponBasePrefab->Name() + "(Clone)")
                weapon->SuccessionWeapon();
        bossTimer = 0;
        SpawnIntroBossSpawnEnemy();
        MuteDamageNumbers(true);  // a boss that cannot fall has no numbers worth reading
      }
      // The entry frame counts as well, since its delta is added right after the reset. At 0.02
      // seconds a frame the fight lasts about 500 frames.
      bossTimer += GetWorld().GetTime().delta;
      // Time alone ends this fight; neither the boss's health nor the kill count is looked at.
      if (bossTimer >= kBossFightSeconds) {
        ShowMembers(false);
        MuteDamageNumbers(false);
        introGameState = IntroGameState::CowWinStory01;
      }
      break;
    case IntroGameState::CowWinStory01:
      if (!isCowWinStory01) {
        isCowWinStory01 = true;
        // The boss's bullets join the list here, as their parent is hidden separately from the
        // enemies. Nothing in this class shows these objects again.
        for (const Ref<Object>& hidden : {enemies, eaglePool, bossBullet})
          if (hidden) hidden->SetActive(false);
        if (battle) {
          battle->OnJoystic(false);
          if (battle->cameraObject) battle->cameraObject->SetActive(true);
        }
        Fade();
        Lens(kStoryLens);
        if (introAnimationEvent) introAnimationEvent->StartAnimation3();
      }
      if (introAnimationEvent && introAnimationEvent->isEndAnimation3) introGameState = IntroGameState::EndIntro;
      break;
    case IntroGameState::EndIntro:
      // The state stays at EndIntro until the scene changes, so without this test the report and
      // the delayed load would be issued again every frame.
      if (isEndIntro) break;
      isEndIntro = true;
      if (MainManager* mm = Root(); mm && mm->callApiManager) {
        api::ApiCallData& request = mm->callApiManager->apiCallData;
        request.apiType = "SetGameResult";
        request.gameCode = "31";
        request.stage = request.stageLevel = request.winlose = request.gameTime = request.gameResource = "0";
        request.gameData = "";
        // Sent by the root's client, which outlives this scene: the report and its reply survive the load.
        mm->callApiManager->Chain();
        if (mm->fadeManager) mm->fadeManager->StartFadeOut(kFadeRate);
      }
      if (showIntroControls) showIntroControls(false);
      // Stands outside the manager check above: without an API client there is no report and no
      // fade-out, but the lobby still loads. The delay of 1.5 leaves time for the fade, and the
      // Ref is tested because the object may be gone by then.
      Invoke("LoadMain", kLeaveDelay, [self = Ref<IntroGameSystem>(this)] {
        if (self) self->LoadMain();
      });
      break;
  }
}

// With 100 to spawn and 3 refused, missionCountEnemy drops to 97, the number of kills then needed.
// Without a manager or enemy data all 100 are taken off and the fight ends in the frame it began.
void IntroGameSystem::SpawnIntroSpawnEnemy() {
  EnemiesManager* manager = EnemiesManager::instance.Get();
  const NormalMonsStat weak{1, 1, 1, 1};
  // Falls back to the first enemy kind of the stage only when none was assigned; an empty stage
  // list leaves it null.
  if (!enemyData && levelMainGame && levelMainGame->enemiesManager && levelMainGame->enemiesManager->stageData) {
    const StageData& stage = *levelMainGame->enemiesManager->stageData;
    if (!stage.enemyDatasList.empty()) enemyData = stage.enemyDatasList.front();
  }
  for (int i = 0; i < countSpawn; ++i) {
    // A spawn the manager refuses is no enemy to kill: the fight would never end without it.
    if (!manager || !enemyData || !manager->SpawnEnemy(*enemyData, false, weak)) --missionCountEnemy;
  }
}

void IntroGameSystem::SpawnIntroBossSpawnEnemy() {
  EnemiesManager* manager = EnemiesManager::instance.Get();
  if (!enemyBossData && levelMainGame && levelMainGame->enemiesManager && levelMainGame->enemiesManager->stageData)
    enemyBossData = levelMainGame->enemiesManager->stageData->finalBoss;
  // A boss that can't be spawned doesn't hold up the story, because the timer ends the fight.
  if (manager && enemyBossData) manager->SpawnEnemy(*enemyBossData, false, NormalMonsStat{1, 10, 99999, 1});
}

void IntroGameSystem::SkipButton() {
  isEndIntro = false;
  // Only the state changes here. The next per-frame step finds EndIntro and does the report, the
  // fade and the delayed load, so a skipped intro leaves the same way as a finished one.
  introGameState = IntroGameState::EndIntro;
}

void IntroGameSystem::LoadMain() {
  MainManager* mm = Root();
  if (mm && mm->fadeManager) mm->fadeManager->StartFadeIn(kFadeRate);
  // Prefers the scene manager of the root, and loads through the world directly when there is
  // none.
  if (mm && mm->sceneLoadManager) {
    mm->sceneLoadManager->LoadScene(kLobbyScene);
  } else {
    GetWorld().LoadScene(kLobbyScene);
  }
}

}  // namespace ember
