#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "data/ContentFiles.h"
#include "data/ImageContainer.h"
#include "platform/Files.h"

namespace ember {
namespace {

// Mail rewards, the other player's relics and the heroes' portraits are drawn from the image table by name:
// a name the art lacks draws an empty well.
TEST(RewardPictures, EveryPictureTheImageTableNamesIsInTheArt) {
  const auto assets = platform::Files::FindAssets();
  std::ifstream in(assets / "art" / "manifest.json");
  const auto manifest = nlohmann::json::parse(in).at("assets");
  ImageContainer images;
  ContentFiles(assets).LoadImages(images);
  ASSERT_FALSE(images.itemImageList.empty());
  std::vector<std::string> names;
  for (const auto& item : images.itemImageList) names.push_back(item.itemSprite);
  for (const auto& relic : images.relicSpriteList) names.push_back(relic);
  for (const auto& hero : images.charSpriteList) names.push_back(std::string(hero) + "_portrait");
  for (const std::string& name : names) EXPECT_TRUE(manifest.contains(name)) << name;
}

}  // namespace
}  // namespace ember
