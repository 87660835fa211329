/*
 * Reads the designers' JSON files and fills the game containers from them. Each loader reads its
 * file through Read, parses it, takes the list it needs and checks the entries, and a fault ends
 * the load as a DataFileError. Weapons and charms are built as groups whose cards are shared
 * between the weapon or item and the group's own list. Language tables come in through the member
 * Texts; for skills and weapons the container then writes its texts, which has to come after its
 * tables are in place.
 */
#include "data/ContentFiles.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "data/CharmContainer.h"
#include "data/DataContainer.h"
#include "data/DataFileError.h"
#include "data/ImageContainer.h"
#include "data/RelicContainer.h"
#include "data/SkillContainer.h"
#include "data/WeaponContainer.h"
#include "platform/Files.h"

namespace ember {

namespace {

using Json = nlohmann::json;

/// Far more level cards than a weapon or charm has; a larger count is a typing slip, not a table.
constexpr int kMaxCards = 100;

/// One entry of a data file, with the file and the entry's name for any fault found in it.
class Entry {
public:
  // Keeps only a reference to the JSON value, so the parsed document must outlive the entry; the
  // loaders hold it in a local for that reason.
  Entry(const Json& json, std::string file, std::string where)
      : json_(json), file_(std::move(file)), where_(std::move(where)) {
    // On a value that is not an object, find reports every key as absent, so without this check a
    // plain number in the list would be blamed for a missing key.
    if (!json_.is_object()) Fail("must be an object");
  }
  int Int(const char* key) const { return Get(key, &Json::is_number_integer, "an integer").get<int>(); }
  bool Bool(const char* key) const { return Get(key, &Json::is_boolean, "true or false").get<bool>(); }
  std::string Text(const char* key) const { return Get(key, &Json::is_string, "a text").get<std::string>(); }
  [[noreturn]] void Fail(std::string_view what) const {
    throw DataFileError(fmt::format("{}: {}: {}", file_, where_, what));
  }

private:
  // Tells a missing key from a value of the wrong kind. The check is strict: 3 passes as an
  // integer, while 3.0 and "3" do not. Fail does not return, so the value is dereferenced only
  // after both checks have passed.
  const Json& Get(const char* key, bool (Json::*is)() const noexcept, const char* kind) const {
    auto found = json_.find(key);
    if (found == json_.end()) Fail(fmt::format("\"{}\" is missing", key));
    if (!((*found).*is)()) Fail(fmt::format("\"{}\" must be {}", key, kind));
    return *found;
  }
  const Json& json_;
  std::string file_, where_;
};

Json Parse(const std::string& text, std::string_view file) {
  // With exceptions turned off, bad JSON comes back as a discarded value, so the caller gets a
  // DataFileError with the file's name instead of the library's own exception.
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) throw DataFileError(fmt::format("{}: not a JSON object", file));
  return json;
}

// The result refers into `json` and is valid only as long as that document lives. An empty list is
// accepted.
const Json& List(const Json& json, const char* key, std::string_view file) {
  auto found = json.find(key);
  if (found == json.end() || !found->is_array())
    throw DataFileError(fmt::format("{}: needs the list \"{}\"", file, key));
  return *found;
}

// Keeps the list's order, since callers match entries by position; the message counts them from 0.
std::vector<std::string> Texts(const Json& list, std::string_view file, const char* key) {
  std::vector<std::string> texts;
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i].is_string()) throw DataFileError(fmt::format("{}: {} {} must be a text", file, key, i));
    texts.push_back(list[i].get<std::string>());
  }
  return texts;
}

