/*
 * Shows one permanent upgrade and buys its next level with rune points. The entry is looked up
 * afresh in the player's data on each call, so the element keeps no copy of level or price.
 */
#include "ui/lobby/PlayerUpgradeUIElement.h"

#include "core/MainManager.h"
#include "engine/ui/Label.h"

namespace ember {

namespace {

PlayerUpgrades* Entry(PlayerPersistentUpgrades upgrade) {
  std::vector<PlayerUpgrades>& upgrades = MainManager::Instance().dataContainer().upgrades;
  // The enum's value is the position in the upgrades list; one beyond its end gives null.
  const size_t index = static_cast<size_t>(upgrade);
  return index < upgrades.size() ? &upgrades[index] : nullptr;
}

}  // namespace

void PlayerUpgradeUIElement::UpdateElement() {
  const PlayerUpgrades* entry = Entry(upgrade);
  if (!entry) return;
  if (upgradeName) upgradeName->SetText(upgrade == PlayerPersistentUpgrades::HP ? "HP" : "Damage");
  if (level) level->SetText(std::to_string(entry->level));
  if (price) price->SetText(std::to_string(entry->costToUpgrade));
}

void PlayerUpgradeUIElement::Upgrade() {
  PlayerUpgrades* entry = Entry(upgrade);
  DataContainer& data = MainManager::Instance().dataContainer();
  // Having exactly the cost is enough: 100 points buy an upgrade that costs 100. At max_level
  // nothing is taken.
  if (!entry || entry->level >= entry->max_level || data.runePoints < entry->costToUpgrade) return;
  data.SetMinusUserRunePoints(entry->costToUpgrade);
  ++entry->level;
  UpdateElement();
}

void TestCoinsText::OnFrame() {
  if (text) text->SetText(" (테스트) 룬포인트 : " + std::to_string(MainManager::Instance().dataContainer().runePoints));
}

}  // namespace ember
