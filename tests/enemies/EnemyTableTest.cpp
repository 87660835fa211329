/*
 * Checks the content tables for enemies and weapons, both as shipped and as broken text. Shipped
 * files are found through the asset folder and tested for the properties the game relies on, not
 * for exact values. Faulty text goes straight to the parsers, which must throw a message that
 * names the file, the entry and the fault. The last test builds weapons from the table and names
 * their cards in each language.
 */
#include <gtest/gtest.h>

#include "battle/UpgradeData.h"
#include "content/enemies/EnemyKinds.h"
#include "content/weapons/WeaponTemplates.h"
#include "data/ContentFiles.h"
#include "engine/scene/World.h"
#include "platform/Files.h"

namespace ember::content {
namespace {

TEST(EnemyTable, TheShippedTableHoldsStageOnesCast) {
  const EnemyTable table = EnemyTable::Load(platform::Files::FindAssets() / "data/enemies.json");
  const StageCast* first = table.Stage(1);
  // The lookup returns a pointer, so a stage that is not in the table would be null; the test
  // stops here before reading through it.
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->walkers.size(), 3u);
  EXPECT_EQ(table.Kind(first->dragon)->role, "dragon");
  EXPECT_NE(table.Kind(first->middleBoss)->art, table.Kind(first->finalBoss)->art);
  EXPECT_NE(table.hitColor, platform::Color::White());
}

TEST(EnemyTable, FaultsNameTheFileAndTheEntry) {
  const std::string kind = R"({"name": "A", "art": "a", "size": 1, "moveSpeed": 1, "role": "walker"})";
  // Closes the kinds array's object with valid values for the rest of the file, so a case that
  // uses it has its one fault among the kinds.
  const std::string tail =
      R"(, "stages": [], "hitColor": [1, 0.4, 0.4, 1], "drops": {"rows": [], "fallback": "Coin"}})";
  // Each pair is a text and the whole message it must cause. Entries are numbered from zero, so
  // the repeated kind A is reported at kinds[1].
  const std::pair<std::string, std::string> cases[] = {
      {"{", "enemies.json: file: is not JSON"},
      {R"({"kinds": [)" + kind + "," + kind + "]" + tail, "enemies.json: kinds[1]: a second kind named A"},
      {R"({"kinds": [{"name": "A", "art": "a", "size": 1, "moveSpeed": 1, "role": "ghost"}])" + tail,
       "enemies.json: kinds[0]: unknown role ghost"},
      {R"({"kinds": [)" + kind +
           R"(], "stages": [], "hitColor": [1, 1, 1, 1], "drops": {"rows": [], "fallback": "Coin"}})",
       "enemies.json: hitColor: a white flash cannot be seen"},
      {R"({"kinds": [)" + kind +
           R"(], "stages": [], "hitColor": [1, 0, 0, 1], "drops": {"rows": [], "fallback": "Gem"}})",
       "enemies.json: drops.fallback: no pick-up named Gem"},
      {R"({"kinds": [{"name": "B", "art": "b", "size": 3, "moveSpeed": 1, "role": "finalBoss",
                      "skills": ["shieldMinions"], "minions": ["A"]}])" +
           tail,
       "enemies.json: kinds[0]: shieldMinions needs 2 minion kinds"},
      {R"({"kinds": [{"name": "B", "art": "b", "size": 3, "moveSpeed": 1, "role": "finalBoss",
                      "skills": ["minions"], "minions": ["Ghost"]}])" +
           tail,
       "enemies.json: kinds[0]: no kind named Ghost"},
      {R"({"kinds": [{"name": "B", "art": "b", "size": 3, "moveSpeed": 1, "role": "finalBoss",
                      "skills": ["bats", "stoneFan"]}])" +
           tail,
       "enemies.json: kinds[0]: a skill would read the boss's harm after another took it"},
  };
  for (const auto& [text, message] : cases) {
    try {
      EnemyTable::Parse(text, "enemies.json");
      // Reached only when the parser accepts a faulty text; the text is printed to tell which case
      // it was.
      ADD_FAILURE() << text;
    } catch (const std::runtime_error& error) {
      // Compared in full, so a change of wording in the parser has to be made here as well.
      EXPECT_EQ(std::string(error.what()), message);
    }
  }
}

TEST(WeaponLevelTable, EveryShippedWeaponHasEightLevelsWithIconEffectAndSound) {
  const WeaponLevelTable table = WeaponLevelTable::Load(platform::Files::FindAssets() / "data/weapon_levels.json");
  ASSERT_GE(table.weapons.size(), 3u);
  for (const WeaponLevelRow& row : table.weapons) {
    EXPECT_EQ(row.levels.size(), 8u) << row.templateName;
    // One expectation covers three fields, and the template name tells which weapon fails.
    EXPECT_FALSE(row.icon.empty() || row.effect.empty() || row.sound.empty()) << row.templateName;
  }
  try {
    // Every other field is filled in, so the empty level list is the only thing left to refuse.
    WeaponLevelTable::Parse(R"({"weapons": [{"template": "x", "name": "X", "icon": "i", "effect": "e",
                                "sound": "s", "levels": []}]})",
                            "weapon_levels.json");
    ADD_FAILURE();
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "weapon_levels.json: weapons[0] (x): needs eight levels");
  }
}

}  // namespace
}  // namespace ember::content

namespace ember::content {
namespace {

TEST(WeaponLevelTable, CardsTakeTheirNamesAndTipsFromTheTextsInEitherLanguage) {
  World world;
  const auto assets = platform::Files::FindAssets();
  const WeaponLevelTable table = WeaponLevelTable::Load(assets / "data/weapon_levels.json");
  // The catalogue is built in the world and returned by reference, so the world has to stay alive
  // as long as the cards are used.
  WeaponCatalogue& weapons = BuildWeapons(world, table);
  const ContentFiles texts(assets);
  const LanguageData names = texts.Texts("weapons.json"), tips = texts.Texts("weapon_tips.json");
  for (int language : {0, 1}) {
    // The language is set before the cards are named. The second pass names the same cards again,
    // which shows that the old texts are replaced and not kept.
    SetCurrentLanguage(language);
    NameWeaponCards(weapons, table, names, tips);
    const WeaponData& launcher = *weapons.Find("rocket_launcher");
    for (const auto& card : launcher.upgrades) {
      // The table row holds the index of the name, so all cards of a weapon share one name while
      // their tips differ by level.
      EXPECT_EQ(card->Name, names.GetText(table.Find("rocket_launcher")->textIndex, language));
      EXPECT_FALSE(card->itemInfo.empty()) << card->upgradeLevel;
    }
    EXPECT_NE(launcher.upgrades[0]->itemInfo, launcher.upgrades[7]->itemInfo);
  }
  // The language is global, so it is put back for the tests that run after this one in the same
  // process.
  SetCurrentLanguage(0);
}

}  // namespace
}  // namespace ember::content
