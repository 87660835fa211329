#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ember::server {

/// A text in the two languages the game speaks.
struct LocalText {
  std::string en;
  std::string ko;
  /// The Korean text for "ko", the English one for everything else.
  const std::string& In(std::string_view language) const { return language == "ko" ? ko : en; }
};

/// An item code with an amount: gold 1, food 11, hero tickets 21 and 22, relic tickets 31 and 32, rune points 111.
struct ItemAmount {
  int code = 0;
  int amount = 0;
};

struct HeroRow {
  int number = 0;
  std::string name;
  int tier = 1;
  int attack = 0, defense = 0, life = 0;
  int price = 0;
  int skill = 0;
  double skillValue = 0;
  int limitLevel = 10;
  std::string weapon;              // code_level
  std::vector<std::string> perks;  // levels 2 to 10, key_value
};

struct WeaponRow {
  int code = 0;
  std::string key;
  std::string name;
  std::vector<std::pair<std::string, std::vector<double>>> stats;  // keyword, one value per level
};

struct CharmRow {
  int code = 0;
  std::string name;
  int passive = 0;
  std::vector<double> values;  // the total at each card level
};

struct RelicRow {
  int code = 0;
  std::string name;
  int stat = 0;
  double value = 0;
  double plus = 0;
  int tier = 1;
};

struct GoodsRow {
  int code = 0;
  std::string name;
  std::vector<ItemAmount> contents;
  ItemAmount price;  // code 0: given for a watched ad
  int cooldown = 0;
};

struct PassiveRow {
  int key = 0;
  int kind = 0;
  std::string name;
  double value = 0;
};

struct QuestRow {
  int id = 0;
  int questClass = 0;
  LocalText name;
  std::string goal;
  int count = 1;
  ItemAmount reward;
};

struct NewsRow {
  int seq = 0;
  std::string date;
  LocalText title;
  LocalText content;
};

struct StageRules {
  int stages = 10;
  int levels = 9;
  std::vector<int> monster;
  std::vector<int> boss;
  int firstClearExp = 100, firstClearExpPerStage = 10, firstClearRunePoints = 1;
  int replayExp = 20, replayRunePoints = 0;
  std::map<int, int> bonusHeroBase;  // sub-level -> hero number minus the stage
  int maxRunGold = 100000;
  int maxRunSeconds = 86400;
};

struct AccountRules {
  int startLevel = 1, startGold = 0, startFood = 30, startFoodMax = 30;
  int startHeroTickets = 0, startRelicTickets = 0, startRunePoints = 0;
  int startHero = 1, startHeroSpareCopies = 0, startRepresentChar = 1;
  std::string nicknamePrefix;
  int foodRegenSeconds = 300;
  int expPerLevel = 100, maxLevel = 99;
  int levelUpGold = 0, levelUpRunePoints = 0;
  int nicknameChangePrice = 1000, recruitGold = 1900, recruitMore = 4900, recruitLast = 12900, relicDrawGold = 1000;
  std::map<int, int> recruitWeight;  // tier -> weight
  int nicknameMaxLength = 12, chatMaxLength = 100, reportMaxLength = 500;
  int saveCodeSeconds = 86400;
};

struct WelcomeMail {
  LocalText title;
  LocalText content;
  std::vector<ItemAmount> rewards;
};

/// The game's rule tables, read once from assets/tables/ (the same files the client reads where the two must
/// agree). Loading checks what the rules rely on and names the file and entry of the first fault.
struct GameTables {
  std::vector<HeroRow> heroes;                    // numbers 1..60 in order
  std::map<int, std::vector<int>> upgradeCopies;  // tier -> copies for levels 2..11
  int heroMaxLevel = 10;
  std::vector<WeaponRow> weapons;
  std::vector<CharmRow> charms;
  std::vector<RelicRow> relics;  // codes 1..N in order
  std::map<int, int> relicDrawWeight;
  int relicMaxUpgrade = 9, relicMaxEquipped = 9;
  std::vector<GoodsRow> goods;
  int adCooldownSlack = 300;
  std::vector<PassiveRow> passives;
  std::vector<std::vector<int>> runeFloors;  // nine floors of three keys
  std::vector<QuestRow> quests;
  std::vector<NewsRow> news;
  WelcomeMail welcome;
  LocalText chatGreeting;  // the chat room's first row, a system row shown in the reader's language
  StageRules stage;
  AccountRules account;

  static GameTables Load(const std::filesystem::path& folder);

  const HeroRow* FindHero(int number) const;
  const RelicRow* FindRelic(int code) const;
  const GoodsRow* FindGoods(int code) const;
  const QuestRow* FindQuest(int id) const;
  /// Copies needed to reach `level` from the level below; 0 when the table has no entry.
  int CopiesForLevel(int tier, int level) const;
};

}  // namespace ember::server
