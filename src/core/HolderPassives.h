/*
 * Adapts the TeamPassives interface to one HolderDPS. Runes and relics are removed by a loop over
 * the holder's members, while the other calls pass straight to the holder's own methods.
 */
#pragma once

#include "battle/HolderDPS.h"
#include "data/TeamPassives.h"
#include "engine/scene/Ref.h"

namespace ember {

/// The game tables' way into the team's stat holder: server samples, runes, relics and the heroes' base stats.
class HolderPassives : public TeamPassives {
public:
  explicit HolderPassives(HolderDPS& holder) : holder_(&holder) {}

  void SetSamplePassives(std::span<const ServerRunInfo> infos) override { holder_->SetSampePassive(infos); }
  void ClearRunePassives() override {
    for (DPS_Member& member : holder_->dps_Members) member.dps.RemoveRunePassive();
  }
  void ApplyRunePassive(int runeKey) override { holder_->FindKeyRunePassive(runeKey); }
  void RemoveRelicPassives() override {
    for (DPS_Member& member : holder_->dps_Members) member.dps.RemoveRelicPassive();
  }
  void ApplyRelicPassive(int passiveKey, float value, int relicCode) override {
    holder_->FindKeyRelicPassive(passiveKey, value, relicCode);
  }
  void ClearAll() override { holder_->AllDPS_Clear(); }
  void ClearCharacterPassives(int slot) override { holder_->SetClearApplyCharacterDPS(slot); }
  void SetApplyCharacterDPS(int slot, float attack, float defense, float life) override {
    holder_->SetApplyCharacterDPS(slot, attack, defense, life);
  }

private:
  // Set once from a reference and used without a null test, so the holder has to exist whenever a
  // call comes in.
  Ref<HolderDPS> holder_;
};

}  // namespace ember
