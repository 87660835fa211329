/*
 * Creates the screens canvas, fills it through BuildIngameScreens, then hands the resulting
 * references to the host and the battle controller, so both reach the same components that the
 * screens link among themselves.
 */
#include "content/screens/ingame/BattleScreens.h"

#include "battle/Level.h"
#include "battle/LevelMainGame.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/ingame/BattleScreensHost.h"
#include "ui/ingame/UI_GameResult.h"
#include "ui/ingame/UI_Ingame.h"

namespace ember {

IngameScreens BuildBattleScreens(World& world, LevelMainGame& controller, Level& level) {
  Object& canvas = world.Create("Canvas_Screens");
  canvas.Add<Canvas>().sortOrder = 10;  // over the joystick: the cards and the pause cover it
  RectTransform::Of(canvas).Stretch();
  auto& host = canvas.Add<BattleScreensHost>();
  // The builders read their captions from the host while they run, so its texts are loaded before
  // the first screen is built.
  host.LoadTexts();
  IngameScreens screens = BuildIngameScreens(canvas, host, &level);
  host.uI_Ingame = screens.hud;
  host.uI_WeaponSelect = screens.weaponSelect;
  host.uI_Pause = screens.pause;
  host.uI_SettingMainGame = screens.settings;
  host.uI_GameResult = screens.result;
  controller.uI_Ingame = Ref<IngameHud>(screens.hud.Get());
  controller.uI_GameResult = Ref<BattleResultScreen>(screens.result.Get());
  return screens;
}

}  // namespace ember
