/*
 * Builds the relic table from the server's rows and puts names in the current language on it.
 * SetRelicDataList parses, sorts and then calls SetRelicLang, which can also be called alone after
 * a change of language.
 */
#include "data/RelicContainer.h"

#include <algorithm>

#include "data/PackedList.h"

namespace ember {

void RelicData::SetData(std::span<const std::string> datas) {
  const std::vector<std::string> fields(datas.begin(), datas.end());
  // A stat "3_0.5" becomes code "3" and value "0.5"; without the "_" the second part is missing
  // and Field throws.
  const std::vector<std::string> stat = packed::Split(packed::Field(fields, 2), '_');
  relicCode = packed::Field(fields, 0);
  relicName = packed::Field(fields, 1);
  relicStatCode = packed::Field(stat, 0);
  relicStatValue = packed::Field(stat, 1);
  relicTier = packed::Field(fields, 3);
  relicPlusValue = packed::Field(fields, 4);
}

void RelicContainer::SetRelicDataList(std::span<const api::CommonList> rows) {
  // Filled apart from relicDataList, so a row that throws leaves the old table in place.
  std::vector<std::pair<int, RelicData>> table;
  for (const api::CommonList& row : rows) {
    RelicData relic;
    relic.SetData(packed::Split(row.data, '|'));
    table.emplace_back(packed::Int(relic.relicCode), std::move(relic));
  }
  // Sorted by number, so "9" comes before "10". Rows with equal codes keep their order, and
  // FindRelicData returns the first.
  std::ranges::stable_sort(table, {}, &std::pair<int, RelicData>::first);
  relicDataList.clear();
  for (auto& [code, relic] : table) relicDataList.push_back(std::move(relic));
  SetRelicLang();
}

void RelicContainer::SetRelicLang() {
  for (size_t i = 0; i < relicDataList.size(); ++i) {
    // Names go by position, not by code: text 0 belongs to the lowest code, so the list must
    // already be sorted. This replaces the name from the server's row.
    relicDataList[i].relicName = relicLangData.GetText(static_cast<int>(i));
  }
}

const RelicData* RelicContainer::FindRelicData(std::string_view code) const {
  for (const RelicData& relic : relicDataList) {
    if (relic.relicCode == code) return &relic;
  }
  return nullptr;
}

}  // namespace ember
