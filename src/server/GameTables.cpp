/*
 * Turns a folder of JSON files into one GameTables value and refuses the whole set at the first
 * broken rule. Load passes each file through ReadTable, which parses it and hands it to a reader
 * together with a text naming the current entry; a failed Require or JSON access is rethrown with
 * that name. The order of files matters, because runes are checked against the passives and the
 * starting hero against the heroes. The lookups at the end rely on these checks, above all on
 * heroes and relics being numbered without gaps.
 */
#include "server/GameTables.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace ember::server {
namespace {

using nlohmann::json;

// Both faults here already name the path. ReadTable calls this outside its own try block, so the
// path is not added twice.
json ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(fmt::format("cannot read the table {}", path.string()));
  try {
    return json::parse(in);
  } catch (const json::exception& e) {
    throw std::runtime_error(fmt::format("{}: {}", path.string(), e.what()));
  }
}

// Runs `read` over one table file so that every fault names the file and the entry it was reading.
template <typename Read>
void ReadTable(const std::filesystem::path& folder, const char* name, Read read) {
  const auto path = folder / name;
  const json table = ReadFile(path);
  // The reader changes this text through a reference as it moves along, so the catch below sees
  // its latest value. A bad tier in hero 12 then reads as "heroes.json, hero 12: the tier must be
  // 1 to 4" after the folder. A reader that leaves it alone reports its faults at the top level.
  std::string entry = "top level";
  try {
    read(table, entry);
  } catch (const std::exception& e) {
    throw std::runtime_error(fmt::format("{}, {}: {}", path.string(), entry, e.what()));
  }
}

// Throws without naming a place; ReadTable adds the file and entry, so this belongs inside a
// reader.
void Require(bool condition, const std::string& what) {
  if (!condition) throw std::runtime_error(what);
}

// Both languages are required: at() throws when either is missing, so no text loads half
// translated.
LocalText ReadText(const json& node) { return {node.at("en").get<std::string>(), node.at("ko").get<std::string>()}; }

// Reads a pair by position, code first: [1, 500] becomes code 1 with amount 500.
ItemAmount ReadItem(const json& node) { return {node.at(0).get<int>(), node.at(1).get<int>()}; }

// JSON object keys are text, so "3" is turned into the number 3 here, and a key that does not
// start with a number makes stoi throw. The bonus heroes of the stages use the same shape, with
// sub-levels as keys instead of tiers.
std::map<int, int> ReadTierMap(const json& node) {
  std::map<int, int> map;
  for (const auto& [tier, weight] : node.items()) map[std::stoi(tier)] = weight.get<int>();
  return map;
}

void ReadHeroes(const json& t, std::string& entry, GameTables& tables) {
  tables.heroMaxLevel = t.at("maxLevel").get<int>();
  for (const auto& [tier, copies] : t.at("upgradeCopies").items()) {
    tables.upgradeCopies[std::stoi(tier)] = copies.get<std::vector<int>>();
  }
  // Indexing the map adds an empty list for a tier the file leaves out, so a missing tier fails
  // the same size check as a short one. The ten values stand for levels 2 to 11, as CopiesForLevel
  // reads them.
  for (int tier = 1; tier <= 4; ++tier) {
    Require(tables.upgradeCopies[tier].size() == 10, fmt::format("upgradeCopies of tier {} needs 10 values", tier));
  }
  for (const auto& node : t.at("heroes")) {
    HeroRow hero;
    hero.number = node.at("number").get<int>();
    // Set as soon as the number is known, so that faults in the remaining fields name this hero.
    entry = fmt::format("hero {}", hero.number);
    hero.name = node.at("name").get<std::string>();
    hero.tier = node.at("tier").get<int>();
    hero.attack = node.at("attack").get<int>();
    hero.defense = node.at("defense").get<int>();
    hero.life = node.at("life").get<int>();
    hero.price = node.at("price").get<int>();
    hero.skill = node.at("skill").get<int>();
    hero.skillValue = node.at("skillValue").get<double>();
    hero.limitLevel = node.at("limitLevel").get<int>();
    hero.weapon = node.at("weapon").get<std::string>();
    hero.perks = node.at("perks").get<std::vector<std::string>>();
    // With two heroes loaded the next must be number 3. A gap, a duplicate or a swapped pair fails
    // here, which lets FindHero use the number as an index.
    Require(hero.number == static_cast<int>(tables.heroes.size()) + 1, "heroes must be numbered 1, 2, 3 ... in order");
    Require(hero.tier >= 1 && hero.tier <= 4, "the tier must be 1 to 4");
    Require(hero.perks.size() == 9, "a hero needs nine perks, for levels 2 to 10");
    Require(hero.price > 0, "the price must be positive");
    tables.heroes.push_back(std::move(hero));
  }
  // The count concerns the whole list, so the fault should not carry the name of the last hero
  // read.
  entry = "heroes";
  Require(tables.heroes.size() == 60, "the game has exactly 60 heroes");
}

