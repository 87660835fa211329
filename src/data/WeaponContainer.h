#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "battle/Item.h"
#include "battle/UpgradeData.h"
#include "data/LanguageData.h"
#include "net/ReplyRecords.h"
#include "weapons/WeaponData.h"

namespace ember {

/// One weapon's rows of the server's weapon table: one value per level for each stat.
struct WeaponInfo {
  int weaponCode = 0;
  std::string weaponName;
  std::vector<std::string> attack, cooltime, duration, objectCount, range, projectileSpeed, life;
};

/// A weapon as the designers list it: its code, its template and its cards, in the order of the name texts.
struct WeaponDataGroup {
  std::string weaponUpgradeDataName;
  int weaponCode = 0;
  std::shared_ptr<WeaponData> weaponData;
  std::vector<std::shared_ptr<UpgradeData>> upgradesDataList;
};

/// Writes the server's weapon table (common list 31) into the weapons and their cards, and their names and tips
/// in the current language.
class WeaponContainer {
public:
  LanguageData weaponLangData;
  LanguageData weaponTipLangData;
  std::vector<WeaponInfo> weaponInfoList;
  std::vector<WeaponDataGroup> weaponDatasList;

  /// Reads every row before it changes anything; a row that does not read throws PackedListError.
  void SetWeaponInfo(std::span<const api::CommonList> rows);
  const WeaponInfo* FindWeaponInfo(int findCode) const;
  void InputWeaponInfo();
  void SetWeaponLang();
  /// Card k of group g takes tip k + g × the group's card count.
  void SetWeaponTipLang();
};

}  // namespace ember
