/*
 * Turns rows of the form code|name|keyword|value|value into one entry per weapon, then copies
 * those entries into the weapon templates and their upgrade cards. SetWeaponInfo drives the whole
 * path: it parses into a local table, replaces weaponInfoList, has InputWeaponInfo write the
 * stats, then calls SetWeaponLang, which ends in SetWeaponTipLang. The language steps run last
 * because InputWeaponInfo writes the server's names into the same card fields. Groups are matched
 * to server entries by weapon code, but to the language texts by their position in
 * weaponDatasList.
 */
#include "data/WeaponContainer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/PackedList.h"

namespace ember {

namespace {

/// The number of attacks becomes an int; 2^31 is the first float past its range.
constexpr float kCountLimit = 2147483648.0f;

// The pointer leads into info, so it holds only until the table that contains info grows. A null
// result makes SetWeaponInfo pass over the row's values without parsing them.
std::vector<std::string>* StatList(WeaponInfo& info, std::string_view keyword) {
  if (keyword == "attack") return &info.attack;
  if (keyword == "cooltime") return &info.cooltime;
  if (keyword == "duration") return &info.duration;
  if (keyword == "objectCount") return &info.objectCount;
  if (keyword == "range") return &info.range;
  if (keyword == "speed") return &info.projectileSpeed;
  if (keyword == "life") return &info.life;
  return nullptr;
}

/// Value k of a stat list; 0 for an empty list, the last value when the list is shorter than the cards.
float Level(const std::vector<std::string>& values, size_t k) {
  if (values.empty()) return 0;
  return packed::Float(values[std::min(k, values.size() - 1)]);
}

std::string CardName(const std::string& name, int level) { return fmt::format("{}(Lv{})", name, level); }

}  // namespace

void WeaponContainer::SetWeaponInfo(std::span<const api::CommonList> rows) {
  std::vector<WeaponInfo> table;
  for (const api::CommonList& row : rows) {
    const std::vector<std::string> fields = packed::Split(row.data, '|');
    const int code = packed::Int(packed::Field(fields, 0));
    const std::string& name = packed::Field(fields, 1);
    const std::string& keyword = packed::Field(fields, 2);
    auto info = std::ranges::find(table, code, &WeaponInfo::weaponCode);
    // Rows with the same code share one entry, and the first of them supplies the name. push_back
    // may move the table, so the iterator is taken afresh afterwards.
    if (info == table.end()) {
      table.push_back({code, name});
      info = table.end() - 1;
    }
    if (std::vector<std::string>* list = StatList(*info, keyword)) {
      for (size_t k = 3; k < fields.size(); ++k) {
        // Checked now, so that writing the cards cannot fail halfway.
        const float value = packed::Float(fields[k]);
        // Written as a negated range test so that NaN, which fails both comparisons, is refused
        // too.
        if (list == &info->objectCount && !(value > -kCountLimit && value < kCountLimit)) {
          throw PackedListError(fmt::format("weapon {}: \"{}\" is too many attacks", code, fields[k]));
        }
        list->push_back(fields[k]);
      }
    }
  }
  weaponInfoList = std::move(table);
  InputWeaponInfo();
  SetWeaponLang();
}

// The result points into weaponInfoList and is invalid once SetWeaponInfo replaces that list; an
// unknown code gives nullptr.
const WeaponInfo* WeaponContainer::FindWeaponInfo(int findCode) const {
  auto info = std::ranges::find(weaponInfoList, findCode, &WeaponInfo::weaponCode);
  return info == weaponInfoList.end() ? nullptr : &*info;
}

void WeaponContainer::InputWeaponInfo() {
  for (WeaponDataGroup& group : weaponDatasList) {
    const WeaponInfo* info = FindWeaponInfo(group.weaponCode);
    if (!info || !group.weaponData) continue;
    group.weaponUpgradeDataName = info->weaponName;
    group.weaponData->serverCode = group.weaponCode;
    // The group's card pointers are replaced by the template's, so both lists then share the same
    // UpgradeData objects. The shorter list sets the limit.
    for (size_t k = 0; k < group.upgradesDataList.size() && k < group.weaponData->upgrades.size(); ++k) {
      group.upgradesDataList[k] = group.weaponData->upgrades[k];
      group.upgradesDataList[k]->serverCode = group.weaponCode;
    }
  }
  for (WeaponDataGroup& group : weaponDatasList) {
    const WeaponInfo* info = FindWeaponInfo(group.weaponCode);
    if (!info || !group.weaponData) continue;
    WeaponData& weapon = *group.weaponData;
    weapon.Name = info->weaponName;
    WeaponStats& base = weapon.stats;
    // An empty list leaves the template's own base value in place, whereas the cards below get 0
    // for it.
    if (!info->attack.empty()) base.addDamagePercent = Level(info->attack, 0);
    if (!info->cooltime.empty()) base.cooldownTime = Level(info->cooltime, 0);
    if (!info->duration.empty()) base.durationTimeAttack = Level(info->duration, 0);
    if (!info->objectCount.empty()) base.numberOfAttacks = static_cast<int>(std::trunc(Level(info->objectCount, 0)));
    if (!info->range.empty()) base.range = Level(info->range, 0);
    if (!info->projectileSpeed.empty()) base.projectileSpeed = Level(info->projectileSpeed, 0);
    if (!info->life.empty()) base.lifePercent = Level(info->life, 0);
    for (size_t k = 0; k < group.upgradesDataList.size(); ++k) {
      UpgradeData& card = *group.upgradesDataList[k];
      card.itemName = info->weaponName;
      card.Name = CardName(info->weaponName, card.upgradeLevel);
      WeaponStats& stats = card.weaponUpgradeStats;
      stats.addDamagePercent = Level(info->attack, k);
      stats.cooldownTime = Level(info->cooltime, k);
      stats.durationTimeAttack = Level(info->duration, k);
      // Fractions are cut toward zero, so "2.9" gives 2 attacks. With three values in the list,
      // the cards at index 3 and beyond reuse the value at index 2.
      stats.numberOfAttacks = static_cast<int>(std::trunc(Level(info->objectCount, k)));
      stats.range = Level(info->range, k);
      stats.projectileSpeed = Level(info->projectileSpeed, k);
      stats.lifePercent = Level(info->life, k);
    }
  }
}

void WeaponContainer::SetWeaponLang() {
  for (size_t g = 0; g < weaponDatasList.size(); ++g) {
    WeaponDataGroup& group = weaponDatasList[g];
    const std::string& name = weaponLangData.GetText(static_cast<int>(g));
    group.weaponUpgradeDataName = name;
    for (const std::shared_ptr<UpgradeData>& card : group.upgradesDataList) {
      card->itemName = name;
      card->Name = CardName(name, card->upgradeLevel);
    }
  }
  SetWeaponTipLang();
}

void WeaponContainer::SetWeaponTipLang() {
  for (size_t g = 0; g < weaponDatasList.size(); ++g) {
    const std::vector<std::shared_ptr<UpgradeData>>& cards = weaponDatasList[g].upgradesDataList;
    for (size_t k = 0; k < cards.size(); ++k) {
      // With 5 cards in each group, card 2 of group 3 takes text 2 + 3 × 5 = 17.
      cards[k]->itemInfo = weaponTipLangData.GetText(static_cast<int>(k + g * cards.size()));
    }
  }
}

}  // namespace ember
