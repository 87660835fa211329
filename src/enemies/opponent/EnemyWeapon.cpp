/*
 * Builds a pool of first-level cards when created, then deals from it. Each deal draws one card at
 * random, adds its weapon to the rival's and the player's weapon managers, and takes the card out
 * of the pool, which is what keeps a weapon from coming twice.
 */
#include "enemies/opponent/EnemyWeapon.h"

#include "battle/Character.h"
#include "battle/LevelMainGame.h"
#include "battle/UpgradeData.h"
#include "enemies/opponent/PvpManager.h"
#include "weapons/WeaponData.h"
#include "weapons/WeaponManager.h"

namespace ember {

void EnemyWeapon::OnCreate() {
  upgradeDataList.clear();
  for (WeaponData* group : weaponGroups) {
    // The scan stops here instead of skipping, so the table must be sorted by code and have no
    // gaps: with codes 1000, 2000, 2001 the first two are taken.
    if (!group || group->serverCode > kLastCardCode) break;
    if (!group->upgrades.empty()) upgradeDataList.push_back(group->upgrades.front());
  }
}

// With no card left there is nothing to deal: the table is expected to hold at least five.
void EnemyWeapon::GiveRandomWeapon() {
  if (upgradeDataList.empty()) return;
  // The index is valid only because the integer Range leaves out its upper bound.
  const size_t index = size_t(GetWorld().GetRandom().Range(0, int(upgradeDataList.size())));
  const std::shared_ptr<UpgradeData> card = upgradeDataList[index];
  if (card && card->weaponData) {
    if (WeaponManager* rival = weaponManager.Get()) rival->AddWeapon(*card->weaponData, card.get());
    PvpManager* manager = pvpManager.Get();
    LevelMainGame* controller = manager ? manager->levelMainGame.Get() : nullptr;
    Character* player = controller ? controller->character.Get() : nullptr;
    if (WeaponManager* own = player ? player->Get<WeaponManager>() : nullptr)
      own->AddWeapon(*card->weaponData, card.get());
  }
  // The card goes even when it carried no weapon data, so such a card uses up a deal.
  upgradeDataList.erase(upgradeDataList.begin() + std::ptrdiff_t(index));
}

}  // namespace ember
