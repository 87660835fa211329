#include "data/ContentFiles.h"

#include <unistd.h>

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
    EXPECT_EQ(texts.lang.size(), 2u);
  }
  struct Count {
    const char* what;
    size_t names, entries;
  };
  for (Count c : {Count{"weapons", weapons.weaponLangData.lang[1].key.size(), weapons.weaponDatasList.size()},
                  {"charms", charms.charmLangData.lang[1].key.size(), charms.charmDatasList.size()},
                  {"charm tips", charms.charmTipLangData.lang[1].key.size(), charms.charmDatasList.size()},
                  {"heroes", data.characterLangData.lang[1].key.size(), images.charSpriteList.size()},
                  {"relics", relics.relicLangData.lang[1].key.size(), images.relicSpriteList.size()}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.names, c.entries);
  }
  size_t cards = 0;
  for (const WeaponDataGroup& group : weapons.weaponDatasList) cards += group.upgradesDataList.size();
  EXPECT_EQ(weapons.weaponTipLangData.lang[1].key.size(), cards);
  SetCurrentLanguage(1);
  skills.SetPassiveLang();  // as the language change does
  EXPECT_EQ(skills.GetSkillTip("9", "0.15"), "Critical chance +15%");
  SetCurrentLanguage(0);
}

TEST(ContentFiles, AFaultNamesTheFileAndTheEntry) {
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("ember-content-{}", ::getpid());
  std::filesystem::create_directories(folder / "data");
  ASSERT_TRUE(platform::Files::WriteAtomically(folder / "data/weapons.json",
                                               R"({"weapons":[{"code":1,"template":"a","cards":8,"isWeapon":true,
                                               "icon":"x"},{"code":"2","template":"b","cards":8}]})"));
  WeaponContainer weapons;
  try {
    ContentFiles(folder).LoadWeapons(weapons);
    ADD_FAILURE() << "loaded";
  } catch (const DataFileError& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("data/weapons.json: weapon 1: \"code\" must be an integer"));
  }
  EXPECT_THROW(ContentFiles(folder).LoadImages(*std::make_unique<ImageContainer>()), DataFileError);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ember
