#pragma once

#include <string>
#include <vector>

namespace ember::relic {

inline constexpr int kGoldDrawPrice = 1000;
inline constexpr int kSlots = 9;
inline constexpr int kMaxLevel = 10;

/// A draw takes one ticket, so one ticket is enough.
inline bool CanDrawWithTickets(int tickets) { return tickets >= 1; }
inline bool CanDrawWithGold(int gold) { return gold >= kGoldDrawPrice; }
/// A spare copy raises a relic by a level, up to the tenth.
inline bool CanUpgrade(int level, int copies) { return copies > 1 && level < kMaxLevel; }

/// The order of both views: the rarest first, then by name.
struct Ranked {
  std::string grade;
  std::string name;
};
inline bool RanksBefore(const Ranked& a, const Ranked& b) {
  if (a.grade != b.grade) return a.grade > b.grade;
  return a.name < b.name;
}

}  // namespace ember::relic
