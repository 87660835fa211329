#include "Accounts.h"

#include <algorithm>
#include <vector>

#include "data/PreferenceKeys.h"
#include "platform/Preferences.h"
#include "server/Accounts.h"
#include "server/GameDatabase.h"
#include "server/GameTables.h"
#include "server/Player.h"
#include "server/RandomSource.h"
#include "server/RelicVault.h"
#include "server/Roster.h"
#include "server/Secrets.h"

#include <SQLiteCpp/Statement.h>

namespace ember::playtest {
namespace {

/// How far an account that has played has come.
struct Growth {
  int stagesCleared = 0;
  int playerLevel = 1;
  int64_t gold = 0;
  int heroes = 1;  // owned: the strongest of the table up to `heroTier`
  int heroTier = 1;
  int heroLevel = 1;  // of the team, capped by each hero's own limit; the others stay at 1
  int relics = 0;     // owned and equipped, the strongest first
  int relicUpgrade = 0;
  int spareRelics = 0;  // owned beside those, the next strongest, not yet upgraded and with one spare copy each
  int runeFloors = 0;   // activated from the first floor up, the left key of each
  int runePoints = 0;   // left to spend
};

/// As far as the tables let a player come.
Growth Maxed(const server::GameTables& tables) {
  return {.stagesCleared = tables.stage.stages,
          .playerLevel = tables.account.maxLevel,
          .gold = 2'000'000,
          .heroes = int(tables.heroes.size()),
          .heroTier = 4,
          .heroLevel = tables.heroMaxLevel,
          .relics = tables.relicMaxEquipped,
          .relicUpgrade = tables.relicMaxUpgrade,
          .spareRelics = int(tables.relics.size()),
          .runeFloors = 270,
          // The 270 floors fill whole pages of nine; these pay for the first two of the next page, at three each.
          .runePoints = 6};
}

/// The table's entries, strongest first: by tier, then by the given strength, then by number.
template <class Row, class Strength>
std::vector<const Row*> Strongest(const std::vector<Row>& rows, Strength strength) {
  std::vector<const Row*> sorted;
  sorted.reserve(rows.size());
  for (const Row& row : rows) sorted.push_back(&row);
  std::stable_sort(sorted.begin(), sorted.end(), [&](const Row* a, const Row* b) {
    return a->tier != b->tier ? a->tier > b->tier : strength(*a) > strength(*b);
  });
  return sorted;
}

void GrowHeroes(SQLite::Database& sql, const server::GameTables& tables, int64_t id, const Growth& growth,
                int64_t nowMicros) {
  server::Roster roster(sql, id);
  std::vector<const server::HeroRow*> heroes =
      Strongest(tables.heroes, [](const server::HeroRow& h) { return h.attack; });
  std::erase_if(heroes, [&](const server::HeroRow* hero) { return hero->tier > growth.heroTier; });
  heroes.resize(std::min(heroes.size(), size_t(growth.heroes)));
  for (const server::HeroRow* hero : heroes) roster.Grant(hero->number);
  // The team is the three strongest; the starting hero leaves it unless it is one of them.
  for (const server::OwnedHero& member : roster.Team()) roster.Leave(member.seq);
  for (size_t i = 0; i < heroes.size() && i < 3; ++i) {
    const server::OwnedHero owned = *roster.ByCode(heroes[i]->number);
    roster.SetLevel(owned.seq, std::min(growth.heroLevel, heroes[i]->limitLevel), owned.spare);
    roster.Join(owned.seq, nowMicros + int64_t(i));
  }
}

void GrowRelics(SQLite::Database& sql, const server::GameTables& tables, int64_t id, const Growth& growth) {
  server::RelicVault vault(sql, id);
  std::vector<const server::RelicRow*> relics =
      Strongest(tables.relics, [](const server::RelicRow& r) { return r.value; });
  const size_t equipped = std::min(relics.size(), size_t(growth.relics));
  relics.resize(std::min(relics.size(), size_t(growth.relics + growth.spareRelics)));
  std::vector<int> best;
  for (size_t i = 0; i < relics.size(); ++i) {
    vault.Grant(relics[i]->code);
    if (i < equipped) {
      best.push_back(relics[i]->code);
    } else {
      vault.Grant(relics[i]->code);  // the spare copy
    }
  }
  for (const server::OwnedRelic& owned : vault.All()) {
    if (std::find(best.begin(), best.end(), owned.code) == best.end()) continue;
    vault.SetUpgrade(owned.seq, growth.relicUpgrade, owned.spare);
    vault.SetEquipped(owned.seq, true);
  }
}

void GrowRunes(SQLite::Database& sql, const server::GameTables& tables, int64_t id, const Growth& growth) {
  SQLite::Statement add(sql, "INSERT INTO runes (user_id, floor, key) VALUES (?, ?, ?)");
  for (int floor = 1; floor <= growth.runeFloors; ++floor) {
    add.bind(1, id);
    add.bind(2, floor);
    add.bind(3, tables.runeFloors[size_t(floor - 1) % tables.runeFloors.size()].front());
    add.exec();
    add.reset();
  }
}

}  // namespace

std::optional<AccountKind> AccountKindOf(std::string_view word) {
  if (word == "fresh") return AccountKind::Fresh;
  if (word == "veteran") return AccountKind::Veteran;
  if (word == "maxed") return AccountKind::Maxed;
  return std::nullopt;
}

void MakeAccount(const std::filesystem::path& dataFolder, const std::filesystem::path& assets, AccountKind kind,
                 uint64_t seed, int64_t nowSeconds) {
  if (kind != AccountKind::Maxed) return;
  const server::GameTables tables = server::GameTables::Load(assets / "tables");
  const Growth growth = Maxed(tables);
  std::filesystem::create_directories(dataFolder);  // a --data-dir that does not exist yet, as the game allows
  server::GameDatabase database(dataFolder / "emberguard.db");
  SQLite::Database& sql = database.Sql();
  server::SeededRandom random(seed);
  const std::string device = server::NewUnusedSecret(sql, server::SecretTable::Devices, random);
  const int64_t nowMicros = nowSeconds * 1'000'000;
  server::InTransaction(sql, [&] {
    const int64_t id = server::CreateAccount(sql, tables, random, nowMicros, device);
    GrowHeroes(sql, tables, id, growth, nowMicros);
    GrowRelics(sql, tables, id, growth);
    GrowRunes(sql, tables, id, growth);
    server::Player player(sql, tables, id, nowSeconds);
    server::PlayerRecord& record = player.record();
    record.level = growth.playerLevel;
    record.gold = growth.gold;
    record.runePoints = growth.runePoints;
    record.progress = int64_t(growth.stagesCleared) * tables.stage.levels;
    record.stage = growth.stagesCleared;
    record.stageLevel = tables.stage.levels;
    record.progressTime = nowSeconds;
    record.mainEvent = "11";  // the intro played and the guide left, as the game reports both
    player.Save();
  });
  platform::Preferences login(platform::Preferences::FileFor(dataFolder, "local"));
  login.SetString(prefs::kUuid, device);
  login.Save();
}

}  // namespace ember::playtest
