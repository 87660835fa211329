#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/AttackTeam.h"
#include "net/ReplyRecords.h"

namespace ember::troop {

inline constexpr int kTeamSlots = kAttackTeamSlots;
inline constexpr int kMaxLevel = 10;

/// The copies held are one less than the record's count: the hero itself is not a spare.
inline int CopiesHeld(int count) { return count - 1; }

/// Spare copies a tier needs for each level from 2 on, as the heroes table gives them.
class UpgradeCopies {
public:
  std::map<std::string, std::vector<int>> byTier;
  /// Copies to reach `level`; a level beyond the table asks for more than anyone holds.
  int Need(const std::string& tier, int level) const;
  bool Ready(const std::string& tier, int level, int count) const {
    return level < kMaxLevel && CopiesHeld(count) >= Need(tier, level + 1);
  }
};

using ember::TeamOf;
/// How many heroes the team may hold at a player level: three from level 3, one before.
inline int MaxTeam(int userLevel) { return userLevel > 2 ? kTeamSlots : 1; }

}  // namespace ember::troop
