/*
 * Keeps the battle display current: counters, clock, stage bar, banners, phase icons and the
 * leader's portrait. The setters write to their widget at once and skip one that is not linked,
 * while the portrait is copied afresh each frame. Init_UI_Ingame resets the display and gives the
 * back key the pause action; pausing swaps that for the action that continues the battle. The game
 * mode decides which parts are hidden.
 */
#include "ui/ingame/UI_Ingame.h"

#include <fmt/format.h>

#include "battle/GameManager.h"
#include "battle/StageData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "ui/ingame/IngameHost.h"
#include "ui/ingame/UI_Pause.h"

namespace ember {
namespace {
constexpr platform::Color kAhead{0.5f, 0.5f, 0.5f, 1};

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void UI_Ingame::Init_UI_Ingame() {
  SetEnermy(0);
  SetNowEnermy(0);
  SetCoinsText(0);
  Show(rushMessage, false);
  Show(message, false);
  Show(QuestMessage, false);
  Show(questInfo, false);
  Show(button_Pause, true);
  if (host && host->GameMode() == game_mode::kIntro) {
    Show(map, false);
    Show(info, false);
    if (slider) slider->Owner().SetActive(false);
    SetStageSliderVisible(false);
  }
  // ClickButton_Pause replaces this action, so it has to be set again before the back key can open
  // the pause screen a second time.
  if (host) host->SetBackAction([hud = Ref<UI_Ingame>(*this)] { hud->ClickButton_Pause(); });
}

void UI_Ingame::OnFirstFrame() {
  const bool infinite = host && host->GameMode() == game_mode::kInfinite;
  Show(timerPanel, infinite);
  if (infinite) {
    if (timerText && timerPanel) RectTransform::Of(timerText->Owner()).SetParent(*timerPanel);
    SetStageSliderVisible(false);
  }
}

void UI_Ingame::OnFrame() { ShowPortrait(); }

void UI_Ingame::ShowPortrait() {
  // The team takes the field after the display starts: until a member leads, there is no one to show.
  if (!centerCharImage || !GameManager::instance) return;
  Object* centre = GameManager::instance->currentCenterCharacter.Get();
  if (!centre) return;
  const SpriteRenderer* figure = centre->GetInChildren<SpriteRenderer>();
  if (!figure) return;
  // Sprite and tint are copied every frame, so the portrait follows a new leader or a changed
  // figure without being told.
  centerCharImage->sprite = figure->sprite;
  centerCharImage->color = figure->tint;
}

void UI_Ingame::UpdateExperienceSlider(int current, int target) {
  if (!slider) return;
  // The maximum is set first, so that the new value is placed on the new range and not on the
  // previous level's.
  slider->maxValue = float(target);
  slider->SetValue(float(current), false);
}

void UI_Ingame::SetLevelText(int level) {
  if (levelText) levelText->SetText(std::to_string(level));
}

void UI_Ingame::SetEnermy(int enermyCount) {
  if (slainedEnemyText) slainedEnemyText->SetText(std::to_string(enermyCount));
}

void UI_Ingame::SetNowEnermy(int enermyCount) {
  if (nowEnemyText) nowEnemyText->SetText(std::to_string(enermyCount));
}

void UI_Ingame::SetCoinsText(int coin) {
  if (coinsText) coinsText->SetText(std::to_string(coin));
}

std::string UI_Ingame::ClockText(float seconds, int language) {
  const char* units[3];
  if (language == 0) {
    units[0] = "시", units[1] = "분", units[2] = "초";
  } else if (language == 1 || language == 2) {
    units[0] = "h", units[1] = "m", units[2] = "s";
  } else {
    // Any other language index gives an empty text, which leaves the timer blank.
    return {};
  }
  // For 3725.9 seconds: 3725.9 / 3600 gives 1 hour, the remaining 125.9 / 60 gives 2 minutes, and
  // the remainder by 60 gives 5 seconds, so English shows 01h02m05s. Fractions are cut, not
  // rounded, and 100 hours or more print with all their digits.
  const int hours = int(seconds / 3600);
  const int minutes = int(std::fmod(seconds, 3600.0f) / 60);
  const int rest = int(std::fmod(seconds, 60.0f));
  return fmt::format("{:02}{}{:02}{}{:02}{}", hours, units[0], minutes, units[1], rest, units[2]);
}

void UI_Ingame::UpdateTime(float seconds) {
  time = seconds;
  // Without a host the clock uses the English units.
  if (timerText) timerText->SetText(ClockText(seconds, host ? host->Language() : 1));
}

void UI_Ingame::UpdateSliderTime(float seconds) {
  time_Slider = seconds;
  // The bar's value runs on past its end, where it holds until the battle releases it.
  if (!isTimeSliderLock) {
    // delayTime is the time the bar has spent on hold. At 100 seconds with a delay of 40, the bar
    // stands at 60 / kStageSpan.
    const float progress = (seconds - delayTime) / kStageSpan;
    if (slider_Stage) slider_Stage->SetValue(progress, false);
    // A progress of exactly 1 does not lock yet; the first call beyond it does, after the bar has
    // been set.
    if (progress > 1) isTimeSliderLock = true;
  }
  // While the lock holds, the delay grows by the frame's time, so once isTimeSliderLock is cleared
  // the bar goes on from about where it stopped. This fits only if the method is called once per
  // frame; the call that takes the lock already counts.
  if (isTimeSliderLock) delayTime += GetWorld().GetTime().delta;
}

void UI_Ingame::ShowRushMessage() { Start(RushBanner()); }

// Runs as a routine, so the battle goes on while the banner waits out its time.
Routine UI_Ingame::RushBanner() {
  Show(rushMessage, true);
  co_await Seconds(kRushBannerSeconds);
  Show(rushMessage, false);
}

void UI_Ingame::EnableMessage_Boss(bool isOn) {
  Show(message, isOn);
  if (isOn && host) host->PlaySound(IngameHost::Sound::BossAppear);
}

void UI_Ingame::ClickButton_Pause() {
  if (host) {
    host->PlaySound(IngameHost::Sound::Click);
    host->PauseBattle();
  }
  if (uI_Pause) uI_Pause->Enable_Pause(true);
  // The pause screen opens even without a host; only the tutorial and back key steps need one.
  if (!host) return;
  if (!host->TutorialFinished()) host->SetTutorialPanelVisible(false);
  // From here the back key does what the Continue button does, instead of pausing again.
  host->SetBackAction([hud = Ref<UI_Ingame>(*this)] { hud->ActionOffPauseGame(); });
}

void UI_Ingame::ActionOffPauseGame() {
  if (uI_Pause) uI_Pause->ClickButton_Continue();
}

void UI_Ingame::SetPhaseDone(Phase phase, bool done) {
  // A phase that is neither Quest nor MiddleBoss falls through to the final boss icon. White
  // leaves the icon's own colours; kAhead darkens it to half.
  const Ref<Image>& icon = phase == Phase::Quest        ? icon_Quest
                           : phase == Phase::MiddleBoss ? icon_MidBoss
                                                        : icon_FinalBoss;
  if (icon) icon->color = done ? platform::Color::White() : kAhead;
}

void UI_Ingame::ShowQuestMessage(const std::string& text) {
  if (text_QuestMessage) text_QuestMessage->SetText(text);
  Show(QuestMessage, true);
}

void UI_Ingame::HideQuestMessage() { Show(QuestMessage, false); }

void UI_Ingame::SetPauseButtonVisible(bool visible) { Show(button_Pause, visible); }

void UI_Ingame::SetStageSliderVisible(bool visible) {
  if (slider_Stage) slider_Stage->Owner().SetActive(visible);
}

}  // namespace ember
