#pragma once

#include <functional>
#include <string>

#include "core/SampleServerData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace ember {

class MainManager;

/// The title scene: picks the language on a first run, clears the player's state, shows the login chain's
/// progress on the loading bar, and when the chain and the tables after it are done, goes on to the intro run
/// or the lobby.
class LevelTitle : public Behaviour<LevelTitle> {
public:
  /// The bar's shown percentage, and the line under it.
  float currentValue = 0;
  std::string text_Loading;
  Ref<Object> langPopup;
  /// The bar and its label, as the layout makes them.
  Ref<Slider> loadingBar;
  Ref<Label> loadingLabel;
  /// The word before the percentage, in the current language; "Loading..." when none is given.
  std::function<std::string()> loadingWord;
  SampleServerData sampleServerData;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnStep() override;

  void LangCheck() { IntroGameCheck(); }
  void IntroGameCheck();
  void ClickButton_ChangeLang(int langNum);

  /// The bar's next value: a fifth of the way to the chain's progress.
  static float NextBarValue(float current, int stepsDone, int stepCount);
};

}  // namespace ember
