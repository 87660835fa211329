#pragma once
#include <string_view>

#include "engine/scene/World.h"

namespace ember {

class IngameHost;
class UI_Pause;

/// The sound settings that the pause screen opens: the music and effect switches, kept in the same stored
/// preferences as the lobby's settings and applied at once. A test control that wins the stage is built but
/// bound to nothing.
class UI_SettingMainGame : public Behaviour<UI_SettingMainGame> {
public:
  static constexpr std::string_view kBgmKey = "isOnSoundBgm", kEffectKey = "isOnSoundEffect";

  Ref<Object> all_SettingMainGame, IgnorePanel;
  /// Each switch shows child 0 while on and child 1 while off.
  Ref<Object> btn_Sound_Bgm, btn_Sound_Effect;
  bool isOnSoundBgm = true, isOnSoundEffect = true;
  Ref<IngameHost> host;
  Ref<UI_Pause> uI_Pause;

  void Init_UI_SettingMainGame();
  void Start_UI_SettingMainGame() { Enable_SettingMainGame(true); }
  void Enable_SettingMainGame(bool isOn);
  void Change_Set_Sound_Bgm();
  void Change_Set_Sound_Effect();
  void Set_Sound_Bgm();
  void Set_Sound_Effect();
  void ClickButton_Close();
  void ClickMissionClear();

private:
  static void ShowSwitch(Object* button, bool on);
};

}  // namespace ember