/// A card for each level of the weapon or charm that `entry` lists, owned by it.
std::vector<std::shared_ptr<UpgradeData>> Cards(const Entry& entry, bool isWeapon) {
  const int count = entry.Int("cards");
  // Checked before the loop, so a weapon or charm has at least its level 1 card.
  if (count < 1 || count > kMaxCards) entry.Fail(fmt::format("needs 1 to {} cards", kMaxCards));
  const std::string icon = entry.Text("icon");
  std::vector<std::shared_ptr<UpgradeData>> cards;
  for (int level = 1; level <= count; ++level) {
    auto card = std::make_shared<UpgradeData>();
    card->upgradeLevel = level;
    card->icon = icon;
    card->isWeapon = isWeapon;
    // Level 1 is the card that first gives the weapon or charm, and later levels improve it: with
    // "cards" 3, a weapon gets one WeaponUnlock and two WeaponUpgrade cards, a charm one ItemGet
    // and two ItemUpgrade cards.
    if (isWeapon) card->upgradeType = level == 1 ? UpgradeType::WeaponUnlock : UpgradeType::WeaponUpgrade;
    if (!isWeapon) card->upgradeType = level == 1 ? UpgradeType::ItemGet : UpgradeType::ItemUpgrade;
    cards.push_back(std::move(card));
  }
  return cards;
}

}  // namespace

std::string ContentFiles::Read(std::string_view relative) const {
  std::optional<std::string> text = platform::Files::Read(assets_ / relative);
  // Names the path relative to the assets folder, in the same form as the list in Shipped.
  if (!text) throw DataFileError(fmt::format("{}: cannot be read", relative));
  return *text;
}

std::span<const std::string_view> ContentFiles::Shipped() {
  // Static storage keeps the returned span valid after the call. A file that a loader starts to
  // read needs its line here as well.
  static constexpr std::string_view kFiles[] = {
      "data/charms.json",         "data/enemies.json",        "data/experience.json",     "data/images.json",
      "data/skills.json",         "data/stage_quests.json",   "data/weapon_levels.json",  "data/weapons.json",
      "text/alert_popup.json",    "text/battle_pass.json",    "text/charm_tips.json",     "text/charms.json",
      "text/chat.json",           "text/error_popup.json",    "text/fatal_popup.json",    "text/heroes.json",
      "text/heroes_achieve.json", "text/heroes_dungeon.json", "text/heroes_profile.json", "text/heroes_recruit.json",
      "text/heroes_relics.json",  "text/heroes_runes.json",   "text/heroes_shop.json",    "text/heroes_troop.json",
      "text/ingame.json",         "text/intro.json",          "text/loading_popup.json",  "text/lobby_home.json",
      "text/lobby_menu.json",     "text/lobby_popup.json",    "text/mail.json",           "text/maintenance_popup.json",
      "text/other_player.json",   "text/passives.json",       "text/quests.json",         "text/ranking.json",
      "text/relics.json",         "text/returnValue.json",    "text/settings.json",       "text/testLang.json",
      "text/title.json",          "text/tutorial.json",       "text/update_popup.json",   "text/weapon_tips.json",
      "text/weapons.json",
  };
  return kFiles;
}

LanguageData ContentFiles::Texts(std::string_view file) const {
  // "heroes.json" becomes "text/heroes.json", and the same path goes to FromJson along with the
  // text.
  const std::string relative = fmt::format("text/{}", file);
  return LanguageData::FromJson(Read(relative), relative);
}

void ContentFiles::LoadImages(ImageContainer& images) const {
  constexpr std::string_view file = "data/images.json";
  const Json json = Parse(Read(file), file);
  // Filled aside and moved in at the end, so a fault in any of the three lists leaves `images` as
  // it was.
  ImageContainer loaded;
  // The qualifier is needed: inside a member function, plain Texts would find ContentFiles::Texts,
  // which reads a language table. The order of the heroes matters, because
  // DataContainer::SetCharacterInfo picks a picture by row number.
  loaded.charSpriteList = ember::Texts(List(json, "heroes", file), file, "hero");
  loaded.relicSpriteList = ember::Texts(List(json, "relics", file), file, "relic");
  const Json& items = List(json, "items", file);
  for (size_t i = 0; i < items.size(); ++i) {
    Entry item(items[i], std::string(file), fmt::format("item {}", i));
    loaded.itemImageList.push_back({item.Int("key"), item.Text("name"), item.Text("sprite")});
  }
  images = std::move(loaded);
}

