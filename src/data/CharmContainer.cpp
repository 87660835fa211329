/*
 * Turns the server's charm rows into a table and writes its names, values and tips onto the charm
 * cards. Rows are split at '|' and merged by charm code; the finished table replaces the old one
 * and the cards are filled from it. A card group finds its table entry by code but its texts by
 * its position in the list, so groups and language lists must keep the same order.
 */
#include "data/CharmContainer.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/PackedList.h"

namespace ember {

namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so a replacement that contains `from` is not
  // replaced again.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string CumulativeSuffix(float sum) {
  const std::string percent = packed::Number(sum * 100.0f);
  switch (CurrentLanguage()) {
    case 0: return fmt::format("(누적 {}%)", percent);
    case 1:
    case 2: return fmt::format("(Cumulative {}%)", percent);
    default: return {};
  }
}

}  // namespace

void CharmContainer::SetCharmInfo(std::span<const api::CommonList> rows) {
  // Built aside and moved in after the last row, so a value that fails to parse by throwing leaves
  // the old table and cards as they were.
  std::vector<CharmInfo> table;
  for (const api::CommonList& row : rows) {
    const std::vector<std::string> fields = packed::Split(row.data, '|');
    const int code = packed::Int(packed::Field(fields, 0));
    const std::string& name = packed::Field(fields, 1);
    auto info = std::ranges::find(table, code, &CharmInfo::charmCode);
    if (info == table.end()) {
      table.push_back({code, name});
      info = table.end() - 1;
    }
    // A row with an empty third field still enters its charm in the table, but adds no values.
    if (packed::Field(fields, 2).empty()) continue;
    for (size_t k = 3; k < fields.size(); ++k) {
      packed::Float(fields[k]);  // checked now, so that writing the cards cannot fail halfway
      // Rows of the same code add up: one with two values and one with three give the charm five.
      info->passiveValue.push_back(fields[k]);
    }
  }
  charmInfoList = std::move(table);
  InputCharmInfo();
}

const CharmInfo* CharmContainer::FindCharmInfo(int findCode) const {
  auto info = std::ranges::find(charmInfoList, findCode, &CharmInfo::charmCode);
  return info == charmInfoList.end() ? nullptr : &*info;
}

void CharmContainer::InputCharmInfo() {
  for (size_t g = 0; g < charmDatasList.size(); ++g) {
    CharmDataGroup& group = charmDatasList[g];
    const CharmInfo* info = FindCharmInfo(group.charmCode);
    // Cards without values keep their content. The check also keeps `size() - 1` below from
    // wrapping around on an empty list.
    if (!info || info->passiveValue.empty()) continue;
    // A charm with fewer values than cards keeps its last value for the higher levels.
    auto value = [&](size_t k) {
      // With three values, the fifth card (k = 4) reads index 2.
      return packed::Float(info->passiveValue[std::min(k, info->passiveValue.size() - 1)]);
    };
    const std::string& name = charmLangData.GetText(static_cast<int>(g));
    if (group.charmData) {
      group.charmData->Name = name;
      group.charmData->charm.value = value(0);
    }
    float below = 0;
    for (size_t k = 0; k < group.upgradesDataList.size(); ++k) {
      UpgradeData& card = *group.upgradesDataList[k];
      card.itemName = info->charmName;
      card.Name = fmt::format("{}(Lv{})", name, card.upgradeLevel);
      card.charm.value = value(k);
      std::string tip =
          ReplaceAll(charmTipLangData.GetText(static_cast<int>(g)), "@", packed::Number(card.charm.value * 100.0f));
      if (k >= 1) tip += CumulativeSuffix(below);
      card.itemInfo = std::move(tip);
      // Added after the tip is written, so a tip shows the sum of the lower levels only: with
      // values 0.25, 0.25 and 0.5, the third card shows 50 and the first has no sum.
      below += card.charm.value;
    }
  }
}

}  // namespace ember
