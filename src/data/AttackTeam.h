#pragma once

#include <vector>

#include "net/ReplyRecords.h"

namespace ember {

/// The most heroes that go into a battle together.
inline constexpr int kAttackTeamSlots = 3;

/// The attack team in the player's record: the heroes marked "1", in the order they joined, at most three.
/// The lobby starts its battles with it and the troop screen shows it.
std::vector<api::CharInfoData> TeamOf(const std::vector<api::CharInfoData>& owned);

}  // namespace ember