void ContentFiles::LoadSkills(SkillContainer& skills) const {
  constexpr std::string_view file = "data/skills.json";
  const Json json = Parse(Read(file), file);
  skills.passiveLangData = Texts("passives.json");
  skills.skillInfoList.clear();
  for (const std::string& num : ember::Texts(List(json, "skills", file), file, "skill")) {
    skills.skillInfoList.push_back({num, ""});
  }
  const LanguageData& tips = skills.passiveLangData;
  // Tips are counted in the first language, and a table without languages counts as none.
  const size_t tipCount = tips.lang.empty() ? 0 : tips.lang[0].key.size();
  // Stops a skill from being left without a tip: 5 skills with 4 tips throw, while 4 skills with 5
  // tips pass. It has to run before SetPassiveLang below.
  if (skills.skillInfoList.size() > tipCount) {
    throw DataFileError(
        fmt::format("{}: {} kinds but text/passives.json has {} tips", file, skills.skillInfoList.size(), tipCount));
  }
  skills.SetPassiveLang();
}

void ContentFiles::LoadWeapons(WeaponContainer& weapons) const {
  constexpr std::string_view file = "data/weapons.json";
  const Json json = Parse(Read(file), file);
  const Json& list = List(json, "weapons", file);
  std::vector<WeaponDataGroup> groups;
  for (size_t i = 0; i < list.size(); ++i) {
    Entry entry(list[i], std::string(file), fmt::format("weapon {}", i));
    // This reference holds only until the next emplace_back, which may move the groups.
    WeaponDataGroup& group = groups.emplace_back();
    group.weaponCode = entry.Int("code");
    group.weaponData = std::make_shared<WeaponData>();
    group.weaponData->serverCode = group.weaponCode;
    group.weaponData->isWeapon = entry.Bool("isWeapon");
    group.weaponData->upgrades = Cards(entry, true);
    // Each card points back to its weapon without owning it; the weapon owns the cards, so an
    // owning pointer here would form a cycle. The weapon lives on the heap, so the pointer stays
    // good when the groups are moved.
    for (const auto& card : group.weaponData->upgrades) card->weaponData = group.weaponData.get();
    // Copies the pointers and not the cards, so a change to a card shows in both lists.
    group.upgradesDataList = group.weaponData->upgrades;
  }
  // The container is first touched here, after the whole weapon list has been read, so a faulty
  // entry leaves it unchanged.
  weapons.weaponLangData = Texts("weapons.json");
  weapons.weaponTipLangData = Texts("weapon_tips.json");
  weapons.weaponDatasList = std::move(groups);
  // Comes last because it works on the tables and groups set just above.
  weapons.SetWeaponLang();
}

// Built like the weapons, but no texts are written at the end; that is left to SetCharmInfo and
// SetCharmLang.
void ContentFiles::LoadCharms(CharmContainer& charms) const {
  constexpr std::string_view file = "data/charms.json";
  const Json json = Parse(Read(file), file);
  const Json& list = List(json, "charms", file);
  std::vector<CharmDataGroup> groups;
  for (size_t i = 0; i < list.size(); ++i) {
    Entry entry(list[i], std::string(file), fmt::format("charm {}", i));
    CharmDataGroup& group = groups.emplace_back();
    group.charmCode = entry.Int("code");
    group.charmData = std::make_shared<Item>();
    group.charmData->charm.passiveKey = entry.Int("passive");
    group.charmData->upgrades = Cards(entry, false);
    for (const auto& card : group.charmData->upgrades) {
      card->item = group.charmData.get();
      // The card carries the same passive key as its item, so the key can be read from either.
      card->charm.passiveKey = group.charmData->charm.passiveKey;
    }
    group.upgradesDataList = group.charmData->upgrades;
  }
  charms.charmLangData = Texts("charms.json");
  charms.charmTipLangData = Texts("charm_tips.json");
  charms.charmDatasList = std::move(groups);
}

void ContentFiles::LoadRelics(RelicContainer& relics) const { relics.relicLangData = Texts("relics.json"); }

// Loads just the name table; SetCharNameLang copies the names into the hero rows, which
// SetCharacterInfo fills from the server.
void ContentFiles::LoadHeroNames(DataContainer& data) const { data.characterLangData = Texts("heroes.json"); }

}  // namespace ember
