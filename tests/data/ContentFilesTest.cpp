/*
 * Checks the loader of the game's content files from two sides: the shipped assets must load and
 * agree with each other, and broken files must be refused with a message that leads to the fault.
 * The first two tests read the real asset folder, so a change to the data alone can make them
 * fail. The last one writes small faulty files to a temporary folder, loads them and compares the
 * text of the DataFileError.
 */
#include "data/ContentFiles.h"

#include <unistd.h>

#include <set>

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

TEST(ContentFiles, TheShippedTablesLoadAndAgreeWithTheirTexts) {
  ContentFiles files(platform::Files::FindAssets());
  ImageContainer images;
  SkillContainer skills;
  WeaponContainer weapons;
  CharmContainer charms;
  RelicContainer relics;
  DataContainer data;
  files.LoadImages(images);
  files.LoadSkills(skills);
  files.LoadWeapons(weapons);
  files.LoadCharms(charms);
  files.LoadRelics(relics);
  files.LoadHeroNames(data);
  for (const char* table : {"fatal_popup.json", "alert_popup.json", "maintenance_popup.json", "update_popup.json",
                            "title.json", "lobby_popup.json"}) {
    SCOPED_TRACE(table);
    LanguageData texts = files.Texts(table);
    // Two columns, one per language; the rest of the game uses index 0 for Korean and 1 for
    // English.
    EXPECT_EQ(texts.lang.size(), 2u);
  }
  struct Count {
    const char* what;
    size_t names, entries;
  };
  // Texts and entries are matched by position, so a table with one text too few or too many would
  // leave names missing or shifted. Charms have one tip per charm, while weapons have one per card
  // and are counted separately below.
  for (Count c : {Count{"weapons", weapons.weaponLangData.lang[1].key.size(), weapons.weaponDatasList.size()},
                  {"charms", charms.charmLangData.lang[1].key.size(), charms.charmDatasList.size()},
                  {"charm tips", charms.charmTipLangData.lang[1].key.size(), charms.charmDatasList.size()},
                  {"heroes", data.characterLangData.lang[1].key.size(), images.charSpriteList.size()},
                  {"relics", relics.relicLangData.lang[1].key.size(), images.relicSpriteList.size()}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.names, c.entries);
  }
  // Weapon tips form one flat list over the cards of all groups, so the number to match is the sum
  // of the group sizes, not the number of weapons.
  size_t cards = 0;
  for (const WeaponDataGroup& group : weapons.weaponDatasList) cards += group.upgradesDataList.size();
  EXPECT_EQ(weapons.weaponTipLangData.lang[1].key.size(), cards);
  SetCurrentLanguage(1);
  // The tips are rebuilt for the current language, so this has to follow SetCurrentLanguage; the
  // value 0.15 then shows as 15 in the tip.
  skills.SetPassiveLang();  // as the language change does
  EXPECT_EQ(skills.GetSkillTip("9", "0.15"), "Critical chance +15%");
  // The language is global to the process and would otherwise carry over into later tests.
  SetCurrentLanguage(0);
}

// The start refuses to run without a file of this list, so it must name what ships: no more, no less.
TEST(ContentFiles, TheStartChecksEveryShippedFile) {
  const std::filesystem::path assets = platform::Files::FindAssets();
  // Sets drop the order, so the list may name the files in any sequence. Both sides use the form
  // "data/name.json", relative to the asset folder.
  std::set<std::string> shipped, listed;
  for (const char* folder : {"data", "text"})
    for (const auto& entry : std::filesystem::directory_iterator(assets / folder))
      shipped.insert(fmt::format("{}/{}", folder, entry.path().filename().string()));
  for (std::string_view file : ContentFiles::Shipped()) listed.emplace(file);
  EXPECT_EQ(listed, shipped);
}

TEST(ContentFiles, AFaultNamesTheFileAndTheEntry) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> files;
    std::function<void(const ContentFiles&)> load;
    const char* fault;
  };
  // Entries are numbered from 0: in the first case weapon 0 is sound and the message names weapon
  // 1, whose code is a string. The card limits are tried from both ends, with 0 and with two
  // billion against 1 to 100. The last case writes no file, so the folder itself does not exist
  // when the loader looks for images.json.
  const Case cases[] = {
      {{{"data/weapons.json", R"({"weapons":[{"code":1,"template":"a","cards":8,"isWeapon":true,"icon":"x"},
                                             {"code":"2","template":"b","cards":8}]})"}},
       [](const ContentFiles& files) { files.LoadWeapons(*std::make_unique<WeaponContainer>()); },
       "data/weapons.json: weapon 1: \"code\" must be an integer"},
      // A count that would make two billion cards is refused before anything is made.
      {{{"data/weapons.json", R"({"weapons":[{"code":1,"cards":2000000000,"isWeapon":true,"icon":"x"}]})"}},
       [](const ContentFiles& files) { files.LoadWeapons(*std::make_unique<WeaponContainer>()); },
       "data/weapons.json: weapon 0: needs 1 to 100 cards"},
      {{{"data/charms.json", R"({"charms":[{"code":1,"passive":2,"cards":0,"icon":"x"}]})"}},
       [](const ContentFiles& files) { files.LoadCharms(*std::make_unique<CharmContainer>()); },
       "data/charms.json: charm 0: needs 1 to 100 cards"},
      // A text table without a single text has no column to count.
      {{{"data/skills.json", R"({"skills":["11"]})"}, {"text/passives.json", R"({"texts":[]})"}},
       [](const ContentFiles& files) { files.LoadSkills(*std::make_unique<SkillContainer>()); },
       "data/skills.json: 1 kinds but text/passives.json has 0 tips"},
      {{},
       [](const ContentFiles& files) { files.LoadImages(*std::make_unique<ImageContainer>()); },
       "data/images.json: cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    // The process id keeps test programs that run at the same time out of each other's folder. The
    // cases of one run share the name.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("ember-content-{}", ::getpid());
    // Nothing here creates the data and text subfolders, so WriteAtomically has to make them as
    // well.
    for (const auto& [name, text] : c.files) ASSERT_TRUE(platform::Files::WriteAtomically(folder / name, text));
    try {
      c.load(ContentFiles(folder));
      // Reached when the load does not throw. An exception of another type is not caught below and
      // fails the test too.
      ADD_FAILURE() << "loaded";
    } catch (const DataFileError& error) {
      EXPECT_THAT(error.what(), ::testing::HasSubstr(c.fault));
    }
    // Removed after each case, because a file left by an earlier one could be read by the next and
    // hide the expected fault.
    std::filesystem::remove_all(folder);
  }
}

}  // namespace
}  // namespace ember
