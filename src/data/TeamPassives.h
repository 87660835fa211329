#pragma once

#include <span>

#include "data/GameRecords.h"

namespace ember {

/// What the game tables hand to the team's stat holder: the server's sample passives and the rune and relic
/// passives of every team slot, and the heroes' base stats before a battle. The stat holder implements it.
class TeamPassives {
public:
  virtual ~TeamPassives() = default;
  virtual void SetSamplePassives(std::span<const ServerRunInfo> infos) = 0;
  virtual void ClearRunePassives() = 0;
  virtual void ApplyRunePassive(int runeKey) = 0;
  virtual void RemoveRelicPassives() = 0;
  virtual void ApplyRelicPassive(int passiveKey, float value, int relicCode) = 0;
  /// Empties every slot's sheet, as the title and each lobby start do.
  virtual void ClearAll() {}
  /// Drops the hero's own passives of one slot, so that filling it again never stacks them.
  virtual void ClearCharacterPassives(int slot) { (void)slot; }
  /// Gives a slot its hero's base attack, defense and life.
  virtual void SetApplyCharacterDPS(int slot, float attack, float defense, float life) {
    (void)slot, (void)attack, (void)defense, (void)life;
  }
};

}  // namespace ember
