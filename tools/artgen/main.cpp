// artgen: writes the game's art as SVG under assets/art, with a manifest of every name, and draws a
// contact sheet of it through the game's own image loader.
//
//   artgen write <art folder>               generate every SVG and manifest.json
//   artgen sheet <art folder> <png folder>  render each art folder at 128 and 48 px, fail on any SVG
//                                           that does not load
//   artgen render <svg> <png> <w> <h>       render one image, to look at it closely
//   artgen mock <art folder> <png>          a still of a battle made from the art, to judge it as a whole
#include <cstdio>
#include <exception>
#include <string>

#include "AssetSet.h"
#include "ContactSheet.h"
#include "Mockup.h"

namespace {

constexpr int kHeroCount = 60;

int Usage() {
  std::fputs(
      "usage: artgen write <art folder> | sheet <art folder> <png folder> | render <svg> <png> <w> <h> | mock <art "
      "folder> <png>\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  std::string command = argv[1];
  try {
    if (command == "write") {
      artgen::AssetSet set;
      artgen::AddUiKit(set);
      artgen::AddIcons(set);
      artgen::AddTitle(set);
      artgen::AddHeroes(set, kHeroCount);
      artgen::AddEnemies(set);
      artgen::AddBosses(set);
      artgen::AddStageOne(set);
      artgen::AddPickups(set);
      artgen::AddWeapons(set);
      artgen::AddCharms(set);
      artgen::AddStages(set);
      artgen::AddBossRoster(set);
      artgen::AddTelegraphs(set);
      artgen::AddWeaponFamilies(set);
      artgen::AddQuests(set);
      artgen::AddQuestActors(set);
      artgen::AddStory(set);
      artgen::AddCowMode(set);
      artgen::AddRelics(set);
      set.Write(argv[2]);
      std::printf("wrote %zu images to %s\n", set.Entries().size(), argv[2]);
      return 0;
    }
    if (command == "render" && argc == 6) {
      return artgen::RenderOne(argv[2], argv[3], std::stoi(argv[4]), std::stoi(argv[5])) ? 0 : 1;
    }
    if (command == "mock" && argc == 4) return artgen::DrawBattleMockup(argv[2], argv[3]) ? 0 : 1;
    if (command == "sheet" && argc == 4) return artgen::DrawContactSheets(argv[2], argv[3]) ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "artgen: %s\n", e.what());
    return 1;
  }
  return Usage();
}
