/*
 * Fills and shows the lobby's two lists of passive totals, one for runes and one for relics,
 * inside a shared outer panel. Opening either list switches the other off and fills its rows
 * again, so the totals are read afresh at each opening. A row takes its name from the tips by its
 * key, then its total from sheet 0 of the HolderDPS found in the world, or 0 when there is none.
 */
#include "ui/lobby/heroes/UI_PassiveInfo.h"

#include "battle/HolderDPS.h"
#include "engine/scene/World.h"
#include "ui/lobby/heroes/LobbyCalls.h"
#include "ui/lobby/heroes/PassiveValueText.h"

namespace ember {

void List_PassiveInfo::UpdateTextPassiveValue(float total) {
  if (IsNoPassiveValue(total)) return;
  // The field keeps the scaled number while the text function gets the raw total: 0.25 on a
  // percent row stores 25 and passes on 0.25.
  value = isPercent ? total * 100 : total;
  if (text_Value) text_Value->SetText(PassiveValueText(total, isPercent));
}

// Cuts at the first "@", then drops trailing spaces and signs and leading spaces: " Attack +@%"
// gives "Attack". Without "@" the whole tip is used; a tip of nothing but spaces and signs gives
// an empty name.
std::string UI_PassiveInfo::PassiveName(const std::string& tip) {
  std::string name = tip.substr(0, tip.find('@'));
  const auto last = name.find_last_not_of(" +-");
  name.erase(last == std::string::npos ? 0 : last + 1);
  const auto first = name.find_first_not_of(' ');
  return first == std::string::npos ? std::string{} : name.substr(first);
}

void UI_PassiveInfo::Name(List_PassiveInfo& row) const {
  // Keys count from 1, the texts from 0.
  if (row.text_Name) row.text_Name->SetText(PassiveName(langData.GetText(row.key - 1)));
}

void UI_PassiveInfo::SetActive_PassivePanel(bool isOn) {
  if (allPanel) allPanel->SetActive(isOn);
  if (allPanelRunePassive) allPanelRunePassive->SetActive(isOn);
  if (allPanelUmulPassive) allPanelUmulPassive->SetActive(false);
  if (isOn) UpdateCurrentCenterChraracterInfo_Rune();
}

void UI_PassiveInfo::SetActive_UmulPassivePanel(bool isOn) {
  if (allPanel) allPanel->SetActive(isOn);
  if (allPanelUmulPassive) allPanelUmulPassive->SetActive(isOn);
  if (allPanelRunePassive) allPanelRunePassive->SetActive(false);
  if (isOn) UpdateCurrentCenterChraracterInfo_Umul();
}

void UI_PassiveInfo::Close() {
  lobby::ClickSound();
  if (allPanel) allPanel->SetActive(false);
}

void UI_PassiveInfo::UpdateCurrentCenterChraracterInfo_Rune() {
  HolderDPS* holder = GetWorld().FindObjectOfType<HolderDPS>(true);
  for (const Ref<List_PassiveInfo>& row : list_PassiveInfos) {
    Name(*row);
    // Flat and percent bonuses of one stat share a name; the sign tells them apart.
    if (row->text_Name && row->isPercent) row->text_Name->SetText(row->text_Name->text + " %");
    row->UpdateTextPassiveValue(holder ? holder->SheetAt(0).ReturnValueRuneList(row->key) : 0);
  }
}

void UI_PassiveInfo::UpdateCurrentCenterChraracterInfo_Umul() {
  HolderDPS* holder = GetWorld().FindObjectOfType<HolderDPS>(true);
  for (const Ref<List_PassiveInfo>& row : list_PassiveInfos_Umul) {
    Name(*row);
    // Name has just written the bare name, so filling the list again does not pile up a second
    // sign.
    if (row->text_Name && row->isPercent) row->text_Name->SetText(row->text_Name->text + " %");
    row->UpdateTextPassiveValue(holder ? holder->SheetAt(0).ReturnValueUmulList(row->EPassive) : 0);
  }
}

}  // namespace ember
