#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace ember {

class LevelMainGame;

/// The intro run's reduced overlay: a pause button, and while paused a panel with continue, skip (straight to
/// the end of the intro) and exit. The cut-scenes show and hide the pause button around themselves.
class UI_IntroGame : public Behaviour<UI_IntroGame> {
public:
  Ref<Object> IgnorePausePanel, button_Pause;
  Ref<LevelMainGame> levelMainGame;

  void OnFirstFrame() override;

  void EnableIntroGameUI();
  void DisbleIntroGameUI();
  void ClickButton_Pause();
  void ClickButton_Continue();
  void ClickButton_Skip();
  void ClickButton_Exit();
  bool IsPaused() const;
};

}  // namespace ember
