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

/// One charm of the server's charm table: one passive value per level.
struct CharmInfo {
  int charmCode = 0;
  std::string charmName;
  std::vector<std::string> passiveValue;
};

/// A charm as the designers list it: its code, its item and its cards, in the order of the name texts.
struct CharmDataGroup {
  std::string charmUpgradeDataName;
  int charmCode = 0;
  std::shared_ptr<Item> charmData;
  std::vector<std::shared_ptr<UpgradeData>> upgradesDataList;
};

/// Writes the server's charm table (common list 33) into the items and their cards, with names and tips in the
/// current language; a tip shows its level's value and, from the second level on, the sum of the levels below.
class CharmContainer {
public:
  LanguageData charmLangData;
  LanguageData charmTipLangData;
  std::vector<CharmInfo> charmInfoList;
  std::vector<CharmDataGroup> charmDatasList;

  /// Reads every row before it changes anything; a row that does not read throws PackedListError.
  void SetCharmInfo(std::span<const api::CommonList> rows);
  const CharmInfo* FindCharmInfo(int findCode) const;
  void InputCharmInfo();
  void SetCharmLang() { InputCharmInfo(); }
};

}  // namespace ember
