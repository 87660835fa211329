#pragma once
#include <string>

#include "battle/DPS.h"

namespace ember {

/// One team position's stat sheet, named after the member object that uses it ("PlayerCharacter_1" ...).
struct DPS_Member {
  std::string dpsSlot;
  DPS dps;
};

}  // namespace ember