void ReadWeapons(const json& t, std::string& entry, GameTables& tables) {
  for (const auto& node : t.at("weapons")) {
    WeaponRow weapon;
    weapon.code = node.at("code").get<int>();
    entry = fmt::format("weapon {}", weapon.code);
    weapon.key = node.at("key").get<std::string>();
    weapon.name = node.at("name").get<std::string>();
    for (const auto& [stat, values] : node.at("stats").items()) {
      // items() walks the default json object in sorted key order, so the stats are stored by
      // keyword and not in the order of the file.
      weapon.stats.emplace_back(stat, values.get<std::vector<double>>());
      Require(weapon.stats.back().second.size() == 8, fmt::format("{} needs eight values", stat));
    }
    // A hero's level perk names a weapon by a code of four digits; the opponent mode deals the cards, the
    // leading run of codes up to 2000, so no card may follow a perk skill or a starting weapon.
    Require(weapon.code > 1000 && weapon.code < 10000, "weapon codes have four digits");
    // A code above 2000 passes at any point, while a lower one passes only if no code above 2000
    // came before it. The codes 1500, 2000, 2001 load in that order; 1600 after them is refused.
    Require(
        weapon.code > 2000 || std::ranges::none_of(tables.weapons, [](const WeaponRow& w) { return w.code > 2000; }),
        "the cards come first");
    tables.weapons.push_back(std::move(weapon));
  }
}

void ReadCharms(const json& t, std::string& entry, GameTables& tables) {
  for (const auto& node : t.at("charms")) {
    CharmRow charm{node.at("code").get<int>(), node.at("name").get<std::string>(), node.at("passive").get<int>(),
                   node.at("values").get<std::vector<double>>()};
    entry = fmt::format("charm {}", charm.code);
    // The list holds one total per card level, and its length is otherwise free.
    Require(!charm.values.empty(), "a charm needs values");
    tables.charms.push_back(std::move(charm));
  }
}

void ReadRelics(const json& t, std::string& entry, GameTables& tables) {
  tables.relicMaxUpgrade = t.at("maxUpgrade").get<int>();
  tables.relicMaxEquipped = t.at("maxEquipped").get<int>();
  // Must be read before the relics, because each relic's tier is looked up in it below.
  tables.relicDrawWeight = ReadTierMap(t.at("drawWeight"));
  for (const auto& node : t.at("relics")) {
    RelicRow relic{node.at("code").get<int>(),     node.at("name").get<std::string>(), node.at("stat").get<int>(),
                   node.at("value").get<double>(), node.at("plus").get<double>(),      node.at("tier").get<int>()};
    entry = fmt::format("relic {}", relic.code);
    // FindRelic turns a code straight into an index, so the codes may have no gap and no
    // duplicate.
    Require(relic.code == static_cast<int>(tables.relics.size()) + 1, "relics must be numbered 1, 2, 3 ... in order");
    Require(tables.relicDrawWeight.contains(relic.tier), "the tier has no draw weight");
    tables.relics.push_back(std::move(relic));
  }
}

