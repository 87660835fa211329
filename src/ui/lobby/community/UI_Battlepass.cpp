/*
 * Numbers the day rows found under the content object and draws them against the pass day from the
 * game data. Start_UI_Battlepass collects the rows and copies the day; while the panel is active,
 * every frame redraws from these, so a reward flag changed on a row shows without another call.
 */
#include "ui/lobby/community/UI_Battlepass.h"

#include "core/MainManager.h"
#include "data/DataContainer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace ember {

namespace {
void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void BattlePass::Refresh(int passDay, bool isPassed) {
  if (dateText) dateText->SetText(std::to_string(dateNum));
  const bool locked = dateNum > passDay;
  // With pass day 5, day 4 is full, day 5 half and day 6 empty and locked.
  if (slider) slider->SetValue(dateNum < passDay ? 1.0f : dateNum == passDay ? 0.5f : 0.0f);
  Show(freeRewardLocker, locked);
  Show(passRewardLocker, locked);
  Show(freeRewardChecker, getFreeReward);
  Show(passRewardChecker, getPassReward);
  Show(passLocker, !isPassed);
}

void UI_Battlepass::Enable_Battlepass(bool isOn) { Show(all_BattlePassPanel, isOn); }

void UI_Battlepass::Start_UI_Battlepass() {
  Enable_Battlepass(true);
  battlePassDate = MainManager::Instance().dataContainer().passDate;
  battlePassList.clear();
  if (!content) return;
  for (size_t i = 0; i < content->ChildCount(); ++i) {
    if (BattlePass* day = content->ChildAt(i).Get<BattlePass>()) {
      // Counts the rows found, not the children, so a child without a BattlePass leaves no gap.
      day->dateNum = static_cast<int>(battlePassList.size()) + 1;
      battlePassList.emplace_back(*day);
    }
  }
  SetBattlePass();
}

void UI_Battlepass::SetBattlePass() {
  if (passDate) passDate->SetText(std::to_string(battlePassDate));
  for (const Ref<BattlePass>& day : battlePassList) {
    if (day) day->Refresh(battlePassDate, isPassed);
  }
}

void UI_Battlepass::OnFrame() {
  if (all_BattlePassPanel && all_BattlePassPanel->ActiveSelf()) SetBattlePass();
}

void UI_Battlepass::ClickButton_Back() {
  if (goHome) goHome();
}

}  // namespace ember
