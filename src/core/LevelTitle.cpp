/*
 * Drives the title scene from the first language choice to the next scene load. The root's
 * managers are built while the scene is created, because the first frame starts the login chain
 * through them. Each step then reads the chain's counters from the server client to move the bar,
 * and the chain's end arrives through LangCheck, which picks the next scene.
 */
#include "core/LevelTitle.h"

#include <fmt/format.h>

#include "battle/BattleRun.h"
#include "core/MainManager.h"
#include "core/SceneLoadManager.h"
#include "core/SoundManager.h"
#include "data/PreferenceKeys.h"
#include "data/TeamPassives.h"
#include "engine/Services.h"
#include "engine/util/Numbers.h"
#include "net/CallApiManager.h"
#include "platform/DeviceInfo.h"
#include "platform/Preferences.h"

namespace ember {

void LevelTitle::OnCreate() {
  MainManager& mm = MainManager::Instance();
  // The language comes first: the child managers take the pop-ups' captions in it.
  Services& services = Services::Get();
  if (services.preferences) {
    if (!services.preferences->HasKey(prefs::kLanguage)) {
      // Only a device set to "ko" gives 0; another language, or no device service, gives 1.
      services.preferences->SetInt(prefs::kLanguage, services.device && services.device->language == "ko" ? 0 : 1);
    }
    mm.langIdx = services.preferences->GetInt(prefs::kLanguage);
  }
  SetCurrentLanguage(mm.langIdx);
  // The child object marks the managers as built, so a return to the title keeps them and only
  // clears the player's state below.
  if (!mm.childChildMainManager) mm.InitMainManager();
  mm.clientStartChecker = 0;
  mm.levelTitle = this;
  if (mm.holderDPS) mm.holderDPS->ClearAll();
  mm.dataContainer().ResetDataContainer();
}

void LevelTitle::OnFirstFrame() {
  MainManager& mm = MainManager::Instance();
  mm.StartLoginChain();
  if (langPopup) langPopup->SetActive(false);
  currentValue = 0;
  mm.dataContainer().stagePage = -1;
}

// With 5 of 10 steps done the target is 50, so from 0 the bar goes to 10, 18, then 24.4.
// `stepCount` must not be zero.
float LevelTitle::NextBarValue(float current, int stepsDone, int stepCount) {
  const float target = static_cast<float>(stepsDone) / static_cast<float>(stepCount) * 100.0f;
  return current + (target - current) * 0.2f;
}

void LevelTitle::OnStep() {
  const CallApiManager& api = *MainManager::Instance().callApiManager;
  currentValue = NextBarValue(currentValue, api.iLoadingCountNow, api.iLoadingStepNum);
  text_Loading = fmt::format("{} {}%", loadingWord ? loadingWord() : "Loading...", RoundHalfEven(currentValue));
  if (loadingBar) {
    loadingBar->SetValue(loadingBar->minValue + (loadingBar->maxValue - loadingBar->minValue) * currentValue / 100.0f,
                         false);
  }
  if (loadingLabel) loadingLabel->SetText(text_Loading);
}

void LevelTitle::IntroGameCheck() {
  MainManager& mm = MainManager::Instance();
  SceneLoadManager& loader = *mm.sceneLoadManager;
  const bool firstPlay = mm.records().userInfo.mainEventStatus == "0";
  if (firstPlay && MainManager::introAvailable) {
    mm.dataContainer().gameMode = GameMode::IntroMode;
    // The story's two guardians, with the stand-in stats of a battle that no lobby has set up.
    BattleRun run;
    run.gameMode = game_mode::kIntro;
    run.attackTeam = {"hero_0", "hero_33", "", "", ""};
    // The battle's run is filled in before its scene is requested; the map is then added to that
    // scene.
    BattleRun::Current() = run;
    loader.LoadScene(SceneLoadManager::kBattle);
    loader.AddScene(SceneLoadManager::kIntroMap);
    return;
  }
  loader.LoadScene(SceneLoadManager::kLobby);
}

void LevelTitle::ClickButton_ChangeLang(int langNum) {
  SoundManager::Instance().Instance_ClickSound();
  MainManager::Instance().ChangeLanguage(langNum);
  if (langPopup) langPopup->SetActive(false);
  IntroGameCheck();
}

}  // namespace ember
