/*
 * Reads the screens' texts and the rune floor keys from the asset folder; a texts file that raises
 * DataFileError, or a rune table without floors, is logged and gives an empty result.
 */
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/screens/heroes/HeroesScreens.h"
#include "data/ContentFiles.h"
#include "data/DataFileError.h"
#include "engine/Services.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace ember::content::heroes {

namespace {
// Uses the registered file service when there is one and otherwise searches for the folder.
std::filesystem::path Assets() {
  const platform::Files* files = Services::Get().files;
  return files ? files->Assets() : platform::Files::FindAssets();
}
}  // namespace

LanguageData HeroTexts(std::string_view file) {
  try {
    return ContentFiles(Assets()).Texts(file);
  } catch (const DataFileError& error) {
    platform::Log::Error("{}", error.what());
    return {};
  }
}

std::vector<int> RuneFloorKeys() {
  std::vector<int> keys;
  std::ifstream in(Assets() / "tables" / "runes.json");
  // With exceptions turned off, a missing or malformed file gives a discarded value, which the
  // check below handles together with absent floors.
  const auto table = nlohmann::json::parse(in, nullptr, false);
  if (table.is_discarded() || !table.contains("floors")) {
    platform::Log::Error("tables/runes.json: no floors");
    return keys;
  }
  // Flattens the floors in file order: [[1, 2], [3]] becomes 1, 2, 3.
  for (const auto& floor : table["floors"]) {
    for (const auto& key : floor) keys.push_back(key.get<int>());
  }
  return keys;
}

}  // namespace ember::content::heroes
