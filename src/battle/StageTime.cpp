/*
 * Counts stage time by game mode, shows it on the display, and scales HP bars.
 */
#include "battle/StageTime.h"

#include <algorithm>

namespace ember {

void StageTime::OnFrame() {
  if (isStopTime) return;
  const float delta = GetWorld().GetTime().delta;
  switch (gameMode) {
    case game_mode::kMission:
      time += delta;
      if (uI_Ingame) {
        uI_Ingame->UpdateTime(time);
        uI_Ingame->UpdateSliderTime(time);
      }
      // Checked on each running mission frame until isStopTime ends the updates.
      if (levelMainGame && levelMainGame->IsStageCleared()) levelMainGame->StartWin();
      break;
    case game_mode::kInfinite:
      time += delta;
      // Both counters grow here, but only this one is shown and reset by InitStageTime.
      infiniteTime += delta;
      if (uI_Ingame) {
        uI_Ingame->UpdateTime(infiniteTime);
        uI_Ingame->UpdateSliderTime(infiniteTime);
      }
      break;
    case game_mode::kIntro:
      time += delta;
      if (uI_Ingame) uI_Ingame->UpdateTime(time);
      break;
    default: break;  // the opponent and cow modes have no stage clock
  }
}

void StatusBar::SetState(int current, int max) {
  if (max == 0 || !bar) return;
  // 30 of 120 gives 0.25; the clamp stops a negative value from mirroring the bar.
  const float share = std::clamp(float(current) / float(max), 0.0f, 1.0f);
  bar->SetLocalScale(glm::vec3(share, 1, 1));
}

}  // namespace ember
