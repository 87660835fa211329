/*
 * Fills a passive's tip with its value and reloads the tips from the language table. GetSkillTip
 * uses the tips as last stored, so SetPassiveLang must run again after a change of language.
 */
#include "data/SkillContainer.h"

#include "data/PackedList.h"

namespace ember {

std::string SkillContainer::GetSkillTip(std::string_view num, std::string_view stat) const {
  if (num == "0") return {};
  const SkillInfo* info = nullptr;
  for (const SkillInfo& skill : skillInfoList) {
    if (skill.skillNum == num) {
      info = &skill;
      break;
    }
  }
  if (!info) return {};
  const size_t at = info->skillTip.find('@');
  if (at == std::string::npos) return "Error";
  const std::string_view before = std::string_view(info->skillTip).substr(0, at);
  const std::string_view after = std::string_view(info->skillTip).substr(at + 1);
  std::string value(stat);
  // With stat "0.25" a tip "@% attack" gives "25% attack". Only this branch parses stat, and Float
  // throws if it is no decimal; otherwise stat goes in unread.
  if (after.starts_with('%')) value = packed::Number(packed::Float(stat) * 100.0f);
  return std::string(before).append(value).append(after);
}

void SkillContainer::SetPassiveLang() {
  for (size_t i = 0; i < skillInfoList.size(); ++i) {
    skillInfoList[i].skillTip = passiveLangData.GetText(static_cast<int>(i));
  }
}

}  // namespace ember
