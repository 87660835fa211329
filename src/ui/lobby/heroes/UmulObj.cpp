/*
 * Turns a server row into the values one cell shows: it copies the fields, splits the option text
 * into a skill key and a number, then builds ten level lines. A press hands the cell to its panel.
 */
#include "ui/lobby/heroes/UmulObj.h"

#include "core/MainManager.h"
#include "engine/util/Numbers.h"
#include "ui/lobby/heroes/UI_UmulPanel.h"

namespace ember {

void UmulObj::SetUmulData(const api::UmulListInfo& row) {
  umulData.itemSeq = row.itemSeq;
  umulData.itemSlot = row.itemSlot;
  umulData.itemGrade = std::to_string(row.itemGrade);
  umulData.itemCode = row.itemCode;
  // An option of "12_3.5" gives key 12 and value 3.5, while a text without a second part falls
  // back to zeros.
  const std::vector<std::string> option = Split(row.itemOption, '_');
  if (!row.itemOption.empty() && option.size() >= 2) {
    umulData.itemStatCode = option[0];
    umulData.itemStatValue = ParseFloat(option[1]);
    itemOption_key = ParseInt(option[0]);
    itemOption_value = ParseFloat(option[1]);
  } else {
    umulData.itemStatCode = "0";
    umulData.itemStatValue = 0;
    itemOption_key = 0;
    itemOption_value = 0;
  }
  umulData.itemUpgrade = std::to_string(ParseInt(row.itemUpgrade.empty() ? "0" : row.itemUpgrade) + 1);
  umulData.itemCount = row.itemCount.empty() ? "0" : row.itemCount;
  isUserGet = ParseInt(umulData.itemCount) > 0;
  umulData.isUserGet = isUserGet;
  Set_PassiveList();
}

void UmulObj::Set_PassiveList() {
  allPassiveList.clear();
  const SkillContainer& skills = MainManager::Instance().tables->skillContainer;
  for (int i = 0; i < 10; ++i) {
    // With a value of 3.5 and an upgradeVal of 0.5 the lines run from 3.5 to 8.0. SetUmulData does
    // not fill upgradeVal, so it must be set beforehand.
    const float value = itemOption_value + umulData.upgradeVal * float(i);
    allPassiveList.push_back(skills.GetSkillTip(std::to_string(itemOption_key), FloatText(value)));
  }
}

int UmulObj::Level() const { return ParseInt(umulData.itemUpgrade, 1); }
int UmulObj::Count() const { return ParseInt(umulData.itemCount); }

void UmulObj::UmulBtnClick() {
  if (panel) panel->OpenDetail(*this);
}

}  // namespace ember
