#pragma once
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/LanguageData.h"
#include "weapons/WeaponData.h"

namespace ember {
class World;
}

namespace ember::content {

/// One weapon template's row of `assets/data/weapon_levels.json`.
struct WeaponLevelRow {
  std::string templateName;  // the name the weapon tables use
  std::string name, icon, effect, sound;
  float detect = 8;
  int textIndex = -1;               // the weapon's row in the name and tip texts; -1 keeps `name` and no tips
  std::vector<WeaponStats> levels;  // eight
};

/// The weapon levels, checked at load: a fault names the file and the entry.
struct WeaponLevelTable {
  static constexpr int kLevels = 8;
  std::vector<WeaponLevelRow> weapons;

  static WeaponLevelTable Load(const std::filesystem::path& file);
  static WeaponLevelTable Parse(std::string_view text, const std::string& fileName);
  const WeaponLevelRow* Find(std::string_view templateName) const;
};

/// The battle's weapons: each with its template, its level-1 stats and its eight cards. Members and cards
/// point into it, so it lives on its object for the whole battle.
class WeaponCatalogue : public Behaviour<WeaponCatalogue> {
public:
  std::shared_ptr<std::deque<WeaponData>> weapons = std::make_shared<std::deque<WeaponData>>();
  WeaponData* Find(std::string_view name) const;
  /// The weapon of a server code, or nullptr.
  WeaponData* FindCode(int code) const;
  /// The weapons a level-up may offer: those that pass to a new leader, in the order of their codes.
  std::vector<WeaponData*> Cards() const;
};

/// Gives the built weapons their server codes and says which pass to a new leader, from the weapon list of
/// `assets/data/weapons.json`: the level-up cards (codes up to 2000) do; perk skills and starting weapons stay
/// with their member. A template the list leaves out keeps code 0 and stays too.
void NumberWeapons(WeaponCatalogue& catalogue, const std::filesystem::path& weaponList);

/// Names the cards in the current language from the weapon name and tip texts: card k of the weapon in text
/// row r takes tip 8r + k.
void NameWeaponCards(WeaponCatalogue& catalogue, const WeaponLevelTable& table, const LanguageData& names,
                     const LanguageData& tips);

/// Builds the templates of the weapons in the table that this game has: "basic_shot", "rocket_fire" and
/// "rocket_launcher".
WeaponCatalogue& BuildWeapons(World& world, const WeaponLevelTable& table);

}  // namespace ember::content
