// Puts the fuzz text in place of one of the designers' data or text files, in a copy of the assets, and loads
// it as the game does at start. A file that does not read must be refused with DataFileError, which names the
// file and the entry; then the tables it fills are used as the lobby and the cards use them.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "FuzzInput.h"
#include "data/CharmContainer.h"
#include "data/ContentFiles.h"
#include "data/DataContainer.h"
#include "data/DataFileError.h"
#include "data/ImageContainer.h"
#include "data/RelicContainer.h"
#include "data/SkillContainer.h"
#include "data/WeaponContainer.h"

namespace ember::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFiles[] = {"data/images.json",      "data/skills.json",   "data/weapons.json",
                                       "data/charms.json",      "text/passives.json", "text/weapons.json",
                                       "text/weapon_tips.json", "text/charms.json",   "text/charm_tips.json",
                                       "text/relics.json",      "text/heroes.json",   "text/lobby_home.json"};

/// A copy of the assets' data and text folders in memory, removed at exit.
const fs::path& Assets() {
  static const fs::path folder = [] {
    const fs::path copy = fs::path("/dev/shm") / ("ember-fuzz-content-" + std::to_string(::getpid()));
    fs::remove_all(copy);
    for (const char* part : {"data", "text"}) {
      fs::create_directories(copy / part);
      fs::copy(fs::path(SourceFolder()) / "assets" / part, copy / part, fs::copy_options::recursive);
    }
    std::atexit([] { fs::remove_all(Assets()); });
    return copy;
  }();
  return folder;
}

void Write(const fs::path& file, std::string_view text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

void Load(const ContentFiles& files, std::string_view file) {
  ImageContainer images;
  SkillContainer skills;
  WeaponContainer weapons;
  CharmContainer charms;
  RelicContainer relics;
  DataContainer data;
  files.LoadImages(images);
  images.GetCharSprite(1);
  files.LoadSkills(skills);
  for (const auto& skill : skills.skillInfoList) skills.GetSkillTip(skill.skillNum, "0.5");
  files.LoadWeapons(weapons);
  files.LoadCharms(charms);
  charms.InputCharmInfo();
  files.LoadRelics(relics);
  relics.SetRelicLang();
  files.LoadHeroNames(data);
  data.SetCharNameLang();
  if (file.starts_with("text/")) files.Texts(file.substr(5)).GetText(0);
}

}  // namespace
}  // namespace ember::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ember::fuzz;
  FuzzInput input(data, size);
  const std::string_view file = input.Pick(kFiles);
  const fs::path path = Assets() / file;
  const fs::path original = fs::path(ember::fuzz::SourceFolder()) / "assets" / file;
  Write(path, input.Rest());
  try {
    Load(ember::ContentFiles(Assets()), file);
  } catch (const ember::DataFileError&) {
  }
  fs::copy_file(original, path, fs::copy_options::overwrite_existing);
  return 0;
}
