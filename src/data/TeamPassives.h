#pragma once

#include <span>

#include "data/GameRecords.h"

namespace ember {

/// What the game tables hand to the team's stat holder: the server's sample passives and the rune and relic
/// passives of every team slot. The stat holder implements it.
class TeamPassives {
public:
  virtual ~TeamPassives() = default;
  virtual void SetSamplePassives(std::span<const ServerRunInfo> infos) = 0;
  virtual void ClearRunePassives() = 0;
  virtual void ApplyRunePassive(int runeKey) = 0;
  virtual void RemoveRelicPassives() = 0;
  virtual void ApplyRelicPassive(int passiveKey, float value, int relicCode) = 0;
};

}  // namespace ember
