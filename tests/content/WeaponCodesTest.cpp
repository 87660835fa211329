// A weapon is named by its code in four places: the lobby's weapon list, the server's weapon table, the
// heroes' starting weapons and level perks, and the battle's level-up offer. A code that means one weapon
// in one place and another (or nothing) elsewhere is a perk that never arrives or a card that is a skill.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "battle/UpgradeData.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/scene/World.h"
#include "platform/Files.h"

namespace ember::content {
namespace {

using nlohmann::json;

json Read(const std::string& path) { return json::parse(std::ifstream(platform::Files::FindAssets() / path)); }

TEST(WeaponCodes, CardsComeFirstAndEveryHeroCodeNamesAWeaponOfTheBattle) {
  const json lobby = Read("data/weapons.json").at("weapons");
  const json server = Read("tables/weapons.json").at("weapons");
  ASSERT_EQ(lobby.size(), server.size());
  bool pastCards = false;
  for (size_t i = 0; i < lobby.size(); ++i) {
    const int code = lobby[i].at("code");
    SCOPED_TRACE(lobby[i].at("template").get<std::string>());
    EXPECT_EQ(server[i].at("code"), code) << "the two lists keep one order";
    EXPECT_EQ(server[i].at("key"), lobby[i].at("template"));
    const bool card = code <= 2000;
    EXPECT_EQ(lobby[i].at("isWeapon").get<bool>(), card) << "cards pass to a new leader, perks stay";
    EXPECT_FALSE(card && pastCards) << "a card listed after a perk is never dealt";
    pastCards = pastCards || !card;
  }

  World world;
  WeaponCatalogue& battle =
      BuildWeapons(world, WeaponLevelTable::Load(platform::Files::FindAssets() / "data/weapon_levels.json"));
  NumberWeapons(battle, platform::Files::FindAssets() / "data/weapons.json");
  for (const WeaponData* card : battle.Cards()) EXPECT_LE(card->serverCode, 2000) << card->Name;
  // The server's rows are what the lobby shows and the battle's cards what plays: they must agree.
  for (const json& row : server) {
    const WeaponData* weapon = battle.FindCode(row.at("code"));
    if (!weapon) continue;  // listed, not built yet
    SCOPED_TRACE(weapon->Name);
    const json& stats = row.at("stats");
    for (size_t level = 0; level < weapon->upgrades.size(); ++level) {
      const WeaponStats& card = weapon->upgrades[level]->weaponUpgradeStats;
      EXPECT_FLOAT_EQ(stats.at("attack")[level].get<float>(), card.addDamagePercent) << level;
      EXPECT_FLOAT_EQ(stats.at("cooltime")[level].get<float>(), card.cooldownTime) << level;
      EXPECT_EQ(stats.at("objectCount")[level].get<int>(), card.numberOfAttacks) << level;
      EXPECT_FLOAT_EQ(stats.at("duration")[level].get<float>(), card.durationTimeAttack) << level;
      EXPECT_FLOAT_EQ(stats.at("life")[level].get<float>(), card.lifePercent) << level;
      EXPECT_GT(card.cooldownTime, 0) << level;
      EXPECT_GE(card.numberOfAttacks, 1) << level;
    }
  }
  const auto built = [&](const std::string& codeAndLevel) {
    const int code = std::stoi(codeAndLevel.substr(0, codeAndLevel.find('_')));
    const WeaponData* weapon = battle.FindCode(code);
    return weapon ? weapon->serverCode : 0;
  };
  const json heroes = Read("tables/heroes.json");  // kept: a loop over a temporary's member would dangle
  for (const json& hero : heroes.at("heroes")) {
    SCOPED_TRACE(hero.at("name").get<std::string>());
    EXPECT_GT(built(hero.at("weapon")), 2100) << "a starting weapon of the battle";
    for (const std::string perk : hero.at("perks")) {
      if (perk.find('_') < 4) continue;  // a passive
      EXPECT_GT(built(perk), 2000) << perk << " is a perk skill the battle builds";
      EXPECT_LT(built(perk), 2100) << perk;
    }
  }
}

}  // namespace
}  // namespace ember::content
