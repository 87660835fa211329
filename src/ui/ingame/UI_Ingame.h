#pragma once
#include <string>

#include "battle/BattleScreens.h"
#include "battle/StageClockHooks.h"
#include "enemies/BattleLinks.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace ember {

class IngameHost;
class UI_Pause;

/// The head-up display over the battle: experience and level, the enemy and coin counts, the stage clock and
/// the stage's progress bar with its three milestones, the rush, boss and quest banners, the portrait of the
/// member the camera follows, and the pause button. The battle pushes its values in; the display's one
/// decision of its own is the pause button.
class UI_Ingame : public Behaviour<UI_Ingame>, public StageTimeDisplay, public IngameHud, public EnemyCounterDisplay {
public:
  /// Seconds of stage time that fill the progress bar: the final boss comes at its end.
  static constexpr float kStageSpan = 450;
  /// Where the milestones stand on the bar: the middle boss after 150 s, the quest, the final boss.
  static constexpr float kMidBossMark = 1.0f / 3.0f, kQuestMark = 0.6f, kFinalBossMark = 1;
  /// How long the rush banner shows.
  static constexpr float kRushBannerSeconds = 5;

  Ref<Object> map, button_Pause, info;
  Ref<Slider> slider;
  Ref<Label> levelText, slainedEnemyText, nowEnemyText, coinsText, timerText;
  Ref<Object> timerPanel;
  Ref<Object> rushMessage;
  Ref<Object> message;
  Ref<Label> messageText;
  Ref<Object> QuestMessage;
  Ref<Label> text_QuestMessage;
  float time = 0;
  Ref<Slider> slider_Stage;
  float time_Slider = 0;
  float delayTime = 0;
  Ref<Image> icon_Quest, icon_MidBoss, icon_FinalBoss;
  Ref<Object> questInfo;
  Ref<Label> questName, questCount, questTime;
  Ref<Image> centerCharImage;
  Ref<IngameHost> host;
  Ref<UI_Pause> uI_Pause;

  void Init_UI_Ingame();
  void OnFirstFrame() override;
  void OnFrame() override;

  void UpdateExperienceSlider(int current, int target);
  void SetLevelText(int level);
  void SetEnermy(int enermyCount) override;
  void SetNowEnermy(int enermyCount) override;
  void SetCoinsText(int coin) override;
  void UpdateTime(float seconds) override;
  void UpdateSliderTime(float seconds) override;
  void ShowRushMessage() override;
  void EnableMessage_Boss(bool isOn) override;
  void ClickButton_Pause() override;
  void ActionOffPauseGame();
  std::string GetTimerText() const { return timerText ? timerText->text : std::string(); }

  // What the battle's timeline shows besides.
  /// A milestone's icon: grey while ahead, white once reached.
  void SetPhaseDone(Phase phase, bool done) override;
  void ShowQuestMessage(const std::string& text) override;
  void HideQuestMessage() override;
  void SetPauseButtonVisible(bool visible) override;
  void SetStageSliderVisible(bool visible) override;

  /// The clock's text: hours, minutes and seconds of at least two digits with the language's unit words
  /// (0 Korean, 1 and 2 English); empty for any other language.
  static std::string ClockText(float seconds, int language);

private:
  Routine RushBanner();
  void ShowPortrait();
};

}  // namespace ember
