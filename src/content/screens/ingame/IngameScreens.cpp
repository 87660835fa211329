/*
 * Builds the five screens on one canvas and links them to each other once they exist, since some
 * links, such as hud and pause, run both ways or point to a later screen.
 */
#include "content/screens/ingame/IngameScreens.h"

#include "battle/Level.h"
#include "ui/ingame/UI_GameResult.h"
#include "ui/ingame/UI_Ingame.h"
#include "ui/ingame/UI_Pause.h"
#include "ui/ingame/UI_SettingMainGame.h"
#include "ui/ingame/UI_WeaponSelect.h"

namespace ember {

IngameScreens BuildIngameScreens(Object& canvas, IngameHost& host, Level* level) {
  IngameScreens screens;
  UI_Ingame& hud = BuildIngameHud(canvas, host);
  UI_WeaponSelect& select = BuildWeaponSelect(canvas, host);
  UI_Pause& pause = BuildPauseScreen(canvas, host);
  UI_SettingMainGame& settings = BuildSettingMainGame(canvas, host);
  UI_GameResult& result = BuildGameResult(canvas, host);
  hud.uI_Pause = pause;
  select.uI_Ingame = hud;
  select.uI_Pause = pause;
  select.level = level;
  pause.uI_Ingame = hud;
  pause.uI_SettingMainGame = settings;
  settings.uI_Pause = pause;
  result.uI_Ingame = hud;
  // A null level is accepted: the cards store it as it is and the link back is skipped.
  if (level) level->screens = Ref<LevelUpScreens>(&select);
  return {hud, select, pause, settings, result};
}

}  // namespace ember