void ReadShop(const json& t, std::string& entry, GameTables& tables) {
  tables.adCooldownSlack = t.at("adCooldownSlack").get<int>();
  for (const auto& node : t.at("goods")) {
    GoodsRow goods;
    goods.code = node.at("code").get<int>();
    entry = fmt::format("goods {}", goods.code);
    goods.name = node.at("name").get<std::string>();
    for (const auto& item : node.at("contents")) goods.contents.push_back(ReadItem(item));
    goods.price = ReadItem(node.at("price"));
    // The one optional field among the goods: without it the cool-down is 0, which the check below
    // accepts for gold but not for an ad.
    goods.cooldown = node.value("cooldown", 0);
    // Nothing is sold for real money: a good is paid in gold or given for an ad.
    Require(goods.price.code == 0 || goods.price.code == 1, "goods are priced in gold (1) or given for an ad (0)");
    // A good with price code 0 and cool-down 0 fails, one with price code 0 and cool-down 600
    // passes, and one priced in gold passes with either.
    Require(goods.price.code == 1 || goods.cooldown > 0, "ad goods need a cool-down");
    tables.goods.push_back(std::move(goods));
  }
  entry = "goods";
  // Checked after the loop because goods may stand in any order, so a code is known to be missing
  // only once all are read.
  for (const int code : {421, 422, 423}) Require(tables.FindGoods(code), fmt::format("goods {} is missing", code));
}

void ReadPassives(const json& t, std::string& entry, GameTables& tables) {
  for (const auto& node : t.at("passives")) {
    PassiveRow row{node.at("key").get<int>(), node.at("kind").get<int>(), node.at("name").get<std::string>(),
                   node.at("value").get<double>()};
    entry = fmt::format("passive {}", row.key);
    // Unbroken keys from 1 let ReadRunes accept a key by its range alone: with 40 passives, each
    // key from 1 to 40 exists.
    Require(row.key == static_cast<int>(tables.passives.size()) + 1, "passive keys run 1, 2, 3 ... in order");
    tables.passives.push_back(std::move(row));
  }
}

// Needs the passives loaded first; with that list still empty, every rune key would be out of
// range.
void ReadRunes(const json& t, std::string& entry, GameTables& tables) {
  tables.runeFloors = t.at("floors").get<std::vector<std::vector<int>>>();
  Require(tables.runeFloors.size() == 9, "a rune page has nine floors");
  for (std::size_t floor = 0; floor < tables.runeFloors.size(); ++floor) {
    // Floors are counted from 1 in messages, so index 0 is reported as floor 1.
    entry = fmt::format("floor {}", floor + 1);
    const auto& keys = tables.runeFloors[floor];
    Require(keys.size() == 3, "a floor offers three runes");
    for (const int key : keys) {
      Require(key >= 1 && key <= static_cast<int>(tables.passives.size()), "a rune key must be a passive key");
    }
  }
}

void ReadQuests(const json& t, std::string& entry, GameTables& tables) {
  // A quest may name only one of these goals, so a misspelt one stops the load. A new goal in the
  // quest file has to be added here as well.
  static const std::set<std::string> kGoals = {"always",      "nicknameChanges", "stageProgress", "recruits",
                                               "teamChanges", "runes",           "adGoods",       "shopBuys",
                                               "heroes",      "infiniteBest",    "level",         "relics"};
  std::set<int> classes;
  for (const auto& node : t.at("quests")) {
    QuestRow quest;
    quest.id = node.at("id").get<int>();
    entry = fmt::format("quest {}", quest.id);
    quest.questClass = node.at("class").get<int>();
    quest.name = ReadText(node.at("name"));
    quest.goal = node.at("goal").get<std::string>();
    quest.count = node.at("count").get<int>();
    quest.reward = ReadItem(node.at("reward"));
    // The lookup runs before this quest is stored, so a hit means an earlier row already has the
    // id. Ids need not be in order or without gaps, unlike those of heroes and relics.
    Require(quest.id > 0 && !tables.FindQuest(quest.id), "quest ids are positive and unique");
    Require(kGoals.contains(quest.goal), "unknown goal");
    Require(quest.count > 0, "the count must be positive");
    classes.insert(quest.questClass);
    tables.quests.push_back(std::move(quest));
  }
  entry = "quests";
  // Compares the whole set, so an extra class such as 8 is refused just like a missing one.
  Require(classes == std::set<int>{1, 2, 3, 4, 5, 6, 7}, "every one of the seven classes needs quests");
}

