#pragma once
#include "engine/scene/World.h"
#include "ui/ingame/AcquiredStrip.h"

namespace ember {

class IngameHost;
class UI_Ingame;
class UI_SettingMainGame;

/// The pause screen over the stopped battle: the weapons and items taken so far with their levels, and the
/// ways on: continue, the sound settings, back to the lobby (the run is abandoned and nothing is reported),
/// and quitting the app. Three test speeds are built but hidden.
class UI_Pause : public Behaviour<UI_Pause> {
public:
  Ref<Object> all_Pauset, IgnorePanel, contents, contents_Intro, text_Pause;
  AcquiredStrip weapons, items;
  Ref<Object> debuggingButton_1x, debuggingButton_2x, debuggingButton_3x;
  Ref<IngameHost> host;
  Ref<UI_Ingame> uI_Ingame;
  Ref<UI_SettingMainGame> uI_SettingMainGame;

  void Init_UI_Pause();
  void OnFirstFrame() override;
  void Enable_Pause(bool isOn);
  bool IsOpen() const;

  void ClickButton_Continue();
  void ClickButton_Setting();
  void ClickButton_Lobby();
  void ClickButton_Exit();
  void ClickButton_Debugging1x() { DebugSpeed(1); }
  void ClickButton_Debugging2x() { DebugSpeed(2); }
  void ClickButton_Debugging3x() { DebugSpeed(3); }

private:
  void DebugSpeed(float speed);
};

}  // namespace ember
