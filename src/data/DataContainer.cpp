/*
 * Holds the player's state and turns the server's packed texts into tables. The parsers split a
 * row at "|" and its parts at "_" or "@", collect the results in locals and move them into the
 * fields at the end, so a row that throws changes nothing. Hero names are the exception to server
 * data: they come from the language table by row position. The rune and relic methods work the
 * same way towards TeamPassives, reading all values before they clear and reapply the team's
 * passives.
 */
#include "data/DataContainer.h"

#include <fmt/format.h>

#include "data/ImageContainer.h"
#include "data/PackedList.h"
#include "data/TeamPassives.h"

namespace ember {

std::vector<std::string> DataContainer::GetAttackTeam() const { return {spot_0, spot_1, spot_2, spot_3, spot_4}; }

void DataContainer::SetAttackTeam(std::span<const std::string> teamList, std::span<const std::string> teamLevel) {
  // Checked before the first assignment, so a short list never leaves a half-changed team. Entries
  // past the third are ignored.
  if (teamList.size() < 3 || teamLevel.size() < 3) throw std::out_of_range("the attack team needs three positions");
  spot_0 = teamList[0];
  spot_1 = teamList[1];
  spot_2 = teamList[2];
  spot_0_CurrentLevel = teamLevel[0];
  spot_1_CurrentLevel = teamLevel[1];
  spot_2_CurrentLevel = teamLevel[2];
}

int DataContainer::GetUpgradeLevel(PlayerPersistentUpgrades upgrade) const {
  if (upgrades.empty()) return 0;
  // The upgrade's enum value is its position in `upgrades`; the row's own `persistentUpgrades` is
  // not looked at. An empty list means level 0, but a partly filled one throws std::out_of_range
  // for a missing position.
  return upgrades.at(static_cast<size_t>(upgrade)).level;
}

// The pointer leads into `characterInfoList` and is void once SetCharacterInfo or
// ResetDataContainer has run. Null means no such hero.
const CharacterInfo* DataContainer::FindCharacterInfo(std::string_view findNum) const {
  for (const CharacterInfo& row : characterInfoList) {
    if (row.chrNum == findNum) return &row;
  }
  return nullptr;
}

void DataContainer::ResetDataContainer() {
  userLevel = stagePage = userGold = runePoints = userFood = userFoodMax = passDate = 0;
  userStage = userStageLevel = selectedStage = selectedStageLevel = 0;
  userExperience = 0;
  formation = FormationType::Type1;
  passTicket = false;
  userProfileImage.clear();
  // The same value as the field's initial one.
  userProfileCharIdx = -99;
  userName.clear();
  for (std::string* spot : {&spot_0, &spot_1, &spot_2, &spot_3, &spot_4}) spot->clear();
  pocketCharacters.clear();
  characterInfoList.clear();
  rankInfoList.clear();
  rankInfo_InfinityList.clear();
  globalDefine = GlobalDefine{};
  gameMode = GameMode::MissionMode;
}

void DataContainer::LoadUserData(std::string_view name, std::string_view level, std::string_view gold,
                                 std::string_view food, std::string_view foodMax, std::string_view stage,
                                 std::string_view stageLevel) {
  // All six numbers are read before the first field is set, so a bad one cannot leave new gold
  // beside an old level.
  const int newLevel = packed::Int(level), newGold = packed::Int(gold), newFood = packed::Int(food);
  const int newFoodMax = packed::Int(foodMax), newStage = packed::Int(stage), newStageLevel = packed::Int(stageLevel);
  userName = name;
  userLevel = newLevel;
  userGold = newGold;
  userFood = newFood;
  userFoodMax = newFoodMax;
  userStage = newStage;
  userStageLevel = newStageLevel;
}

void DataContainer::Set_RelicTicketCnt(std::string_view itemTicket) {
  // Counted from 0, so "4|5|6" gives 6 tickets.
  normalRelicTicket = packed::Int(packed::Field(packed::Split(itemTicket, '|'), 2));
}

namespace {
// "10_20_30" becomes 10, 20, 30.
std::vector<int> IntList(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string& part : packed::Split(text, '_')) numbers.push_back(packed::Int(part));
  return numbers;
}
}  // namespace

