#pragma once
#include <memory>
#include <string>
#include <vector>

namespace ember {

struct UpgradeData;

/// An item's passive at one level: a key of the passive catalogue and the total value at that level.
struct InGameCharm {
  std::string passiveName;
  int passiveKey = 0;
  float value = 0;
  bool allMemberApplyCharm = false;
};

struct ItemStats {
  int armor = 0;
};

/// An in-battle accessory with one card per level; card 0 gets the item.
struct Item {
  std::string Name;
  std::string itemkorName;
  InGameCharm charm;
  ItemStats stats;
  std::vector<std::shared_ptr<UpgradeData>> upgrades;

  void Init(std::string name) {
    Name = std::move(name);
    stats = {};
    upgrades.clear();
  }
};

}  // namespace ember
