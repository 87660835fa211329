// The art and sound manifests are what the game checks its references against at load, so each entry
// must lead to a file that the game's loaders can use: an SVG of the stated size made only of what the
// image loader draws, or a WAV in the one format the mixer is fed.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// The tests run from inside the build tree; the assets sit in the source tree above it.
fs::path AssetRoot() {
  for (fs::path at = fs::current_path(); !at.empty(); at = at.parent_path()) {
    if (fs::exists(at / "assets/art/manifest.json")) return at / "assets";
    if (at == at.parent_path()) break;
  }
  return {};
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t Little(const std::string& bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes.at(at + i));
  return value;
}

TEST(AssetManifest, EveryArtNameLeadsToAnSvgThatTheLoaderCanDraw) {
  const fs::path root = AssetRoot();
  ASSERT_FALSE(root.empty()) << "assets/art/manifest.json not found above " << fs::current_path();
  const auto manifest = nlohmann::json::parse(ReadAll(root / "art/manifest.json"));
  ASSERT_GT(manifest.at("assets").size(), 100u);
  const std::regex size(R"re(<svg[^>]* width="(\d+)" height="(\d+)")re");
  const std::regex unsupported("<(text|filter|use|image|mask|clipPath|pattern)[ >/]");
  for (const auto& [name, entry] : manifest.at("assets").items()) {
    SCOPED_TRACE(name);
    const std::string svg = ReadAll(root / "art" / entry.at("file").get<std::string>());
    std::smatch match;
    ASSERT_TRUE(std::regex_search(svg, match, size)) << "not an SVG: " << entry.at("file");
    const int width = std::stoi(match[1]), height = std::stoi(match[2]);
    EXPECT_EQ(width, entry.at("size")[0]);
    EXPECT_EQ(height, entry.at("size")[1]);
    EXPECT_FALSE(std::regex_search(svg, unsupported)) << "uses an element the loader does not draw";
    if (entry.contains("slice")) {
      const auto& s = entry.at("slice");
      EXPECT_LT(s[0].get<int>() + s[2].get<int>(), width) << "slice borders leave no middle";
      EXPECT_LT(s[1].get<int>() + s[3].get<int>(), height) << "slice borders leave no middle";
    }
  }
}

// Content names its art by convention: the weapon with key k shows weapon_k on its card and fx_k in the
// world, and stage n shows stage_banner_n on the stage page. A table row without its art is a blank
// card or an invisible weapon in the running game.
TEST(AssetManifest, EveryWeaponAndStageOfTheTablesHasItsArt) {
  const fs::path root = AssetRoot();
  ASSERT_FALSE(root.empty());
  const auto assets = nlohmann::json::parse(ReadAll(root / "art/manifest.json")).at("assets");
  const auto weapons = nlohmann::json::parse(ReadAll(root / "tables/weapons.json")).at("weapons");
  ASSERT_FALSE(weapons.empty());
  for (const auto& weapon : weapons) {
    const std::string key = weapon.at("key");
    EXPECT_TRUE(assets.contains("weapon_" + key)) << "no icon for weapon " << key;
    EXPECT_TRUE(assets.contains("fx_" + key)) << "no effect for weapon " << key;
  }
  const int stages = nlohmann::json::parse(ReadAll(root / "tables/stages.json")).at("stages");
  ASSERT_GT(stages, 0);
  for (int n = 1; n <= stages; ++n) EXPECT_TRUE(assets.contains("stage_banner_" + std::to_string(n))) << n;
}

TEST(AssetManifest, EverySoundIsMonoSixteenBitWavOfItsStatedLength) {
  const fs::path root = AssetRoot();
  ASSERT_FALSE(root.empty());
  const auto manifest = nlohmann::json::parse(ReadAll(root / "audio/manifest.json"));
  ASSERT_FALSE(manifest.at("sounds").empty());
  for (const auto& [name, entry] : manifest.at("sounds").items()) {
    SCOPED_TRACE(name);
    const std::string wav = ReadAll(root / "audio" / entry.at("file").get<std::string>());
    ASSERT_GE(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Little(wav, 22, 2), 1u) << "channels";
    EXPECT_EQ(Little(wav, 24, 4), 44100u) << "rate";
    EXPECT_EQ(Little(wav, 34, 2), 16u) << "bits";
    const uint32_t data = Little(wav, 40, 4);
    EXPECT_EQ(data + 44, wav.size());
    EXPECT_NEAR(data / 2 / 44100.0, entry.at("seconds").get<double>(), 1e-3);
  }
}

}  // namespace