// With `data1` "10_20|30_40", monsters get 10 and 20, bosses 30 and 40. With `data3` "3_0.5|7_2",
// the passives are number 3 at 0.5 and number 7 at 2.
void DataContainer::SetGlobalDefine(std::string_view data1, std::string_view, std::string_view data3) {
  GlobalDefine constants;
  const std::vector<std::string> stages = packed::Split(data1, '|');
  constants.stageMon = IntList(packed::Field(stages, 0));
  constants.stageBoss = IntList(packed::Field(stages, 1));
  // Infinite mode has no lists of its own in the data and starts with copies of the mission ones.
  constants.infiniteStageMon = constants.stageMon;
  constants.infiniteStageBoss = constants.stageBoss;
  for (const std::string& entry : packed::Split(data3, '|')) {
    const std::vector<std::string> pair = packed::Split(entry, '_');
    constants.serverRunInfos.push_back({packed::Int(packed::Field(pair, 0)), packed::Float(packed::Field(pair, 1))});
  }
  globalDefine = std::move(constants);
}

void DataContainer::SetCharacterInfo(std::span<const api::CommonList> rows, const ImageContainer& images) {
  std::vector<CharacterInfo> table;
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::vector<std::string> f = packed::Split(rows[i].data, '|');
    CharacterInfo hero;
    hero.objName = fmt::format("hero_{}", i);
    // Pictures are asked for by a number from 1, so row 0 takes picture 1.
    hero.chrSprite = images.GetCharSprite(static_cast<int>(i) + 1);
    hero.chrName = packed::Field(f, 0);
    hero.chrNum = packed::Field(f, 1);
    hero.stat_Attack = packed::Field(f, 2);
    hero.stat_Defense = packed::Field(f, 3);
    hero.stat_Life = packed::Field(f, 4);
    hero.chrPrice = packed::Field(f, 5);
    // The cash price is a thousandth of the listed one: "2500" gives 2.5.
    hero.chrPrice_Cash = packed::Number(static_cast<float>(packed::Int(hero.chrPrice)) / 1000.0f);
    hero.skillNum = packed::Field(f, 6);
    hero.skillStat = packed::Field(f, 7);
    hero.limitLevel = packed::Field(f, 8);
    hero.tier = packed::Field(f, 9);
    // The first code is the weapon skill, the rest are the level codes: "a@b@c" gives skill a and
    // levels b and c.
    std::vector<std::string> codes = packed::Split(packed::Field(f, 10), '@');
    hero.weaponSkillCode = codes[0];
    hero.levelCodeList.assign(codes.begin() + 1, codes.end());
    table.push_back(std::move(hero));
  }
  characterInfoList = std::move(table);
  // Replaces the names read from the rows, so it must follow the move above.
  SetCharNameLang();
}

void DataContainer::SetCharNameLang() {
  for (size_t i = 0; i < characterInfoList.size(); ++i) {
    // Matched by row position and not by `chrNum`, so the name table must list the heroes in the
    // server's order.
    characterInfoList[i].chrName = characterLangData.GetText(static_cast<int>(i));
  }
}

