#pragma once
#include <vector>

#include "battle/UpgradeData.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ember {

/// One card of the level-up choice: its frame, the icon, the name with the level pips, and the tip.
class UpgradeButton : public Behaviour<UpgradeButton> {
public:
  static constexpr const char* kPipOn = "pip_on";
  static constexpr const char* kPipOff = "pip_off";

  Ref<Image> background;
  Ref<Image> icon;
  Ref<Label> itemName, itemInfo;
  /// One pip per level of a weapon or item; the gold card has none.
  std::vector<Ref<Image>> pips;

  void Set(const UpgradeData& upgradeData);
  void Clean();
};

}  // namespace ember
