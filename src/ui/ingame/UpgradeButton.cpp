/*
 * Fills one card from its upgrade data and blanks it between offers; parts that are not linked are
 * skipped.
 */
#include "ui/ingame/UpgradeButton.h"

#include "engine/scene/Object.h"

namespace ember {

void UpgradeButton::Set(const UpgradeData& upgradeData) {
  if (icon) icon->sprite = upgradeData.icon;
  if (itemName) itemName->SetText(upgradeData.Name);
  if (itemInfo) itemInfo->SetText(upgradeData.itemInfo);
  const bool leveled = upgradeData.upgradeType != UpgradeType::Gold;
  for (size_t i = 0; i < pips.size(); ++i) {
    if (!pips[i]) continue;
    pips[i]->Owner().SetActive(leveled);
    // Pips below the card's level are lit: at level 3, pips 0, 1 and 2 are on and the rest off.
    pips[i]->sprite = int(i) < upgradeData.upgradeLevel ? kPipOn : kPipOff;
  }
}

// The pips and frame keep their old look here; Set rewrites the pips and OpenPanel the frame.
void UpgradeButton::Clean() {
  if (icon) icon->sprite.clear();
  if (itemName) itemName->SetText("null");
  if (itemInfo) itemInfo->SetText("null");
}

}  // namespace ember