// Takes no entry name, so its faults are reported at the top level. Each field is read with at(),
// which throws when it is missing; the defaults in StageRules do not fill gaps in the file.
void ReadStages(const json& t, GameTables& tables) {
  auto& s = tables.stage;
  s.stages = t.at("stages").get<int>();
  s.levels = t.at("levels").get<int>();
  s.monster = t.at("monster").get<std::vector<int>>();
  s.boss = t.at("boss").get<std::vector<int>>();
  Require(s.monster.size() == 5 && s.boss.size() == 5, "monster and boss need five inputs each");
  // Zero is refused as well as negative values, for monsters here and for the boss in the next
  // line.
  for (const int value : s.monster) Require(value > 0, "enemy inputs must be positive");
  for (const int value : s.boss) Require(value > 0, "enemy inputs must be positive");
  const auto& first = t.at("firstClear");
  s.firstClearExp = first.at("exp").get<int>();
  s.firstClearExpPerStage = first.at("expPerStage").get<int>();
  s.firstClearRunePoints = first.at("runePoints").get<int>();
  s.replayExp = t.at("replay").at("exp").get<int>();
  s.replayRunePoints = t.at("replay").at("runePoints").get<int>();
  s.bonusHeroBase = ReadTierMap(t.at("bonusHero"));
  s.maxRunGold = t.at("maxRunGold").get<int>();
  s.maxRunSeconds = t.at("maxRunSeconds").get<int>();
}

// As with the stages, a missing field stops the load instead of falling back to the default in
// AccountRules. Fields are grouped in the file under start, levelUpReward and prices, but stored
// flat.
void ReadAccount(const json& t, GameTables& tables) {
  auto& a = tables.account;
  const auto& start = t.at("start");
  a.startLevel = start.at("level").get<int>();
  a.startGold = start.at("gold").get<int>();
  a.startFood = start.at("food").get<int>();
  a.startFoodMax = start.at("foodMax").get<int>();
  a.startHeroTickets = start.at("heroTickets").get<int>();
  a.startRelicTickets = start.at("relicTickets").get<int>();
  a.startRunePoints = start.at("runePoints").get<int>();
  a.startHero = start.at("hero").get<int>();
  a.startHeroSpareCopies = start.at("heroSpareCopies").get<int>();
  a.startRepresentChar = start.at("representChar").get<int>();
  a.nicknamePrefix = start.at("nicknamePrefix").get<std::string>();
  a.foodRegenSeconds = t.at("foodRegenSeconds").get<int>();
  a.expPerLevel = t.at("expPerLevel").get<int>();
  a.maxLevel = t.at("maxLevel").get<int>();
  a.levelUpGold = t.at("levelUpReward").at("gold").get<int>();
  a.levelUpRunePoints = t.at("levelUpReward").at("runePoints").get<int>();
  const auto& prices = t.at("prices");
  a.nicknameChangePrice = prices.at("nicknameChange").get<int>();
  a.recruitGold = prices.at("recruitGold").get<int>();
  a.recruitMore = prices.at("recruitMore").get<int>();
  a.recruitLast = prices.at("recruitLast").get<int>();
  a.relicDrawGold = prices.at("relicDrawGold").get<int>();
  a.recruitWeight = ReadTierMap(t.at("recruitWeight"));
  a.nicknameMaxLength = t.at("nicknameMaxLength").get<int>();
  a.chatMaxLength = t.at("chatMaxLength").get<int>();
  a.reportMaxLength = t.at("reportMaxLength").get<int>();
  a.saveCodeSeconds = t.at("saveCodeSeconds").get<int>();
  // These two are the only account numbers with a range check of their own; the starting hero is
  // checked by Load, which has the hero table at hand.
  Require(a.expPerLevel > 0 && a.foodRegenSeconds > 0, "the level curve and food regeneration must be positive");
}

}  // namespace

