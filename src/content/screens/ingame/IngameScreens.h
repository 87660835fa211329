#pragma once
#include "engine/scene/Ref.h"

namespace ember {

class IngameHost;
class Level;
class Object;
class UI_GameResult;
class UI_Ingame;
class UI_Pause;
class UI_SettingMainGame;
class UI_WeaponSelect;

/// The battle's screens as one canvas holds them, from the bottom up.
struct IngameScreens {
  Ref<UI_Ingame> hud;
  Ref<UI_WeaponSelect> weaponSelect;
  Ref<UI_Pause> pause;
  Ref<UI_SettingMainGame> settings;
  Ref<UI_GameResult> result;
};

// Each screen is a component on an object that stays active; only its panels show and hide, and they are
// built hidden. Texts come from the host's table in its language.
UI_Ingame& BuildIngameHud(Object& canvas, IngameHost& host);
UI_WeaponSelect& BuildWeaponSelect(Object& canvas, IngameHost& host);
UI_Pause& BuildPauseScreen(Object& canvas, IngameHost& host);
UI_SettingMainGame& BuildSettingMainGame(Object& canvas, IngameHost& host);
UI_GameResult& BuildGameResult(Object& canvas, IngameHost& host);

/// All five on `canvas`, wired to each other, to the host and to the team's level.
IngameScreens BuildIngameScreens(Object& canvas, IngameHost& host, Level* level);

}  // namespace ember
