#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/LanguageData.h"
#include "net/ReplyRecords.h"

namespace ember {

/// One relic kind of the server's relic table.
struct RelicData {
  std::string relicCode, relicName, relicStatCode, relicStatValue, relicTier, relicPlusValue;

  /// Fills the relic from one row's fields: code, name, stat as key "_" value, tier, value per upgrade step.
  void SetData(std::span<const std::string> datas);
};

/// The relic table from the server, sorted by code, with the relics' names in the current language.
class RelicContainer {
public:
  LanguageData relicLangData;
  std::vector<RelicData> relicDataList;

  void SetRelicDataList(std::span<const api::CommonList> rows);
  void SetRelicLang();
  const RelicData* FindRelicData(std::string_view code) const;
};

}  // namespace ember
