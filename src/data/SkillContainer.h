#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/LanguageData.h"

namespace ember {

/// The tips of the passive kinds, with one "@" where a value goes, shown by the rune, relic, troop, recruiting
/// and purchase screens.
class SkillContainer {
public:
  struct SkillInfo {
    std::string skillNum;
    std::string skillTip;
  };

  LanguageData passiveLangData;
  std::vector<SkillInfo> skillInfoList;

  /// The tip of kind `num` with `stat` in place of its "@"; a value followed by "%" is a fraction and shows
  /// times 100. Kind "0" or an unknown kind gives the empty text, a tip without "@" gives "Error".
  std::string GetSkillTip(std::string_view num, std::string_view stat) const;
  /// Tip i becomes text i of the language table in the current language.
  void SetPassiveLang();
};

}  // namespace ember
