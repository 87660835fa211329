#pragma once

#include <string>
#include <vector>

#include "data/LanguageData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Label.h"

namespace ember {

/// One row of a stat panel: a passive's name and the total the team has of it.
class List_PassiveInfo : public Behaviour<List_PassiveInfo> {
public:
  Ref<Label> text_Name, text_Value;
  int key = 0;
  int EPassive = 0;
  bool isPercent = false;
  float value = 0;

  /// Writes a total by the panels' rule; the no-number mark leaves the row as it was.
  void UpdateTextPassiveValue(float total);
};

/// The lobby's stat totals: what the activated runes give, key by key, and what the equipped relics give,
/// kind by kind, read from the first team slot's sheet. Opened by the rune tree's and the relics' stat
/// buttons; it changes nothing.
class UI_PassiveInfo : public Behaviour<UI_PassiveInfo> {
public:
  /// The passive tips, whose text before "@" names a row.
  LanguageData langData;
  Ref<Object> allPanel, allPanelRunePassive, allPanelUmulPassive;
  std::vector<Ref<List_PassiveInfo>> list_PassiveInfos, list_PassiveInfos_Umul;

  void SetActive_PassivePanel(bool isOn);
  void SetActive_UmulPassivePanel(bool isOn);
  void Close();
  void UpdateCurrentCenterChraracterInfo_Rune();
  void UpdateCurrentCenterChraracterInfo_Umul();
  /// A passive's name: its tip up to the value, trimmed.
  static std::string PassiveName(const std::string& tip);

private:
  void Name(List_PassiveInfo& row) const;
};

}  // namespace ember