bool DataContainer::SetRankingInfo(std::span<const api::CommonList> rows, int actionType) {
  if (actionType == 1) {
    std::vector<RankInfo> ranking;
    for (const api::CommonList& row : rows) {
      const std::vector<std::string> f = packed::Split(row.data, '|');
      RankInfo& entry = ranking.emplace_back();
      // The order of these pointers is the order of the fields in the row. The RankInfo members
      // not named here stay empty. An empty reply still replaces the old ranking and returns true.
      std::string* fields[] = {&entry.rank,  &entry.userNum,    &entry.mainCharacter, &entry.nickName,
                               &entry.level, &entry.stageTotal, &entry.stageCurr,     &entry.stageDetail};
      for (size_t k = 0; k < std::size(fields); ++k) *fields[k] = packed::Field(f, k);
    }
    rankInfoList = std::move(ranking);
    return true;
  }
  if (actionType == 2) {
    std::vector<RankInfo_Infinity> ranking;
    for (const api::CommonList& row : rows) {
      const std::vector<std::string> f = packed::Split(row.data, '|');
      RankInfo_Infinity& entry = ranking.emplace_back();
      std::string* fields[] = {&entry.rank,     &entry.userNum, &entry.mainCharacter,
                               &entry.nickName, &entry.level,   &entry.lifeTime};
      for (size_t k = 0; k < std::size(fields); ++k) *fields[k] = packed::Field(f, k);
    }
    rankInfo_InfinityList = std::move(ranking);
    return true;
  }
  return false;
}

void DataContainer::SetRuneInfo(const api::RuneData& reply) {
  const std::vector<std::string> keys = packed::SplitNonEmpty(reply.pstInfo.value_or(""), '|');
  // 20 keys make 3 pages of 9, 9 and 2. There is at least one page, and a multiple of nine ends
  // with an empty one: 9 keys give 2 pages.
  std::vector<RuneInfoList> pages(keys.size() / 9 + 1);
  for (size_t k = 0; k < keys.size(); ++k) {
    // The running number goes on across pages, so the second page starts at 10.
    pages[k / 9].runeInfos.push_back({std::to_string(k + 1), keys[k]});
  }
  runeInfoList = std::move(pages);
  runeInfoListlength = static_cast<int>(keys.size());
}

void DataContainer::ChrApplayRunPassive(TeamPassives& team) const {
  // Every key is converted before the team is cleared, so a key that does not read leaves the
  // current passives in place.
  std::vector<int> keys;
  for (const RuneInfoList& page : runeInfoList) {
    for (const RuneInfo& rune : page.runeInfos) keys.push_back(packed::Int(rune.pstKey));
  }
  team.ClearRunePassives();
  for (int key : keys) team.ApplyRunePassive(key);
}

void DataContainer::ChrApplayRelicPassive(bool isRemove, std::span<const RelicSlot> slots, TeamPassives& team) {
  struct Passive {
    int key;
    float value;
    int code;
  };
  std::vector<Passive> passives;
  for (const RelicSlot& slot : slots) {
    if (slot.umulData.itemSlot != 1) continue;
    const float base = isRemove ? slot.umulData.itemStatValue : slot.itemOption_value;
    // Upgrade 1 is the plain relic and adds nothing. A base of 10 with `upgradeVal` 2 at upgrade
    // "4" gives 10 + 2 * 3 = 16.
    const int steps = packed::Int(slot.umulData.itemUpgrade) - 1;
    passives.push_back({slot.itemOption_key, base + slot.umulData.upgradeVal * static_cast<float>(steps),
                        packed::Int(slot.umulData.itemCode)});
  }
  // Old passives go first, or repeated calls would add the same relics again.
  team.RemoveRelicPassives();
  for (const Passive& passive : passives) team.ApplyRelicPassive(passive.key, passive.value, passive.code);
}

std::vector<QuestReward> DataContainer::ParseReward(const api::QuestListRe& reply) {
  std::vector<QuestReward> rewards;
  for (const api::QuestListInfo& quest : reply.listInfo) {
    // "5_100" gives the code "5" and the amount "100", both kept as text.
    const std::vector<std::string> parts = packed::Split(quest.rewardItem, '_');
    rewards.push_back({packed::Field(parts, 0), packed::Field(parts, 1)});
  }
  return rewards;
}

}  // namespace ember