// Fills a local value and returns it only when all files have passed, so a caller gets a complete
// set or an exception.
GameTables GameTables::Load(const std::filesystem::path& folder) {
  GameTables tables;
  ReadTable(folder, "heroes.json", [&](const json& t, std::string& e) { ReadHeroes(t, e, tables); });
  ReadTable(folder, "weapons.json", [&](const json& t, std::string& e) { ReadWeapons(t, e, tables); });
  ReadTable(folder, "charms.json", [&](const json& t, std::string& e) { ReadCharms(t, e, tables); });
  ReadTable(folder, "relics.json", [&](const json& t, std::string& e) { ReadRelics(t, e, tables); });
  ReadTable(folder, "shop.json", [&](const json& t, std::string& e) { ReadShop(t, e, tables); });
  // Must stay ahead of the runes, whose keys are checked against the number of passives.
  ReadTable(folder, "passives.json", [&](const json& t, std::string& e) { ReadPassives(t, e, tables); });
  ReadTable(folder, "runes.json", [&](const json& t, std::string& e) { ReadRunes(t, e, tables); });
  ReadTable(folder, "quests.json", [&](const json& t, std::string& e) { ReadQuests(t, e, tables); });
  ReadTable(folder, "stages.json", [&](const json& t, std::string&) { ReadStages(t, tables); });
  ReadTable(folder, "account.json", [&](const json& t, std::string& e) {
    ReadAccount(t, tables);
    e = "start";
    // Works only because heroes.json was read first. The entry was set to "start" just before, so
    // the fault points at that part of the file.
    Require(tables.FindHero(tables.account.startHero), "the starting hero is not in the hero table");
  });
  ReadTable(folder, "mail.json", [&](const json& t, std::string& e) {
    e = "welcome";
    const auto& welcome = t.at("welcome");
    tables.welcome.title = ReadText(welcome.at("title"));
    tables.welcome.content = ReadText(welcome.at("content"));
    for (const auto& item : welcome.at("rewards")) tables.welcome.rewards.push_back(ReadItem(item));
    // The same limit as Mailbox::kMaxRewards. Send would cut a longer list without a word, so it
    // is refused here.
    Require(tables.welcome.rewards.size() <= 10, "a mail holds at most ten rewards");
    e = "chatGreeting";
    tables.chatGreeting = ReadText(t.at("chatGreeting"));
  });
  ReadTable(folder, "news.json", [&](const json& t, std::string& e) {
    for (const auto& node : t.at("news")) {
      NewsRow row{node.at("seq").get<int>(), node.at("date").get<std::string>(), ReadText(node.at("title")),
                  ReadText(node.at("content"))};
      e = fmt::format("news {}", row.seq);
      tables.news.push_back(std::move(row));
    }
    e = "news";
    // An empty array parses without a fault, so it needs this check of its own.
    Require(!tables.news.empty(), "the news needs at least one row");
  });
  return tables;
}

// Number 1 is index 0, so with 60 heroes 1 to 60 give a row, while 0 and 61 give null. The pointer
// leads into the vector and stays valid only while the table lives and the vector is unchanged.
const HeroRow* GameTables::FindHero(int number) const {
  return number >= 1 && number <= static_cast<int>(heroes.size()) ? &heroes[static_cast<std::size_t>(number - 1)]
                                                                  : nullptr;
}

const RelicRow* GameTables::FindRelic(int code) const {
  return code >= 1 && code <= static_cast<int>(relics.size()) ? &relics[static_cast<std::size_t>(code - 1)] : nullptr;
}

// Goods codes have gaps, so this searches from the front; if a code appears twice, the first row
// wins. Callers must expect null for an unknown code.
const GoodsRow* GameTables::FindGoods(int code) const {
  for (const auto& row : goods) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

// Also used while the quests are loading, when it sees only the rows stored so far.
const QuestRow* GameTables::FindQuest(int id) const {
  for (const auto& row : quests) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

// The list begins at level 2: level 2 reads index 0 and level 11 reads index 9. Level 1, level 12
// and an unknown tier give 0, which means that there is no entry and not that the step is free.
int GameTables::CopiesForLevel(int tier, int level) const {
  const auto found = upgradeCopies.find(tier);
  if (found == upgradeCopies.end() || level < 2 || level - 2 >= static_cast<int>(found->second.size())) return 0;
  return found->second[static_cast<std::size_t>(level - 2)];
}

}  // namespace ember::server
