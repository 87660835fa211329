#pragma once

#include <string>

#include "data/SpriteName.h"

namespace ember {

/// One relic as the relic screens show it: its picture, whether the player owns it, its equip slot, tier, passive
/// and upgrade level. An equipped relic's passive is `itemStatValue` + `upgradeVal` × (`itemUpgrade` - 1).
struct UmulData {
  SpriteName umulImage;
  bool isUserGet = false;
  int itemSeq = 0;
  int itemSlot = 0;
  std::string itemGrade;
  int itemRole = 0;
  std::string itemCode;
  std::string itemName;
  std::string itemStatCode;
  float itemStatValue = 0;
  std::string itemSet;
  float upgradeVal = 0;
  std::string itemUpgrade;
  std::string itemCount;
};

/// An equip slot of the relic screen as the passives see it: the relic it holds and that relic's passive.
struct RelicSlot {
  UmulData umulData;
  int itemOption_key = 0;
  float itemOption_value = 0;
};

}  // namespace ember
